// The program's own link and linkat take the place of the C library's. Built alone as a shared library
// with ZINDLE_NO_HARD_LINKS_ALWAYS, the same code is preloaded into the drive, whose links then always fail.

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#ifdef ZINDLE_NO_HARD_LINKS_ALWAYS
constexpr bool linksFail = true;
#else
std::atomic<int> linksFail{0};
#endif

} // namespace

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    if (linksFail) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

extern "C" int link(const char* from, const char* to) noexcept {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

#ifndef ZINDLE_NO_HARD_LINKS_ALWAYS
#include "support/no_hard_links.hpp"

namespace zindle {

NoHardLinks::NoHardLinks() {
    ++linksFail;
}

NoHardLinks::~NoHardLinks() {
    --linksFail;
}

} // namespace zindle
#endif
