// The data folder on disk: what it reads, what it refuses to read, how it writes, and what it
// does when writing fails.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "core/NamedCase.h"
#include "platform/FileDataFolder.h"
#include "platform/FileSettings.h"
#include "platform/MemoryServices.h"
#include "platform/OsFiles.h"

namespace mafia {
namespace {

namespace fs = std::filesystem;
using test::Contents;
using test::Plant;
using namespace std::chrono_literals;
using test::StorageTest;

using DataFolderTest = StorageTest;

// Bytes go out and come back through one FileDataFolder. The folder is checked before the first
// write, so it has to exist once the constructor returns.
TEST_F(DataFolderTest, WriteThenReadGivesTheSameBytesAndLeavesNoTemporaryFile) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    EXPECT_TRUE(fs::is_directory(folder));
    // The length of 12 counts the eleven characters written plus the literal's own terminating
    // NUL, so the data has a zero byte both in the middle and at its end. Without a length the
    // string would stop after "a".
    const std::string bytes("a\0b\r\n\xff\x01 end", 12);
    ASSERT_TRUE(data.Write("mafia.save", bytes));
    EXPECT_TRUE(data.Exists("mafia.save"));
    EXPECT_EQ(data.Read("mafia.save"), bytes);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"mafia.save"}));
    // The mask keeps all nine permission bits, so one bit for group or others would fail the
    // comparison as surely as a missing owner bit.
    EXPECT_EQ(fs::status(folder / "mafia.save").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A shorter write replaces the whole file; an empty one leaves an empty file.
    ASSERT_TRUE(data.Write("mafia.save", "x"));
    EXPECT_EQ(data.Read("mafia.save"), "x");
    ASSERT_TRUE(data.Write("mafia.save", ""));
    EXPECT_EQ(data.Read("mafia.save"), "");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"mafia.save"}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DataFolderTest, AMissingFileIsAbsentAndNotLogged) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    EXPECT_FALSE(data.Exists("mafia.save"));
    EXPECT_EQ(data.Read("mafia.save"), std::nullopt);
    // A leading slash makes no difference to a missing file: it is absent, not a name to refuse,
    // so it adds no log line either.
    EXPECT_EQ(data.Read("/mafia.save"), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DataFolderTest, NamesStayInsideTheFolder) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    // All three spellings must land on the one file "mafia.save". The name is part of the content,
    // so each pass proves that its own write took effect and not an earlier one.
    for (const std::string name : {"/mafia.save", "//mafia.save", "mafia.save"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(data.Write(name, "saved " + name));
        EXPECT_TRUE(data.Exists("mafia.save"));
        EXPECT_EQ(data.Read("mafia.save"), "saved " + name);
        EXPECT_EQ(Listing(), (std::vector<std::string>{"mafia.save"}));
    }
    for (const std::string name : {"../outside/x", "sub/x", "/", "..", "."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(data.Write(name, "escaped"));
        EXPECT_EQ(data.Read(name), std::nullopt);
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"mafia.save"}));
    // Each of the five names is refused twice, once by Write and once by Read, yet adds one line:
    // ten refusals, five lines. The three good spellings before them add none.
    EXPECT_EQ(log.lines.size(), 5u) << "one line for each name that reaches out";
}

// ---------------------------------------------------------------------------------------------
// What is read: regular files under the cap. Each read runs in a child with a deadline, so a
// read that hangs or balloons fails here instead of stopping the run.

struct Refused : test::NamedCase {
    // Makes the obstacle at `file`; `outside` is there for the cases whose link needs a target
    // beyond the data folder.
    std::function<void(const fs::path& file, const fs::path& outside)> plant;
    const char* why;  // in the log line
    // False where the obstacle is a folder, since a regular file cannot be renamed over one; the
    // test then stops after the reading half.
    bool aWriteReplacesIt = true;
};

