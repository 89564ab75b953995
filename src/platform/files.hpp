// The application's read-only files and the documents folder, where every change is atomic and durable.
#pragma once

#include "platform/console.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace zindle {

enum class Folder { resources, documents };

/// `unreadable`: what stands under the name is no file of the game's, such as a folder, a pipe, a refused
/// link or a file larger than any that the game writes. `failed`: the call that reads it fails, as where the
/// file is another user's or the disk is failing, so that nothing can be told of what it holds.
enum class ReadStatus { ok, missing, unreadable, failed };

struct FileContent {
    ReadStatus status = ReadStatus::missing;
    std::string bytes;
    std::error_code error; ///< why it failed

    explicit operator bool() const { return status == ReadStatus::ok; }
};

/// A whole file read through the one descriptor that was opened for it, which also tells what it is: so a
/// pipe or a device that is put at the name cannot hold the game, and only a regular file is read.
struct PlainFile {
    enum class Fault { none, missing, notPlain, tooLarge, unreadable };

    Fault fault = Fault::none;
    std::error_code error; ///< why it is unreadable
    std::string bytes;
};

enum class Links { follow, refuse };

/// The calls that reach the file system for the documents, each of which can be made to fail.
enum class FileCall { open, read, write, sync, rename, remove, link, makeFolder };
constexpr std::array allFileCalls{FileCall::open,   FileCall::read,   FileCall::write, FileCall::sync,
                                  FileCall::rename, FileCall::remove, FileCall::link,  FileCall::makeFolder};
std::string_view nameOf(FileCall call);
/// Asked before each call, with the number of that kind of call so far, from 1: an error number other than 0
/// fails the call with that error, as the system would.
using FileFault = std::function<int(FileCall call, int number)>;

/// A call that failed: what it was made on, and why.
struct FailedCall {
    FileCall call;
    std::filesystem::path path;
    std::filesystem::path to; ///< the new name of a rename or a link
    std::error_code error;
};

/// Reads at most `largest` bytes. A file that grows beyond them while it is read, or whose size is not so, as
/// with those of /proc, is too large all the same.
PlainFile readPlainFile(const std::filesystem::path& file, std::uintmax_t largest, Links links);

/// What changes to the documents are made of. A write takes the first five, in this order.
enum class FileStep { create, fill, syncFile, rename, syncFolder, remove, link, makeFolder };

/// A change that was made to the folders, as tests follow it: a name, the data of a file, or a sync.
struct FileChange {
    FileStep step;
    std::filesystem::path path; ///< the file or folder that changed or was synced; what was renamed or linked
    std::filesystem::path to;   ///< the new name of a rename or a link
    std::string_view bytes;     ///< what a fill wrote
};
using FileWatch = std::function<void(const FileChange&)>;

/// The documents folder cannot be used. The message is one line that tells the player what to do.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A stop where something under a name that the game must clear, such as another user's file in a shared
/// folder with the sticky bit, can be neither removed nor moved: every save would fail on it.
FolderError stuckEntry(const std::filesystem::path& entry);

class Files {
public:
    /// Makes the documents folder if need be and keeps other copies of the game out. Throws FolderError.
    /// Each folder that it makes is synced with the folder that holds it, so that no power cut after a
    /// save takes the save's folder. `watch` hears of every change that is made, and `fault` of every call
    /// on the documents, from the first.
    Files(std::filesystem::path resources, std::filesystem::path documents, Console console = Console(),
          FileWatch watch = {}, FileFault fault = {});
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files();

    /// Nothing for a name that would leave its folder. Every operation treats such a file as missing.
    [[nodiscard]] std::optional<std::filesystem::path> path(Folder folder, std::string_view name) const;
    [[nodiscard]] bool exists(Folder folder, std::string_view name) const;
    /// Whether a symbolic link stands under the name.
    [[nodiscard]] bool isLink(std::string_view name) const;
    /// Whether `link` is a symbolic link that leads to the very file under `name`.
    [[nodiscard]] bool isLinkTo(std::string_view link, std::string_view name) const;
    /// Where a symbolic link under the name leads; nothing for any other name.
    [[nodiscard]] std::optional<std::filesystem::path> linkTarget(std::string_view name) const;
    /// Only a regular file can be read: a folder or a pipe under the name is unreadable, and so is a link
    /// among the documents unless `links` follows it.
    [[nodiscard]] FileContent read(Folder folder, std::string_view name, Links links = Links::refuse) const;
    /// Whether `kept` holds what `keep` would make of `name`: the same file, or a regular file of the same
    /// bytes as the one that it names.
    [[nodiscard]] bool isKeptAs(std::string_view name, std::string_view kept) const;

