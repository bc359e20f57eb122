// The whole app over a data folder on disk that misbehaves: it starts, plays on, and says what
// went wrong once.
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "StorageFixture.h"
#include "core/NamedCase.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/FileDataFolder.h"
#include "platform/FileSettings.h"
#include "platform/MemoryServices.h"
#include "screens/App.h"
#include "setup/ButtonManager.h"
#include "support/MenuRoad.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

namespace fs = std::filesystem;
using test::Plant;
using namespace std::chrono_literals;

// One run of the app over a data folder on disk, as the driver makes it.
struct DiskApp {
    explicit DiskApp(const fs::path& folder)
        : data(folder.string(), log),
          settings(data, log, FileSettings::kFileName),
          app(AppServices{random, log, settings, data, urls, audio, adverts, clipboard}) {}

    // A name the scene does not have counts as not shown, so a false result does not prove that
    // the object exists.
    bool Shown(const std::string& name) {
        SceneObject* object = app.scene().Find(name);
        return object != nullptr && object->IsShown();
    }
    // Closes the notice and moves both sliders, as a person setting up the phone would.
    void CloseTheNoticeAndSetTheLevels() {
        // A failed ASSERT here leaves this helper alone; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(app.Click("GameUpdatesMenuClose").ok());
        app.Advance(0.6);
        ASSERT_TRUE(app.Click("settingsButton").ok());
        // Both sliders end at 1.0, the level UnwritableTest then expects to read back from the
        // settings.
        for (const float level : {0.5f, 0.25f, 1.0f}) {
            ASSERT_TRUE(app.Slide("voicesSlider", level).ok());
            ASSERT_TRUE(app.Slide("musicSlider", level).ok());
        }
        ASSERT_TRUE(app.Click("settingsMenuBack").ok());
        app.Advance(0.6);
    }
    // Counts log lines, not occurrences: a line that holds the text twice adds one.
    std::size_t LinesAbout(const std::string& text) const {
        return std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    // Members are built in the order declared here, whatever order the initialiser list has: data
    // needs log, settings needs both, and app is given all the others. App stays last so that it
    // is also destroyed before them.
    MemoryLog log;
    FileDataFolder data;
    FileSettings settings;
    ScriptedRandom random;
    RecordingUrlOpener urls;
    RecordingAudio audio;
    RecordingAdverts adverts;
    RecordingClipboard clipboard;
    App app;
};

using AppStorageTest = test::StorageTest;

// Opening a FIFO for reading normally blocks until a writer comes, so the app runs in a child: a
// start that hangs is killed after five seconds and fails this test alone.
TEST_F(AppStorageTest, FifosAtBothFilesNeitherHangTheStartNorStopTheGame) {
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "settings.txt").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder / "mafia.save").c_str(), 0600), 0);
    const test::ChildRun run = test::RunInChild(
        [&] {
            DiskApp a(folder);
            EXPECT_TRUE(a.Shown("gameUpdatesMenu")) << "the record counts as absent";
            EXPECT_FLOAT_EQ(a.app.main().buttonManager.voicesSlider->value, 0.75f);
            // One line for settings.txt and one for mafia.save.
            EXPECT_EQ(a.LinesAbout("is not a regular file; it counts as absent"), 2u);
            // The start's own record replaces the FIFO with a good record.
            EXPECT_EQ(a.data.Read(ButtonManager::kSaveFile),
                      ButtonManager::SaveBytes(ButtonManager::CreateSave(1)));
            a.CloseTheNoticeAndSetTheLevels();
            EXPECT_NO_THROW(OpenClassicSetUp(a.app));
        },
        5s);
    EXPECT_TRUE(run.finished) << "killed after " << run.took.count() << " ms";
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(AppStorageTest, ATruncatedLevelTakesItsDefaultInsteadOfMutingTheVoices) {
    fs::create_directories(folder);
    Plant(folder / "settings.txt", "VolMusic 0.25\nVolVoices 0.\n");
    DiskApp a(folder);
    const ButtonManager& menus = a.app.main().buttonManager;
    EXPECT_FLOAT_EQ(menus.voicesSlider->value, 0.75f);
    // The audio level is in decibels: 20 * log10(0.75) is about -2.4988.
    EXPECT_NEAR(a.audio.levels["VolVoices"], -2.4988f, 1e-3f);
    EXPECT_FLOAT_EQ(menus.musicSlider->value, 0.25f);
    EXPECT_EQ(a.LinesAbout("settings.txt in " + folder.string() + " is partly unreadable: line 2"),
              1u);
}

