// The application's read-only files and the documents folder, where every change is atomic and durable.
#pragma once

#include "platform/console.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace zindle {

enum class Folder { resources, documents };

enum class ReadStatus { ok, missing, unreadable };

struct FileContent {
    ReadStatus status = ReadStatus::missing;
    std::string bytes;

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

class Files {
public:
    /// Makes the documents folder if need be and keeps other copies of the game out. Throws FolderError.
    /// Each folder that it makes is synced with the folder that holds it, so that no power cut after a
    /// save takes the save's folder. `watch` hears of every change that is made, from the first.
    Files(std::filesystem::path resources, std::filesystem::path documents, Console console = Console(),
          FileWatch watch = {});
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files();

    /// Nothing for a name that would leave its folder. Every operation treats such a file as missing.
    [[nodiscard]] std::optional<std::filesystem::path> path(Folder folder, std::string_view name) const;
    [[nodiscard]] bool exists(Folder folder, std::string_view name) const;
    /// Whether `link` is a symbolic link that leads to the very file under `name`.
    [[nodiscard]] bool isLinkTo(std::string_view link, std::string_view name) const;
    /// Where a symbolic link under the name leads, when nothing is there; nothing for any other name.
    [[nodiscard]] std::optional<std::filesystem::path> linkToNothing(std::string_view name) const;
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

private:
    [[nodiscard]] bool may(FileStep step) const { return !beforeStep || beforeStep(step); }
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
    int documentsDescriptor_; // holds the lock
};

} // namespace zindle