class RefusedFileTest : public StorageTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedFileTest, CountsAsAbsentWithOneLogLineAndNeitherHangsNorBalloons) {
    fs::create_directories(folder);
    GetParam().plant(folder / "settings.txt", outside);
    const test::ChildRun run = test::RunInChild(
        [&] {
            MemoryLog log;
            FileDataFolder data(folder.string(), log);
            // Exists answers for the name alone, so it is true even where Read will hand back
            // nothing.
            EXPECT_TRUE(data.Exists("settings.txt"));
            EXPECT_EQ(data.Read("settings.txt"), std::nullopt);
            // This is the second read of the same file, now by way of the settings. Getting the
            // default 0.75 back, not a planted 0.25, shows that nothing of the content got
            // through.
            FileSettings settings(data, log, "/settings.txt");
            EXPECT_EQ(settings.GetFloat("VolVoices", 0.75f), 0.75f);
            // An ASSERT, because the lines below index log.lines[0].
            ASSERT_EQ(log.lines.size(), 1u) << "the second read is not logged again";
            EXPECT_NE(log.lines[0].find(std::string("settings.txt in ") + folder.string()),
                      std::string::npos)
                << log.lines[0];
            EXPECT_NE(log.lines[0].find(GetParam().why), std::string::npos) << log.lines[0];
            if (!GetParam().aWriteReplacesIt) return;
            // A write puts a regular file in its place and leaves what it pointed to alone.
            settings.SetFloat("VolVoices", 0.5f);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "settings.txt")));
            // A new FileSettings has to load the value from disk, so the answer cannot come from
            // what the first object holds in memory. The default of 0 keeps a failed load from
            // passing as 0.5.
            EXPECT_EQ(FileSettings(data, log, "/settings.txt").GetFloat("VolVoices", 0), 0.5f);
        },
        3s);
    EXPECT_TRUE(run.finished) << "killed after " << run.took.count() << " ms";
    EXPECT_EQ(run.exitCode, 0);
    // The parent's size is taken off so that only the child's growth counts. The bound is 32 MiB,
    // far below the 300 MiB that reading the largest planted file whole would take.
    EXPECT_LT(run.peakKiB - run.parentKiB, 32 * 1024) << "KiB taken by the read";
    // Only the case that links to a file outside puts anything here. Its 0.25 must survive the
    // SetFloat of 0.5 above, which a write through the link would have changed.
    for (const auto& entry : fs::directory_iterator(outside)) {
        EXPECT_EQ(Contents(entry.path()), "VolVoices 0.25\n") << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        Refused{
            {"Fifo"},
            [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
            "is not a regular file"},
        Refused{
            {"LinkToDevZero"},
            [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); },
            "is a link"},
        Refused{{"LinkToAFileOutside"},
                [](const fs::path& file, const fs::path& outside) {
                    // The target is a valid settings file on purpose: if the link were followed,
                    // GetFloat would return 0.25 and not the default.
                    Plant(outside / "victim", "VolVoices 0.25\n");
                    fs::create_symlink(outside / "victim", file);
                },
                "is a link"},
        Refused{{"Folder"},
                [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
                "is not a regular file",
                false},
        // Sparse: it takes no disk, but a reader that trusts it takes 300 MB of memory.
        Refused{{"ThreeHundredMegabytes"},
                [](const fs::path& file, const fs::path&) {
                    // The file starts with a valid line, so a reader that took just the beginning
                    // of an oversized file would also be caught, by getting 0.25.
                    Plant(file, "VolVoices 0.25\n");
                    fs::resize_file(file, 300u << 20);
                },
                "is larger than 65536 bytes"}),
    test::CaseName());