struct Unwritable : test::NamedCase {
    // Sets the scene under the test's root and returns the path the app is to use as its data
    // folder, which need not exist or even be possible to make.
    std::function<fs::path(const fs::path& root)> prepare;
    rlim_t fileSizeLimit;  // 0: none
};

class UnwritableTest : public test::StorageTest,
                       public ::testing::WithParamInterface<Unwritable> {};

// The file size limit and the ignored signal hold for a whole process, so they are set in the
// child, where they cannot spoil later tests.
TEST_P(UnwritableTest, TheGameGoesOnWithOneLogLine) {
    const fs::path path = GetParam().prepare(root);
    const test::ChildRun run = test::RunInChild(
        [&] {
            if (GetParam().fileSizeLimit != 0) {
                // Writing past the limit raises SIGXFSZ, which ends the process by default. Once
                // it is ignored, the write fails with an error that the app has to handle.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                // Only the soft limit changes; the hard limit stays as getrlimit gave it. With 8,
                // a file can take its first eight bytes and nothing beyond them.
                limit.rlim_cur = GetParam().fileSizeLimit;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            }
            DiskApp a(path);
            EXPECT_TRUE(a.Shown("gameUpdatesMenu"));
            a.CloseTheNoticeAndSetTheLevels();
            EXPECT_EQ(a.settings.GetFloat("VolVoices", 0), 1.0f) << "kept for this run";
            EXPECT_NO_THROW(OpenClassicSetUp(a.app));
            EXPECT_TRUE(a.Shown("ClassicGameSetupMenu"));
            // Matches any line that names the folder, so the start's record, the slider moves and
            // the game set-up must share a single complaint between them.
            EXPECT_EQ(a.LinesAbout(path.string()), 1u) << ::testing::PrintToString(a.log.lines);
        },
        5s);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableTest,
                         ::testing::Values(Unwritable{{"ItsParentIsAFile"},
                                                      [](const fs::path& root) {
                                                          // A folder cannot be made below a regular file, so
                                                          // creating the data folder fails whatever the user's
                                                          // permissions are.
                                                          Plant(root / "a-file", "");
                                                          return root / "a-file" / "data";
                                                      },
                                                      0},
                                           // A full disk: every write fails part way.
                                           Unwritable{
                                               {"EveryWriteIsCutShort"},
                                               [](const fs::path& root) { return root / "data"; },
                                               8}),
                         test::CaseName());

// Whatever stands at last-game.mgj, a game quit or discarded takes its place: a journal left
// open would be offered at every start, and Discard could never let it go.
struct LastGameStandIn : test::NamedCase {
    void (*plant)(const fs::path& path, const fs::path& outside);
};

class LastGameStandInTest : public test::StorageTest,
                            public ::testing::WithParamInterface<LastGameStandIn> {
protected:
    // Leaves a game of four players, one of them mafia, under way, with its journal in
    // GameJournal::kFileName. The asserts leave only this helper, so a caller goes on after a
    // failure.
    static void DealAClassicGame(DiskApp& a) {
        ASSERT_NO_THROW(OpenClassicSetUp(a.app));
        ASSERT_TRUE(a.app.Type("playerNumberInput", "4").ok());
        ASSERT_TRUE(a.app.Type("mafiaNumberInput", "1").ok());
        ASSERT_TRUE(a.app.Type("timeNumberInput", "1").ok());
        ASSERT_TRUE(a.app.Click("StartGameClassicButton").ok());
        ASSERT_TRUE(a.app.Click("PlayerNamesDecided").ok());
        a.app.Advance(0.1);
    }
    // `game` is the journal text the last-game file must hold, byte for byte. Opening a second app
    // on the same folder shows what the next start would offer.
    void ExpectTheGameAsideAndNothingOffered(const std::string& game) {
        // symlink_status looks at the entry itself. A check that followed links would pass a link
        // to a regular file as the file, and would report a dangling link as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / GameJournal::kFileName)));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / GameJournal::kLastGameFile)));
        EXPECT_EQ(test::Contents(folder / GameJournal::kLastGameFile), game);
        EXPECT_EQ(test::Contents(outside / "target"), "outside") << "a link's target is not ours";
        DiskApp next(folder);
        EXPECT_FALSE(next.Shown("resumeGameOffer"));
        EXPECT_FALSE(next.Shown("popUpMenu"));
    }
};

