#include "platform/system.hpp"

#include "platform/net/web_address.hpp"

#include <SDL.h>

namespace zindle {

bool System::openURL(const std::string& url) {
    // Addresses can come from the server, and other schemes would open local files or start programs.
    if (!parseWebAddress(url)) {
        console_.print("ERROR: only http and https addresses can be opened");
        return false;
    }
    if (!isVirtual_ && SDL_OpenURL(url.c_str()) != 0) {
        console_.print("ERROR: cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    lastOpenedURL_ = url;
    return true;
}

} // namespace zindle