TEST_F(DataFolderTest, AFileAtTheCapIsReadWhole) {
    MemoryLog log;
    // The cap is inclusive and binds reading only: 100 bytes are read back whole, while 101 are
    // written without complaint and then refused by Read, which accounts for the single log line.
    FileDataFolder data(folder.string(), log, {.maxFileBytes = 100, .temporarySuffix = {}});
    ASSERT_TRUE(data.Write("record", std::string(100, 'r')));
    EXPECT_EQ(data.Read("record"), std::string(100, 'r'));
    ASSERT_TRUE(data.Write("record", std::string(101, 'r')));
    EXPECT_EQ(data.Read("record"), std::nullopt);
    EXPECT_EQ(log.lines.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// How it writes: never through a link, never over a name someone else holds.

struct PlantedLink : test::NamedCase {
    const char* at;  // the name in the folder
    bool targetExists;
};

class PlantedLinkTest : public StorageTest, public ::testing::WithParamInterface<PlantedLink> {};

TEST_P(PlantedLinkTest, IsNotFollowedAndWhatItPointsToIsUntouched) {
    fs::create_directories(folder);
    const fs::path target = outside / "victim";
    if (GetParam().targetExists) Plant(target, "not yours\n");
    // symlink() does not need its target to exist, so this also makes the dangling link when
    // nothing was planted above.
    fs::create_symlink(target, folder / GetParam().at);
    // The first name the writer tries is the one the link holds.
    int calls = 0;
    const std::vector<std::string> suffixes = {"0000000000000000", "1111111111111111",
                                               "2222222222222222"};
    MemoryLog log;
    FileDataFolder data(folder.string(), log, {.maxFileBytes = 64 * 1024, .temporarySuffix = [&] {
                                                   // Successive calls walk through the three suffixes,
                                                   // so a writer that finds the zeros taken gets the
                                                   // ones on its next try. The remainder keeps at() in
                                                   // range however many names are asked for.
                                                   return suffixes.at(calls++ % 3);
                                               }});
    {
        FileSettings settings(data, log, "/settings.txt");
        settings.SetFloat("VolVoices", 0.5f);
        settings.SetFloat("VolMusic", 1.0f);
    }
    // Matters most for the dangling link: opening it for creation without care would make the
    // missing target, and this would then be true where false is expected.
    EXPECT_EQ(fs::exists(target), GetParam().targetExists);
    if (GetParam().targetExists) {
        EXPECT_EQ(Contents(target), "not yours\n");
    }
    // symlink_status looks at the entry itself; plain status would follow a surviving link and
    // report the regular file behind it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "settings.txt")));
    // The keys come out in alphabetical order although VolVoices was set first, and the second
    // save still holds the first value.
    EXPECT_EQ(Contents(folder / "settings.txt"), "VolMusic 1\nVolVoices 0.5\n");
    // Not ours, so left where it is; nothing else is left behind.
    if (std::string(GetParam().at) != "settings.txt") {
        EXPECT_TRUE(fs::is_symlink(folder / GetParam().at));
        // The two entries are the planted link and settings.txt, so a forgotten temporary would
        // make three.
        EXPECT_EQ(Listing().size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLinkTest,
    ::testing::Values(
        PlantedLink{{"AtTheOldFixedTemporaryName"}, "settings.txt.tmp", true},
        PlantedLink{{"AtTheNextTemporaryName"}, ".settings.txt.tmp-0000000000000000", true},
        PlantedLink{
            {"DanglingAtTheNextTemporaryName"}, ".settings.txt.tmp-0000000000000000", false},
        PlantedLink{{"AtTheFileItself"}, "settings.txt", true}),
    test::CaseName());

TEST_F(DataFolderTest, EveryNameTakenFailsTheWriteAndKeepsTheOldFile) {
    MemoryLog log;
    // The suffix is the same on every call, so trying again can never reach a free name and the
    // writer has to give up.
    FileDataFolder data(folder.string(), log, {.maxFileBytes = 64 * 1024, .temporarySuffix = [] {
                                                   return std::string("0000000000000000");
                                               }});
    ASSERT_TRUE(data.Write("mafia.save", "old"));
    // Planted only now: the first write needed this very name free, and opening the folder would
    // have removed a temporary that nobody holds locked.
    Plant(folder / os::Folder::TemporaryName("mafia.save", "0000000000000000"), "someone's");
    EXPECT_FALSE(data.Write("mafia.save", "new"));
    EXPECT_EQ(data.Read("mafia.save"), "old");
    // The name is spelled out here, not built with TemporaryName, which pins its form: a dot, the
    // file's name, ".tmp-" and the suffix.
    EXPECT_EQ(Contents(folder / ".mafia.save.tmp-0000000000000000"), "someone's");
    EXPECT_EQ(log.lines.size(), 1u);
}

// A temporary file left by a killed writer is removed when the folder is next opened; one
// that a live writer still holds is left alone.
TEST_F(DataFolderTest, OpeningRemovesDeadWritersTemporariesOnly) {
    fs::create_directories(folder);
    const fs::path dead = folder / os::Folder::TemporaryName("settings.txt", "00000000000000aa");
    const fs::path live = folder / os::Folder::TemporaryName("mafia.save", "00000000000000bb");
    // Has the leading dot and the ".tmp-" of a temporary but not a sixteen-character suffix like
    // the two above, so the clean-up must not go by the marker alone.
    const fs::path lookalike = folder / ".notes.tmp-not-ours";
    Plant(dead, "half a wri");
    Plant(live, "being writ");
    Plant(lookalike, "kept");
    Plant(folder / "settings.txt", "VolVoices 0.5\n");
    const int held = open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // A flock belongs to the open file description, not to the process. A separate open of the
    // same file inside FileDataFolder therefore conflicts with this lock, and one process can play
    // both the live writer and the opener.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    EXPECT_EQ(Listing(), (std::vector<std::string>{live.filename().string(),
                                                   lookalike.filename().string(), "settings.txt"}));
    // Closing the only descriptor releases the lock, so the next opening sees the same file as a
    // dead writer's and removes it.
    close(held);
    FileDataFolder again(folder.string(), log);
    EXPECT_EQ(Listing(), (std::vector<std::string>{lookalike.filename().string(), "settings.txt"}));
    EXPECT_TRUE(log.lines.empty());
}

// ---------------------------------------------------------------------------------------------
// When writing fails. The tests may run as root, who writes through any permission bits, so
// the failures are real ones that hold for root too.

struct WriteFault : test::NamedCase {
    // Prepares the folder; returns the path to give the store.
    std::function<fs::path(const fs::path& folder)> prepare;
    // Bytes a file may grow to in the child before writes fail (0: no limit).
    rlim_t fileSizeLimit;
    // What "mafia.save" held before and must still hold, if it was a file.
    const char* kept;
};

class WriteFaultTest : public StorageTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(WriteFaultTest, KeepsTheOldFileLeavesNoTemporaryAndLogsOnce) {
    const WriteFault& c = GetParam();
    // Runs in the parent, before the child lowers its file size limit, so the limit cannot get in
    // the way of the preparation.
    const fs::path path = c.prepare(folder);
    const test::ChildRun run = test::RunInChild(
        [&] {
            if (c.fileSizeLimit != 0) {
                // By default SIGXFSZ would kill the child at the limit. Ignored, it lets the write
                // return an error that the store can handle.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                // Read first so that only the soft limit changes and the hard limit is passed back
                // as it was.
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = c.fileSizeLimit;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            }
            MemoryLog log;
            FileDataFolder data(path.string(), log);
            // With a limit of 16, the 100 bytes cannot fit, so each try is cut short. Three
            // failures in a row must still give one log line.
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(data.Write("mafia.save", std::string(100, 'n')));
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(path.string()), std::string::npos) << log.lines[0];
            if (c.kept != nullptr) {
                EXPECT_EQ(data.Read("mafia.save"), c.kept);
            }
            // Temporaries() takes no path, so it is asked only when the store was given the
            // fixture's own folder.
            if (path == folder) {
                EXPECT_EQ(Temporaries(), std::vector<std::string>{});
            }
        },
        5s);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteFaultTest,
    ::testing::Values(WriteFault{{"TheFolderCannotBeMade"},
                                 [](const fs::path& folder) {
                                     // A path cannot continue below a regular file, whoever asks,
                                     // so making "data" fails for root as well.
                                     Plant(folder.parent_path() / "a-file", "");
                                     return folder.parent_path() / "a-file" / "data";
                                 },
                                 0,
                                 nullptr},
                      WriteFault{{"AFolderStandsAtTheFilesName"},
                                 [](const fs::path& folder) {
                                     // A regular file cannot be renamed over a folder, so the
                                     // failure comes at the last step, when a temporary may
                                     // already be written and has to be removed.
                                     fs::create_directories(folder / "mafia.save" / "inside");
                                     return folder;
                                 },
                                 0,
                                 nullptr},
                      // As a full disk does, the write itself fails part way.
                      WriteFault{{"TheFileSizeLimitCutsTheWrite"},
                                 [](const fs::path& folder) {
                                     fs::create_directories(folder);
                                     Plant(folder / "mafia.save", "old");
                                     return folder;
                                 },
                                 16,
                                 "old"}),
    test::CaseName());