TEST_P(LastGameStandInTest, IsReplacedByAGameQuitAndByOneDiscarded) {
    fs::create_directories(folder);
    test::Plant(outside / "target", "outside");
    const fs::path last = folder / GameJournal::kLastGameFile;
    GetParam().plant(last, outside);
    const test::ChildRun run = test::RunInChild(
        [&] {
            {
                DiskApp a(folder);
                DealAClassicGame(a);
                ASSERT_TRUE(a.app.Click("PauseButton").ok());
                ASSERT_TRUE(a.app.Click("pauseMenuQuit").ok());
                const Journal quit = journal::Read(test::Contents(last));
                ASSERT_FALSE(quit.records.empty());
                // The quit itself is the last record, so the journal was put aside after that
                // click was written and not before.
                EXPECT_EQ(quit.records.back().name, "pauseMenuQuit");
            }
            ExpectTheGameAsideAndNothingOffered(test::Contents(last));

            // The quit left a regular file here, and making a link or a FIFO fails where a name is
            // already taken.
            fs::remove(last);
            GetParam().plant(last, outside);
            std::string cutOff;
            {
                // The app goes out of scope in the middle of the game, with no quit, so its
                // journal stays behind as after a sudden end. Its bytes are kept to compare with
                // the file that Discard leaves.
                DiskApp a(folder);
                DealAClassicGame(a);
                cutOff = test::Contents(folder / GameJournal::kFileName);
            }
            DiskApp b(folder);
            // The offer must appear first; without it there would be no game to discard and the
            // rest would show nothing.
            ASSERT_TRUE(b.Shown("resumeGameOffer"));
            ASSERT_TRUE(b.app.Click("discardGameButton").ok());
            ASSERT_TRUE(b.app.Click("discardGameConfirm").ok());
            ExpectTheGameAsideAndNothingOffered(cutOff);
        },
        10s);
    EXPECT_TRUE(run.finished) << "killed after " << run.took.count() << " ms";
    EXPECT_EQ(run.exitCode, 0);
}

const LastGameStandIn kLastGameStandIns[] = {
    {{"AFolderWithAFileAndLinksOutInIt"},
     [](const fs::path& path, const fs::path& outside) {
         // A folder with something in it can be neither replaced by a rename nor removed in one
         // step, so its contents must go first. The links inside lead to `outside`: a removal that
         // followed them would destroy the target, whose contents are checked afterwards.
         fs::create_directories(path / "inner");
         test::Plant(path / "inner" / "file", "x");
         fs::create_directory_symlink(outside, path / "inner" / "out");
         fs::create_symlink(outside / "target", path / "target");
     }},
    {{"AnEmptyFolder"}, [](const fs::path& path, const fs::path&) { fs::create_directory(path); }},
    {{"ALinkToAFileOutside"},
     [](const fs::path& path, const fs::path& outside) {
         // Writing through this link would put the journal in the outside file, which must still
         // read "outside".
         fs::create_symlink(outside / "target", path);
     }},
    {{"ALinkToAFolderOutside"},
     [](const fs::path& path, const fs::path& outside) {
         // The link has to be replaced as an entry of its own; treated as the folder it leads to,
         // it would draw the journal or a removal into `outside`.
         fs::create_directory_symlink(outside, path);
     }},
    {{"AFifo"},
     [](const fs::path& path, const fs::path&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, LastGameStandInTest, ::testing::ValuesIn(kLastGameStandIns),
                         test::CaseName());

}  // namespace
}  // namespace mafia
