// Preloaded into the drive, it takes the place of the C library's unlink and rename: a path that ends in the
// name of the variable ZINDLE_STUCK_NAME can be neither removed nor renamed, away or over, as another user's
// file in a shared folder with the sticky bit.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool isStuck(const char* path) {
    const char* const name = std::getenv("ZINDLE_STUCK_NAME");
    if (name == nullptr || *name == '\0')
        return false;
    const char* const slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, name) == 0;
}

} // namespace

extern "C" int unlink(const char* path) noexcept {
    if (isStuck(path)) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (isStuck(from) || isStuck(to)) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