TEST_F(DataFolderTest, AFailureIsLoggedAgainOnlyAfterAWriteHasSucceeded) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    fs::create_directories(folder / "mafia.save" / "inside");
    EXPECT_FALSE(data.Write("mafia.save", "a"));
    EXPECT_FALSE(data.Write("mafia.save", "b"));
    // A success under another name also ends the silence. "a" logs, "b" is silent, this write
    // resets, and "c" logs again, which makes the two lines expected below.
    EXPECT_TRUE(data.Write("settings.txt", "VolVoices 1\n"));
    EXPECT_FALSE(data.Write("mafia.save", "c"));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------------------------
// The folder given to the driver.

TEST_F(DataFolderTest, AnUnusableFolderIsToldApartFromAUsableOne) {
    Plant(root / "a-file", "");
    struct Case {
        std::string path;
        std::optional<std::string> why;
    };
    const std::vector<Case> cases = {
        {"", "the path is empty"},
        {(root / "a-file").string(), "it is not a folder"},
        {(root / "a-file" / "data").string(), "it cannot be made"},
        {folder.string(), std::nullopt},  // made
        {(root / "link").string(), std::nullopt},
    };
    // The table above holds only path strings, so the link may be made after it, as long as it is
    // there before the loop.
    fs::create_directory_symlink(outside, root / "link");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::string> why = FileDataFolder::Unusable(c.path);
        // An ASSERT, so that `c.why` is sure to hold a value when it is dereferenced below.
        ASSERT_EQ(why.has_value(), c.why.has_value()) << why.value_or("");
        if (why) {
            // rfind with position 0 matches only at the start, so the reason may go on with
            // further detail after the expected words.
            EXPECT_EQ(why->rfind(*c.why, 0), 0u) << *why;
        }
    }
    // Nothing in this test creates the folder, so Unusable itself must have made it while
    // checking.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder)) << "the probe leaves nothing behind";
}

TEST_F(DataFolderTest, AnEmptyPathIsNeverTheCurrentFolder) {
    fs::create_directories(folder);
    const fs::path before = fs::current_path();
    // The current folder is one with a real settings file, so an empty path taken as "here" would
    // show itself twice: by reading 0.25 and by overwriting it with 1.
    fs::current_path(folder);
    Plant(folder / "settings.txt", "VolVoices 0.25\n");
    MemoryLog log;
    FileDataFolder data("", log);
    FileSettings settings(data, log, "/settings.txt");
    EXPECT_EQ(settings.GetFloat("VolVoices", 0.75f), 0.75f);
    settings.SetFloat("VolVoices", 1.0f);
    // The current folder is shared by the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(before);
    EXPECT_EQ(Contents(folder / "settings.txt"), "VolVoices 0.25\n");
    EXPECT_EQ(Listing(), std::vector<std::string>{"settings.txt"});
    // One line covers both the failed read and the failed write.
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "no data folder is set; settings and the app record are not kept"});
}

}  // namespace
}  // namespace mafia
