// Hard links that fail, as on some network and FUSE file systems: while a `NoHardLinks` lives, link and
// linkat fail with EPERM in this process.
#pragma once

namespace zindle {

class NoHardLinks {
public:
    NoHardLinks();
    NoHardLinks(const NoHardLinks&) = delete;
    NoHardLinks& operator=(const NoHardLinks&) = delete;
    ~NoHardLinks();
};

} // namespace zindle