    // These change the documents. True means that the change is on the disk. After false the files are as
    // they were, unless only `syncFolder` failed: then the change shows but may not survive a power cut.

    [[nodiscard]] bool write(std::string_view name, std::string_view bytes);
    /// Replaces `to` if it exists.
    [[nodiscard]] bool rename(std::string_view from, std::string_view to);
    /// Removing a file that is not there succeeds.
    bool remove(std::string_view name);
    /// Makes `to`, which must not exist, hold what `from` holds, and leaves `from` as it is: a second
    /// name for the same file, or a copy where the file system has no such thing. A symbolic link is kept
    /// as the file that it names, never as a link. What neither can be made of holds no game, such as a
    /// folder, a pipe or a link that leads nowhere: it moves to the new name, out of the way, unless it is
    /// a link that the game reads through (`links` follows it), which stays as it is.
    [[nodiscard]] bool keep(std::string_view from, std::string_view to, Links links = Links::refuse);

    /// Lets tests break a change. It is asked before each step: false fails the step as a full disk would,
    /// and an exception leaves the folder as a kill at that point would.
    std::function<bool(FileStep)> beforeStep;

    /// How many calls of each kind have been made on the documents.
    [[nodiscard]] int callsOf(FileCall call) const { return calls_.at(static_cast<std::size_t>(call)); }
    /// The last call on the documents that failed since the last time that this was asked, but for those
    /// that only tidy up after another.
    [[nodiscard]] std::optional<FailedCall> takeFailure() const { return std::exchange(failure_, {}); }

private:
    /// Every call on the documents passes here, where `fault_` may fail it; a failure is noted. False
    /// when it failed, and then errno tells why.
    template <typename Call>
    auto call(FileCall kind, const std::filesystem::path& path, Call&& made,
              const std::filesystem::path& to = {}) const;
    [[nodiscard]] bool may(FileStep step) const { return !beforeStep || beforeStep(step); }
    [[nodiscard]] PlainFile readDocument(const std::filesystem::path& file, Links links) const;
    void makeFolders(const std::filesystem::path& folder) const;
    [[nodiscard]] int claim() const;
    [[nodiscard]] bool syncNames(const std::filesystem::path& folder) const;
    [[nodiscard]] bool fill(int file, const std::filesystem::path& path, std::string_view bytes) const;
    [[nodiscard]] bool syncFile(int file, const std::filesystem::path& path) const;
    [[nodiscard]] int createDraft() const;
    [[nodiscard]] bool unlinkFile(const std::filesystem::path& file) const;
    void report(const FileChange& change) const;
    /// Tries a write as the game makes them. Throws FolderError.
    void tryWriting();
    /// Makes way for the draft: what a kill left of it goes, and what cannot go is kept aside.
    [[nodiscard]] bool clearDraft() const;
    /// The names of the symbolic links among the documents that lead to the draft, which is then the
    /// player's.
    [[nodiscard]] std::vector<std::string> linksToDraft() const;
    [[nodiscard]] bool writeDraft(std::string_view bytes) const;
    [[nodiscard]] bool move(const std::filesystem::path& from, const std::filesystem::path& to) const;
    [[nodiscard]] bool syncFolder() const;

    std::filesystem::path resources_;
    std::filesystem::path documents_;
    std::filesystem::path draft_;
    Console console_;
    FileWatch watch_;
    FileFault fault_;
    mutable std::array<int, allFileCalls.size()> calls_{};
    mutable std::optional<FailedCall> failure_;
    int documentsDescriptor_; // holds the lock
};

} // namespace zindle
