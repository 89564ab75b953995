#include "platform/files.hpp"

#include "platform/quoted.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zindle {
namespace {

namespace fs = std::filesystem;

/// Writes come one at a time, so they share one draft; what a kill leaves of it goes at the next start.
constexpr std::string_view draftName = ".draft";
constexpr mode_t ownerOnly = 0600;
/// What the folder is tried with at the start: some folders take no file, though they look writable.
constexpr std::string_view trialBytes = "Zindle Kib-Kib saves here.\n";
/// Far above any file of the game; a larger one could exhaust the memory.
constexpr std::uintmax_t largestFile = 64 << 20;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            close(number_);
    }

    [[nodiscard]] bool isOpen() const { return number_ >= 0; }
    [[nodiscard]] int get() const { return number_; }
    [[nodiscard]] int release() { return std::exchange(number_, -1); }

private:
    int number_;
};

[[noreturn]] void refuse(const fs::path& folder, std::error_code reason) {
    throw FolderError(
        fmt::format("Cannot keep saved games in {} ({}): choose another folder with --docs DIR.",
                    inQuotes(folder.string()), reason.message()));
}

[[noreturn]] void refuse(const fs::path& folder) {
    refuse(folder, {errno, std::generic_category()});
}

constexpr std::array callNames{"open", "read", "write", "sync", "rename", "remove", "link", "makeFolder"};

/// What a call that is expected to miss answers: nothing failed.
bool isExpected(int error) {
    return error == ENOENT || error == EEXIST;
}

/// Reads through `through`, which makes each call of the given kind on the file.
template <typename Through>
PlainFile readThrough(const fs::path& file, std::uintmax_t largest, Links links, const Through& through) {
    const auto failed = [](PlainFile::Fault fault) {
        return PlainFile{.fault = fault, .error = {errno, std::generic_category()}};
    };
    const int followed = links == Links::refuse ? O_NOFOLLOW : 0;
    Descriptor opened(through(
        FileCall::open, [&] { return open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | followed); }));
    if (!opened.isOpen()) {
        // ELOOP: a link that is refused, ENXIO: a socket; neither holds a file.
        if (errno == ELOOP || errno == ENXIO)
            return {.fault = PlainFile::Fault::notPlain};
        return failed(errno == ENOENT || errno == ENOTDIR ? PlainFile::Fault::missing
                                                          : PlainFile::Fault::unreadable);
    }
    struct stat kind {};
    if (fstat(opened.get(), &kind) != 0)
        return failed(PlainFile::Fault::unreadable);
    if (!S_ISREG(kind.st_mode))
        return {.fault = PlainFile::Fault::notPlain};
    if (static_cast<std::uintmax_t>(kind.st_size) > largest)
        return {.fault = PlainFile::Fault::tooLarge};

    // A size may not be so, as with the files of /proc, so the bytes are read until they end, and one byte
    // more than is taken tells a file that is too large after all.
    const std::size_t most = static_cast<std::size_t>(largest) + 1;
    std::string bytes(std::min(static_cast<std::size_t>(kind.st_size) + 1, most), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size() && bytes.size() < most)
            bytes.resize(std::min(bytes.size() * 2, most));
        if (filled == bytes.size())
            break;
        const ssize_t got = through(
            FileCall::read, [&] { return read(opened.get(), bytes.data() + filled, bytes.size() - filled); });
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (got == 0)
            break;
        else if (errno != EINTR)
            return failed(PlainFile::Fault::unreadable);
    }
    if (filled > largest)
        return {.fault = PlainFile::Fault::tooLarge};
    bytes.resize(filled);
    return {.bytes = std::move(bytes)};
}

} // namespace

std::string_view nameOf(FileCall call) {
    return callNames.at(static_cast<std::size_t>(call));
}

FolderError stuckEntry(const fs::path& entry) {
    return FolderError(fmt::format("{} can be neither removed nor set aside: move it away, or choose another "
                                   "folder with --docs DIR",
                                   pathInQuotes(entry)));
}

PlainFile readPlainFile(const fs::path& file, std::uintmax_t largest, Links links) {
    return readThrough(file, largest, links, [](FileCall, const auto& made) { return made(); });
}

