#include "platform/system.hpp"

#include "platform/net/web_address.hpp"
#include "platform/quoted.hpp"

#include <SDL.h>

namespace zindle {

bool System::openURL(const std::string& url) {
    // Only the account settings name these addresses, and on a phone its own schemes open its store. The
    // desktop has no handler for those schemes, and would hand any other to whatever program claims it.
    if (!parseWebAddress(url)) {
        console_.print("ERROR: cannot open {}: the desktop opens only http and https addresses",
                       inQuotes(url));
        return false;
    }
    if (!isVirtual_ && SDL_OpenURL(url.c_str()) != 0) {
        console_.print("ERROR: cannot open {}: {}", inQuotes(url), SDL_GetError());
        return false;
    }
    lastOpenedURL_ = url;
    return true;
}

} // namespace zindle
