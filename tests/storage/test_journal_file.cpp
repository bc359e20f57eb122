// The journal's file on disk: additions go to the end of the file its write made, whole or not
// at all, never through a link or into a FIFO, and what fails is logged once.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "core/NamedCase.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"

namespace mafia {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Contents;
using test::Plant;
using JournalFileTest = test::StorageTest;

constexpr const char* kJournal = "journal.mgj";

TEST_F(JournalFileTest, AdditionsGoToTheFileThatHasTheNameNow) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    ASSERT_TRUE(data.Write(kJournal, "head"));
    ASSERT_TRUE(data.Append(kJournal, "-a"));
    ASSERT_TRUE(data.Append(kJournal, std::string("\0b", 2)));
    ASSERT_TRUE(data.Flush(kJournal));
    EXPECT_EQ(Contents(folder / kJournal), std::string("head-a\0b", 8));
    EXPECT_EQ(fs::status(folder / kJournal).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A write puts a new file under the name: what follows goes there, not to the old one.
    ASSERT_TRUE(data.Write(kJournal, "new"));
    ASSERT_TRUE(data.Append(kJournal, "+c"));
    EXPECT_EQ(Contents(folder / kJournal), "new+c");

    // Renamed aside, the file takes nothing more under its old name.
    ASSERT_TRUE(data.Rename(kJournal, "last-game.mgj"));
    EXPECT_FALSE(fs::exists(folder / kJournal));
    EXPECT_FALSE(data.Append(kJournal, "+d"));
    EXPECT_EQ(Contents(folder / "last-game.mgj"), "new+c");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"last-game.mgj"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("could not add to journal.mgj"), std::string::npos) << log.lines[0];

    // A second data folder over the same files, as the next run is, adds nothing to a file it
    // did not write itself: a resumed game's journal is written afresh first.
    ASSERT_TRUE(data.Rename("last-game.mgj", kJournal));
    MemoryLog nextLog;
    FileDataFolder next(folder.string(), nextLog);
    EXPECT_FALSE(next.Append(kJournal, "+e"));
    EXPECT_EQ(Contents(folder / kJournal), "new+c");
}

TEST_F(JournalFileTest, AnAdditionGoesToTheFileItsWriteMadeNotToOneSwappedInUnderItsName) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    ASSERT_TRUE(data.Write(kJournal, "mine"));
    // Another writer puts its own file under the name before the first addition, and after.
    for (const char* added : {"+a", "+b"}) {
        fs::rename(folder / kJournal, folder / "aside.mgj");
        Plant(folder / kJournal, "theirs");
        ASSERT_TRUE(data.Append(kJournal, added));
        EXPECT_EQ(Contents(folder / kJournal), "theirs") << "nothing lands in another's file";
        fs::remove(folder / kJournal);
        fs::rename(folder / "aside.mgj", folder / kJournal);
    }
    EXPECT_EQ(Contents(folder / kJournal), "mine+a+b");
}

// What stands under the journal's name; the addition fails and whatever it is stays as it was.
struct StandInCase : test::NamedCase {
    // Makes it at `path`, with `outside` a folder for a link to point into.
    void (*make)(const fs::path& path, const fs::path& outside);
};

class StandInTest : public test::StorageTest, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(StandInTest, TakesNoAdditionAndIsLoggedOnceUntilOneSucceeds) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    GetParam().make(folder / kJournal, outside);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(data.Append(kJournal, "x"));
    EXPECT_FALSE(data.Append(kJournal, "y"));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s) << "an addition never waits";
    EXPECT_EQ(log.lines.size(), 1u);
    if (fs::exists(outside / "target")) {
        EXPECT_EQ(Contents(outside / "target"), "outside");
    }
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(folder / kJournal)) &&
                 fs::file_size(folder / kJournal) > 0);

    // Once the file is a journal again an addition succeeds; the next failure is logged again.
    fs::remove_all(folder / kJournal);
    ASSERT_TRUE(data.Write(kJournal, "h"));
    ASSERT_TRUE(data.Append(kJournal, "z"));
    ASSERT_TRUE(data.Rename(kJournal, "last-game.mgj"));
    EXPECT_FALSE(data.Append(kJournal, "w"));
    EXPECT_EQ(log.lines.size(), 2u);
}

const StandInCase kStandIns[] = {
    {{"Nothing"}, [](const fs::path&, const fs::path&) {}},
    {{"ALinkToAFile"},
     [](const fs::path& path, const fs::path& outside) {
         Plant(outside / "target", "outside");
         fs::create_symlink(outside / "target", path);
     }},
    {{"AFifo"},
     [](const fs::path& path, const fs::path&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {{"AFolder"}, [](const fs::path& path, const fs::path&) { fs::create_directory(path); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, StandInTest, ::testing::ValuesIn(kStandIns), test::CaseName());

TEST_F(JournalFileTest, AnAdditionCutShortIsTakenBackOffSoTheNextFollowsAWholeOne) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    ASSERT_TRUE(data.Write(kJournal, "0123456789"));
    ASSERT_TRUE(data.Append(kJournal, "ab"));
    // The file-size limit lets a few bytes of the next addition through and refuses the rest,
    // as a full disk does; in a child, as the limit is the whole process's.
    const test::ChildRun run = test::RunInChild(
        [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{.rlim_cur = 16, .rlim_max = RLIM_INFINITY};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            EXPECT_FALSE(data.Append(kJournal, "cdefghij"));
            EXPECT_EQ(fs::file_size(folder / kJournal), 12u) << "the torn part was cut back off";
            EXPECT_TRUE(data.Append(kJournal, "kl"));
            EXPECT_EQ(log.lines.size(), 1u);
        },
        10s);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Contents(folder / kJournal), "0123456789abkl");
}

TEST_F(JournalFileTest, ARenameReplacesWhatHadTheNameAndAFailedOneIsLoggedOnce) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    ASSERT_TRUE(data.Write(kJournal, "this game"));
    ASSERT_TRUE(data.Write("last-game.mgj", "the game before"));
    ASSERT_TRUE(data.Rename(kJournal, "last-game.mgj"));
    EXPECT_EQ(Contents(folder / "last-game.mgj"), "this game");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"last-game.mgj"}));
    EXPECT_FALSE(data.Rename(kJournal, "last-game.mgj"));
    EXPECT_FALSE(data.Rename(kJournal, "last-game.mgj"));
    EXPECT_FALSE(data.Rename("../escape", "last-game.mgj"));
    EXPECT_EQ(Contents(folder / "last-game.mgj"), "this game");
    EXPECT_EQ(log.lines.size(), 2u) << "one for the failed renames, one for the name outside";
}

TEST_F(JournalFileTest, AReadUpToALargerCapTakesWhatTheSmallFilesCapRefuses) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log, {.maxFileBytes = 100, .temporarySuffix = {}});
    const std::string large(1000, 'j');
    ASSERT_TRUE(data.Write(kJournal, large));
    EXPECT_EQ(data.ReadUpTo(kJournal, 1000), large);
    EXPECT_EQ(data.ReadUpTo(kJournal, 999), std::nullopt);
    EXPECT_EQ(data.Read(kJournal), std::nullopt);
}

}  // namespace
}  // namespace mafia
