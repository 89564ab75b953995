/*
 * Drives Files against real folders under a temporary root and then looks at the disk directly, so
 * that a stray or half-written file shows. Failures are brought about in two ways: the beforeStep
 * hook refuses or throws at a chosen step of a write, and FileSizeLimit has the system refuse
 * larger files to the whole process. The fixture's Files holds the documents folder from the
 * start, so a test that opens it anew must let go first, through restart() or reset().
 */
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace zindle {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The hook runs before its step, so rename belongs here too: stopped at that point, the new bytes
// have not yet taken the file's name.
constexpr std::array stepsBeforeTheChangeShows{FileStep::create, FileStep::fill, FileStep::syncFile,
                                               FileStep::rename};

/// As on a disk that fills up: while it lasts, a write that would make a file larger than that fails.
class FileSizeLimit {
public:
    // The signal is silenced before the limit drops, because SIGXFSZ by default ends the process.
    // Once it is ignored, the write returns an error instead.
    explicit FileSizeLimit(rlim_t bytes) : usualHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Lowers the soft limit and keeps the hard one, which an unprivileged process could not
        // raise again afterwards.
        const rlimit tight{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        // Undone in reverse order, so that the tight limit is at no time in force with the usual
        // handler.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    void (*usualHandler_)(int);
};

class FilesTest : public testing::Test {
protected:
    // emplace destroys the old Files before it makes the new one. That order is needed, since a
    // folder still held is refused.
    void restart() { files.emplace(resources, documents); }
    std::string text(std::string_view name) { return files->read(Folder::documents, name).bytes; }

    // Directory order is unspecified, so the tests compare this with one name at most.
    std::vector<std::string> listing() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(documents))
            names.push_back(entry.path().filename());
        return names;
    }

    // Declared first and so destroyed last, after files has let go of the folder inside it.
    TempFolder root;
    fs::path resources = root.path();
    fs::path documents = root.path() / "new" / "documents";
    std::optional<Files> files{std::in_place, resources, documents};
};

TEST_F(FilesTest, WritesRenamesAndRemovesWithoutStrayFiles) {
    const std::string binary("a\0b", 3);
    // The earlier text is longer than the three bytes that follow, so a tail left by writing over
    // it in place would show.
    ASSERT_TRUE(files->write("first", "a longer, earlier text"));
    ASSERT_TRUE(files->write("first", binary));
    ASSERT_TRUE(files->write("second", "replaced"));
    ASSERT_TRUE(files->rename("first", "second"));
    EXPECT_FALSE(files->rename("first", "second"));
    EXPECT_EQ(text("second"), binary);
    EXPECT_THAT(listing(), ElementsAre("second"));

    EXPECT_TRUE(files->remove("second"));
    // Removing a file that is already gone counts as success, unlike renaming one.
    EXPECT_TRUE(files->remove("second"));
    EXPECT_FALSE(files->exists(Folder::documents, "second"));
}

TEST_F(FilesTest, TellsMissingFromUnreadableFromEmpty) {
    fs::create_directory(documents / "folder");
    // The link's target does not exist, yet the name itself is taken, so the answer is unreadable
    // and not missing.
    fs::create_symlink("nowhere", documents / "link");
    ASSERT_TRUE(files->write("empty", ""));

    EXPECT_EQ(files->read(Folder::documents, "absent").status, ReadStatus::missing);
    EXPECT_EQ(files->read(Folder::documents, "folder").status, ReadStatus::unreadable);
    EXPECT_EQ(files->read(Folder::documents, "link").status, ReadStatus::unreadable);
    EXPECT_EQ(files->read(Folder::documents, "empty").status, ReadStatus::ok);
    EXPECT_EQ(files->read(Folder::resources, "empty").status, ReadStatus::missing);
}

TEST_F(FilesTest, NamesCannotLeaveTheirFolder) {
    // Lies one level above documents, just where "../outside" would lead.
    const fs::path outside = documents.parent_path() / "outside";
    std::ofstream(outside) << "kept";
    for (const std::string& name :
         {std::string("../outside"), outside.string(), std::string(), std::string("a\0b", 3)}) {
        EXPECT_FALSE(files->read(Folder::documents, name)) << name;
        EXPECT_FALSE(files->write(name, "lost")) << name;
        EXPECT_FALSE(files->rename(name, "taken")) << name;
        EXPECT_FALSE(files->remove(name)) << name;
    }
    EXPECT_EQ(files->read(Folder::resources, "new/outside").bytes, "kept");
}

TEST_F(FilesTest, AFailedOrKilledWriteLeavesTheEarlierFileWhole) {
    struct Kill {};
    ASSERT_TRUE(files->write("save", "old"));
    for (const FileStep broken : stepsBeforeTheChangeShows) {
        files->beforeStep = [=](FileStep step) { return step != broken; };
        EXPECT_FALSE(files->write("save", "new"));
        EXPECT_THAT(listing(), ElementsAre("save"));

        // The throw leaves write() midway, in place of a kill. What it left behind is looked for
        // only after restart() has opened the folder again.
        files->beforeStep = [=](FileStep step) { return step != broken ? true : throw Kill(); };
        EXPECT_THROW((void)files->write("save", "new"), Kill);
        restart();
        EXPECT_THAT(listing(), ElementsAre("save"));
        EXPECT_EQ(text("save"), "old");
    }
}

TEST_F(FilesTest, ReportsADiskThatFillsUpInMidWrite) {
    ASSERT_TRUE(files->write("save", "old"));
    {
        // With 1000 bytes against a limit of 100, the failure comes after part of the data may
        // have been written.
        const FileSizeLimit full(100);
        EXPECT_FALSE(files->write("save", std::string(1000, 'x')));
    }
    EXPECT_EQ(text("save"), "old");
}

TEST_F(FilesTest, RefusesAFolderThatIsHeldOrUnusable) {
    EXPECT_THAT([&] { Files(resources, documents); }, ThrowsMessage<FolderError>(HasSubstr("Another copy")));
    ASSERT_TRUE(files->write("file", ""));
    // Root may write to /proc by its permissions, but nothing can be made there.
    for (const fs::path& unusable : {documents / "file", fs::path("/proc")})
        EXPECT_THAT([&] { Files(resources, unusable); },
                    ThrowsMessage<FolderError>(HasSubstr("choose another folder with --docs")))
            << unusable;
}

TEST_F(FilesTest, RefusesAFolderOnADiskThatTakesNothingAndLeavesNoTrace) {
    files.reset();
    {
        const FileSizeLimit full(0);
        EXPECT_THAT([&] { restart(); }, ThrowsMessage<FolderError>(HasSubstr("choose another folder")));
    }
    EXPECT_THAT(listing(), IsEmpty());
    // Succeeds only if the failed attempt has not kept its hold on the folder.
    restart();
    EXPECT_TRUE(files->write("save", "new"));
}

} // namespace
} // namespace zindle