template <typename Call>
auto Files::call(FileCall kind, const fs::path& path, Call&& made, const fs::path& to) const {
    const int number = ++calls_.at(static_cast<std::size_t>(kind));
    decltype(made()) result = -1;
    if (const int error = fault_ ? fault_(kind, number) : 0)
        errno = error;
    else
        result = made();
    if (result < 0 && !isExpected(errno)) {
        const int error = errno;
        failure_ = FailedCall{kind, path, to, {error, std::generic_category()}};
        errno = error;
    }
    return result;
}

PlainFile Files::readDocument(const fs::path& file, Links links) const {
    return readThrough(file, largestFile, links,
                       [&](FileCall kind, const auto& made) { return call(kind, file, made); });
}

bool Files::fill(int file, const fs::path& path, std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written =
            call(FileCall::write, path, [&] { return ::write(file, bytes.data(), bytes.size()); });
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool Files::syncFile(int file, const fs::path& path) const {
    return call(FileCall::sync, path, [&] { return fsync(file); }) == 0;
}

/// Syncs the names of a folder. EINVAL: the file system has no such thing as syncing a folder.
bool Files::syncNames(const fs::path& folder) const {
    const Descriptor opened(call(FileCall::open, folder,
                                 [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    return opened.isOpen() && (syncFile(opened.get(), folder) || errno == EINVAL);
}

/// Makes the folder and those above it that are missing. A name is on the disk only once the folder that
/// holds it is synced, so each folder made is synced along with the one that holds it, before any save
/// counts: else a power cut after a save could take the whole folder.
void Files::makeFolders(const fs::path& folder) const {
    std::error_code error;
    fs::path whole = fs::absolute(folder, error).lexically_normal();
    if (error)
        refuse(folder, error);
    if (whole.filename().empty())
        whole = whole.parent_path();
    std::vector<fs::path> missing;
    struct stat found {};
    for (fs::path at = whole; stat(at.c_str(), &found) != 0 && errno == ENOENT && at != at.parent_path();
         at = at.parent_path())
        missing.push_back(at);
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        if (call(FileCall::makeFolder, *made, [&] { return mkdir(made->c_str(), 0777); }) != 0) {
            if (errno == EEXIST)
                continue; // another process made it
            refuse(folder);
        }
        report({FileStep::makeFolder, *made});
        // A folder that cannot be synced is no reason not to play.
        for (const fs::path& synced : {made->parent_path(), *made})
            if (syncNames(synced))
                report({FileStep::syncFolder, synced});
    }
}

/// Makes and locks the folder. The lock is on the folder itself: it needs no file, and it ends with the
/// process however that ends.
int Files::claim() const {
    makeFolders(documents_);
    Descriptor opened(call(FileCall::open, documents_,
                           [&] { return open(documents_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!opened.isOpen() || access(documents_.c_str(), W_OK | X_OK) != 0)
        refuse(documents_);
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(opened.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FolderError(fmt::format(
            "Another copy of the game is using {}: close it, or choose another folder with --docs DIR.",
            inQuotes(documents_.string())));
    return opened.release();
}

Files::Files(fs::path resources, fs::path documents, Console console, FileWatch watch, FileFault fault)
    : resources_(std::move(resources)), documents_(std::move(documents)), draft_(documents_ / draftName),
      console_(std::move(console)), watch_(std::move(watch)), fault_(std::move(fault)),
      documentsDescriptor_(claim()) {
    try {
        tryWriting();
    } catch (...) {
        close(documentsDescriptor_);
        throw;
    }
}

Files::~Files() {
    close(documentsDescriptor_);
}

std::optional<fs::path> Files::path(Folder folder, std::string_view name) const {
    const fs::path relative(name);
    const auto isDots = [](const fs::path& part) { return part == "." || part == ".."; };
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() ||
        std::ranges::any_of(relative, isDots))
        return std::nullopt;
    return (folder == Folder::resources ? resources_ : documents_) / relative;
}

bool Files::exists(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    std::error_code ignored;
    return file && fs::exists(fs::symlink_status(*file, ignored));
}

bool Files::isLinkTo(std::string_view link, std::string_view name) const {
    const auto linkFile = path(Folder::documents, link);
    const auto file = path(Folder::documents, name);
    struct stat linked {};
    struct stat named {};
    struct stat target {};
    return linkFile && file && lstat(linkFile->c_str(), &linked) == 0 && S_ISLNK(linked.st_mode) &&
           stat(linkFile->c_str(), &target) == 0 && lstat(file->c_str(), &named) == 0 &&
           target.st_dev == named.st_dev && target.st_ino == named.st_ino;
}

bool Files::isLink(std::string_view name) const {
    const auto file = path(Folder::documents, name);
    struct stat kind {};
    return file && lstat(file->c_str(), &kind) == 0 && S_ISLNK(kind.st_mode);
}

std::optional<fs::path> Files::linkTarget(std::string_view name) const {
    const auto file = path(Folder::documents, name);
    std::error_code error;
    if (!file || !fs::is_symlink(fs::symlink_status(*file, error)))
        return std::nullopt;
    fs::path target = fs::read_symlink(*file, error);
    return error ? std::nullopt : std::optional(std::move(target));
}

FileContent Files::read(Folder folder, std::string_view name, Links links) const {
    const auto file = path(folder, name);
    if (!file)
        return {ReadStatus::missing};
    // The documents are the game's own, so a link among them is no file of the game's unless it is asked
    // for.
    PlainFile read = folder == Folder::documents ? readDocument(*file, links)
                                                 : readPlainFile(*file, largestFile, Links::follow);
    switch (read.fault) {
    case PlainFile::Fault::none: return {ReadStatus::ok, std::move(read.bytes)};
    case PlainFile::Fault::missing: return {ReadStatus::missing};
    case PlainFile::Fault::unreadable: return {ReadStatus::failed, {}, read.error};
    default: return {ReadStatus::unreadable};
    }
}

bool Files::isKeptAs(std::string_view name, std::string_view kept) const {
    const auto file = path(Folder::documents, name);
    const auto keptFile = path(Folder::documents, kept);
    struct stat first {};
    struct stat second {};
    if (!file || !keptFile || lstat(keptFile->c_str(), &second) != 0)
        return false;
    if ((stat(file->c_str(), &first) == 0 || lstat(file->c_str(), &first) == 0) &&
        first.st_dev == second.st_dev && first.st_ino == second.st_ino)
        return true;
    const FileContent content = read(Folder::documents, name, Links::follow);
    const FileContent keptContent = read(Folder::documents, kept);
    return content && keptContent && content.bytes == keptContent.bytes;
}

bool Files::write(std::string_view name, std::string_view bytes) {
    const auto file = path(Folder::documents, name);
    if (file && writeDraft(bytes) && move(draft_, *file))
        return true;
    // Tidying up, which tells nothing of why the write failed.
    const std::optional<FailedCall> failure = failure_;
    if (unlinkFile(draft_))
        report({FileStep::remove, draft_});
    failure_ = failure;
    return false;
}

bool Files::rename(std::string_view from, std::string_view to) {
    const auto source = path(Folder::documents, from);
    const auto target = path(Folder::documents, to);
    return source && target && move(*source, *target);
}

bool Files::remove(std::string_view name) {
    const auto file = path(Folder::documents, name);
    if (!file || !may(FileStep::remove))
        return false;
    if (!unlinkFile(*file))
        return errno == ENOENT;
    report({FileStep::remove, *file});
    return syncFolder();
}

bool Files::keep(std::string_view from, std::string_view to, Links links) {
    const auto source = path(Folder::documents, from);
    const auto target = path(Folder::documents, to);
    if (!source || !target || !may(FileStep::link))
        return false;
    // A symbolic link is kept as what it names: kept as a link, it would hold nothing once that is gone.
    if (call(
            FileCall::link, *source,
            [&] { return linkat(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), AT_SYMLINK_FOLLOW); },
            *target) == 0) {
        report({FileStep::link, *source, *target});
        return syncFolder();
    }
    // EXDEV: a link leads to another file system, where the file cannot have a second name here.
    if (errno != EPERM && errno != EMLINK && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EXDEV &&
        errno != ENOENT)
        return false; // a full disk, say: the caller tries again later
    if (const FileContent content = read(Folder::documents, from, Links::follow))
        return write(to, content.bytes);
    struct stat kind {};
    if (lstat(source->c_str(), &kind) != 0)
        return false;
    // A link that the game plays from is the player's, also while it leads nowhere.
    struct stat named {};
    if (S_ISLNK(kind.st_mode) && links == Links::follow && stat(source->c_str(), &named) != 0)
        return false;
    return move(*source, *target);
}

int Files::createDraft() const {
    return call(FileCall::open, draft_, [this] {
        return open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ownerOnly);
    });
}

bool Files::unlinkFile(const fs::path& file) const {
    return call(FileCall::remove, file, [&] { return unlink(file.c_str()); }) == 0;
}

void Files::report(const FileChange& change) const {
    if (watch_)
        watch_(change);
}

/// A write as the game makes them, of a draft that goes again: permissions alone do not tell, for root may
/// write where the file system takes nothing, such as /proc.
void Files::tryWriting() {
    const std::vector<std::string> links = linksToDraft();
    // Under the one name that leads to it, the file takes the link's place: its bytes stay under that name,
    // and the draft's name is free for the saves again.
    struct stat draft {};
    const bool isMoved = links.size() == 1 && lstat(draft_.c_str(), &draft) == 0 && S_ISREG(draft.st_mode) &&
                         move(draft_, documents_ / links.front());
    if (!links.empty() && !isMoved)
        throw FolderError(
            fmt::format("{} leads to {}, under which the game writes each save first: put a copy "
                        "of the file in place of the link",
                        inQuotes(links.front()), inQuotes(draftName)));
    if (!clearDraft())
        throw stuckEntry(draft_);
    Descriptor file(createDraft());
    const bool isCreated = file.isOpen();
    bool isWritten = isCreated;
    if (isCreated)
        report({FileStep::create, draft_});
    if (isWritten && (isWritten = fill(file.get(), draft_, trialBytes)))
        report({FileStep::fill, draft_, {}, trialBytes});
    if (isWritten && (isWritten = syncFile(file.get(), draft_) && close(file.release()) == 0))
        report({FileStep::syncFile, draft_});
    if (isWritten && (isWritten = unlinkFile(draft_)))
        report({FileStep::remove, draft_});
    if (!isWritten) {
        const int reason = errno;
        if (isCreated)
            (void)unlinkFile(draft_);
        refuse(documents_, {reason, std::generic_category()});
    }
}

bool Files::clearDraft() const {
    struct stat kind {};
    if (lstat(draft_.c_str(), &kind) != 0)
        return errno == ENOENT;
    if (!linksToDraft().empty())
        return false;
    if (S_ISREG(kind.st_mode) && unlinkFile(draft_)) { // what a kill left
        report({FileStep::remove, draft_});
        return true;
    }
    // Something that the game never makes, such as a folder or a pipe, or what cannot be removed: it goes
    // aside, where it stops no write.
    const std::string draft(draftName);
    for (int number = 1;; ++number) {
        const std::string kept = fmt::format("{}.unreadable-{}", draft, number);
        if (lstat((documents_ / kept).c_str(), &kind) == 0)
            continue;
        if (errno != ENOENT || !move(draft_, documents_ / kept))
            return false;
        console_.print("ERROR: {} cannot be written; {} is kept as {}", inQuotes(draft), inQuotes(draft),
                       inQuotes(kept));
        return true;
    }
}

std::vector<std::string> Files::linksToDraft() const {
    std::vector<std::string> links;
    struct stat draft {};
    if (lstat(draft_.c_str(), &draft) != 0)
        return links;
    std::error_code error;
    for (fs::directory_iterator entry(documents_, error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat target {};
        if (entry->is_symlink(error) && stat(entry->path().c_str(), &target) == 0 &&
            target.st_dev == draft.st_dev && target.st_ino == draft.st_ino)
            links.push_back(entry->path().filename().string());
    }
    return links;
}

bool Files::writeDraft(std::string_view bytes) const {
    if (!may(FileStep::create))
        return false;
    int number = createDraft();
    if (number < 0 && errno == EEXIST && clearDraft())
        number = createDraft();
    Descriptor file(number);
    if (!file.isOpen())
        return false;
    report({FileStep::create, draft_});
    if (!may(FileStep::fill) || !fill(file.get(), draft_, bytes))
        return false;
    report({FileStep::fill, draft_, {}, bytes});
    if (!may(FileStep::syncFile) || !syncFile(file.get(), draft_) || close(file.release()) != 0)
        return false;
    report({FileStep::syncFile, draft_});
    return true;
}

bool Files::move(const fs::path& from, const fs::path& to) const {
    if (!may(FileStep::rename) ||
        call(
            FileCall::rename, from, [&] { return std::rename(from.c_str(), to.c_str()); }, to) != 0)
        return false;
    report({FileStep::rename, from, to});
    return syncFolder();
}

bool Files::syncFolder() const {
    // EINVAL: the file system has no such thing as syncing a folder.
    if (!may(FileStep::syncFolder) || (!syncFile(documentsDescriptor_, documents_) && errno != EINVAL))
        return false;
    report({FileStep::syncFolder, documents_});
    return true;
}

} // namespace zindle
