/*
 * Plays the app through its buttons, fields and sliders by name, then checks what the scene shows
 * and what the in-memory services were left holding: files, settings, log lines, mixer levels,
 * opened links and advert calls. The tests of stored data run the app over services the fixture
 * keeps, so what one run writes the next one reads. The other tests mostly take a fresh TestApp,
 * opened at the main menu or at a set-up. Panels close over time, so a test presses a button,
 * checks that the panel is still there, and advances the clock before expecting it gone. Variants
 * of one rule sit in tables of named cases run by a single parameterized test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Frame.h"
#include "NamedCase.h"
#include "SceneCheck.h"
#include "TestApp.h"
#include "presentation/PopOutTween.h"
#include "screens/App.h"
#include "screens/SceneDump.h"
#include "setup/AppManager.h"
#include "setup/ButtonManager.h"
#include "setup/sendEmailButton.h"
#include "support/InMemoryServices.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

// The key of the app record among the stored files. It is taken from the game's own constant, so
// the tests plant and read the record in the place where the game looks for it.
constexpr const char* kSave = ButtonManager::kSaveFile;

// Builds the expected bytes with the game's own writer, so a comparison with it shows which
// version was stored but not that the layout is right. The layout itself is pinned by the literal
// bytes in the AppRecord test further down.
std::string Record(int32_t version) {
    return ButtonManager::SaveBytes(ButtonManager::CreateSave(version));
}

using test::Shown;

// One phone: runs of the app one after another over the same stored files and settings.
class PhoneTest : public ::testing::Test {
protected:
    // Ends the running app before the next one is built. Without the reset, make_unique would
    // construct the new app while the old one was still alive over the same services. A reference
    // from an earlier Launch dangles after this call, so a test must go on with the one returned
    // last.
    App& Launch() {
        app.reset();
        app = std::make_unique<App>(services.For(random));
        return *app;
    }

    // Members are destroyed in reverse order, so the services and the random source must be
    // declared before the app that was built over them; they then outlive it.
    InMemoryServices services;
    ScriptedRandom random;
    std::unique_ptr<App> app;
};

// ---------------------------------------------------------------------------------------------
// The app record and the notice of what is new.

TEST_F(PhoneTest, FirstRunShowsTheNoticeAndWritesTheRecordBeforeAnyPress) {
    App& a = Launch();
    EXPECT_TRUE(Shown(a, "MainMenu"));
    EXPECT_TRUE(Shown(a, "gameUpdatesMenu"));
    // The saved version is what start-up read, and 0 stands for no record. It stays 0 although the
    // file already holds version 1 by now, so the two checks do not contradict each other.
    EXPECT_EQ(a.main().gameData.savedGameVersion, 0);
    EXPECT_EQ(services.data.files[kSave], Record(1));

    ASSERT_TRUE(a.Click("GameUpdatesMenuClose").ok());
    EXPECT_TRUE(Shown(a, "gameUpdatesMenu")) << "it shrinks away first";
    a.Advance(0.6);
    EXPECT_FALSE(Shown(a, "gameUpdatesMenu"));
    // Closing the notice must leave the record as start-up wrote it; the press only puts the panel
    // away.
    EXPECT_EQ(services.data.files[kSave], Record(1));
}

TEST_F(PhoneTest, SecondRunOfTheSameVersionShowsNoNotice) {
    // The notice of this first run is never closed. The second run still shows none, because the
    // record was written at launch and does not wait for the press.
    Launch();
    App& again = Launch();
    EXPECT_EQ(again.main().gameData.savedGameVersion, 1);
    EXPECT_TRUE(Shown(again, "MainMenu"));
    EXPECT_FALSE(Shown(again, "gameUpdatesMenu"));
}

TEST_F(PhoneTest, ANewVersionShowsTheNoticeOnceAndRewritesTheRecord) {
    services.data.files[kSave] = Record(1);
    App& a = Launch();
    ASSERT_FALSE(Shown(a, "gameUpdatesMenu"));
    // The start-up of a build one version on, over the same record.
    ButtonManager& menus = a.main().buttonManager;
    // The version has to be raised before Start runs again, since Start compares it with the
    // record. The record says 1 and the build now says 2, so the notice appears. The saved version
    // still reads 1 afterwards, as it keeps what was read, while the file has moved on to 2.
    a.main().gameData.currentGameVersion = 2;
    menus.Start();
    EXPECT_EQ(a.main().gameData.savedGameVersion, 1);
    EXPECT_TRUE(Shown(a, "gameUpdatesMenu"));
    EXPECT_EQ(services.data.files[kSave], Record(2));
}

struct BadRecord : test::NamedCase {
    std::string bytes;
};

// The phone fixture is already a gtest Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring a second Test base and make the class ambiguous.
class BadRecordTest : public PhoneTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecordTest, CountsAsAbsentAndIsReplacedByAGoodOne) {
    services.data.files[kSave] = GetParam().bytes;
    App& a = Launch();
    EXPECT_EQ(a.main().gameData.savedGameVersion, 0);
    EXPECT_TRUE(Shown(a, "gameUpdatesMenu"));
    EXPECT_EQ(services.data.files[kSave], Record(1));
    // The line is expected for the empty file too: a file with no bytes in it is a damaged record,
    // unlike a missing file, though both end with a saved version of 0.
    EXPECT_NE(std::find(services.log.lines.begin(), services.log.lines.end(),
                        "the app record could not be read; it counts as absent"),
              services.log.lines.end());
    // The sliders and levels are set whatever the record held.
    EXPECT_FLOAT_EQ(a.main().buttonManager.voicesSlider->value, 0.75f);
    // The slider's position becomes decibels as 20 * log10(position): 0.75 gives -2.4988.
    EXPECT_NEAR(services.audio.levels["VolVoices"], -2.4988f, 1e-3f);
}

// Most cases spoil one thing in a good 12-byte record. The truncated one stops at 7 bytes, inside
// the format number; the foreign tag swaps the first four bytes and keeps the rest; the later
// format changes byte 4, the low byte of the format number, from 1 to 2. A reader that skipped the
// length, tag or format check would accept one of them.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    ::testing::Values(BadRecord{{"Empty"}, ""}, BadRecord{{"Truncated"}, Record(1).substr(0, 7)},
                      BadRecord{{"OneByteTooMany"}, Record(1) + "x"},
                      BadRecord{{"ForeignTag"}, "XXXX" + Record(1).substr(4)},
                      BadRecord{{"LaterFormat"}, Record(1).replace(4, 1, "\x02")},
                      BadRecord{{"Text"}, "gameVersion=1"}),
    test::CaseName());

TEST(AppRecord, IsATagAFormatAndTheVersionAndReadsBackByteForByte) {
    // The length of 12 must be given, because a string built from the bare literal would end at
    // the first zero byte, after five characters. The bytes are the four-letter tag, then the
    // format and the version as four bytes each, lowest byte first.
    EXPECT_EQ(Record(1), std::string("MGSV\x01\x00\x00\x00\x01\x00\x00\x00", 12));
    // The values reach past one byte and past the sign: 258 is 0x102, so a reader that took just
    // the low byte would return 2, and -1 fills all four bytes with 0xFF.
    for (const int32_t version : {0, 1, 2, 258, -1, std::numeric_limits<int32_t>::max()}) {
        const std::optional<ButtonManager::Save> read = ButtonManager::ReadSave(Record(version));
        // This has to be an ASSERT: the lines below dereference the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(read) << version;
        EXPECT_EQ(read->gameVersion, version);
        EXPECT_EQ(ButtonManager::SaveBytes(*read), Record(version));
    }
}

// A phone whose storage is full or locked. A real folder logs the failure itself, once (see
// tests/storage), so this one stays silent and any line would be the game's own.
class ReadOnlyFolder : public MemoryDataFolder {
public:
    // Only writing is replaced; reading still goes to the in-memory folder, which starts without a
    // record, so the game sees a first run.
    bool Write(const std::string&, const std::string&) override { return false; }
};

TEST(AppRecord, AFolderThatCannotBeWrittenLeavesTheGamePlayable) {
    InMemoryServices services;
    ReadOnlyFolder folder;
    ScriptedRandom random;
    // The services are listed one by one here, where other tests call For, so that the read-only
    // folder can take the place of the in-memory one.
    App app(AppServices{random, services.log, services.settings, folder, services.urls,
                        services.audio, services.adverts, services.clipboard});
    EXPECT_TRUE(Shown(app, "gameUpdatesMenu"));
    // Searching for the bare word catches a complaint about reading the record as well as one
    // about writing it. With no file stored, neither is expected.
    EXPECT_EQ(std::count_if(
                  services.log.lines.begin(), services.log.lines.end(),
                  [](const std::string& line) { return line.find("record") != std::string::npos; }),
              0)
        << "a failed write is the folder's to log, not a second time the game's";
    ASSERT_TRUE(app.Click("GameUpdatesMenuClose").ok());
    EXPECT_NO_THROW(OpenClassicSetUp(app));
    EXPECT_TRUE(Shown(app, "ClassicGameSetupMenu"));
}

// ---------------------------------------------------------------------------------------------
// The volume sliders.

struct StoredLevels : test::NamedCase {
    // Setting name to slider position, as the app stores it. The voices and music fields below are
    // the positions expected on the sliders after start-up, and the two Db fields are the mixer
    // levels that follow from them.
    std::map<std::string, float> stored;
    float voices;
    float music;
    float voicesDb;
    float musicDb;
};

class StoredLevelsTest : public PhoneTest, public ::testing::WithParamInterface<StoredLevels> {};

TEST_P(StoredLevelsTest, SetTheSlidersAndTheMixerAtStartUp) {
    const StoredLevels& c = GetParam();
    services.settings.values = c.stored;
    App& a = Launch();
    const ButtonManager& menus = a.main().buttonManager;
    EXPECT_FLOAT_EQ(menus.voicesSlider->value, c.voices);
    EXPECT_FLOAT_EQ(menus.musicSlider->value, c.music);
    EXPECT_NEAR(services.audio.levels["VolVoices"], c.voicesDb, 1e-3f);
    EXPECT_NEAR(services.audio.levels["VolMusic"], c.musicDb, 1e-3f);
    // Only a person moving a slider stores or sounds anything.
    EXPECT_EQ(services.settings.values.size(), c.stored.size());
    EXPECT_TRUE(services.audio.played.empty());
}

// NaN needs its own case because every ordered comparison with it is false, so a plain range check
// can let it through. The table below expects the default position of 0.75 for it, and not an end
// of the range.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A number out of range goes to the nearest end, not to the default: 7 becomes 1, which is 0 dB,
// and -3 becomes 0. Position 0 has no finite decibel value, since the logarithm of 0 is minus
// infinity, so the mixer is expected to get the fixed kSilence level. Half way gives 20 *
// log10(0.5) = -6.0206.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredLevelsTest,
    ::testing::Values(
        StoredLevels{{"NothingStored"}, {}, 0.75f, 0.75f, -2.4988f, -2.4988f},
        StoredLevels{
            {"HalfAndFull"}, {{"VolVoices", 0.5f}, {"VolMusic", 1.0f}}, 0.5f, 1.0f, -6.0206f, 0.0f},
        StoredLevels{{"NotANumber"},
                     {{"VolVoices", kNaN}, {"VolMusic", kNaN}},
                     0.75f,
                     0.75f,
                     -2.4988f,
                     -2.4988f},
        StoredLevels{{"OutOfRange"},
                     {{"VolVoices", 7.0f}, {"VolMusic", -3.0f}},
                     1.0f,
                     0.0f,
                     0.0f,
                     AudioManager::kSilence},
        StoredLevels{{"Silent"},
                     {{"VolVoices", 0.0f}, {"VolMusic", 0.0f}},
                     0.0f,
                     0.0f,
                     AudioManager::kSilence,
                     AudioManager::kSilence}),
    test::CaseName());

TEST(Settings, SlidersSetStoreAndSoundTheLevelsAndThePanelShrinksAway) {
    test::TestApp t(test::TestApp::MainMenu);
    ASSERT_TRUE(t.app.Click("settingsButton").ok());
    EXPECT_TRUE(Shown(t.app, "settingsMenu"));
    EXPECT_TRUE(t.audio.musicOn) << "the music plays so that its slider is heard";

    // Cleared so that the counts below start from the first slide, whatever sounded on the way to
    // this menu.
    t.audio.played.clear();
    ASSERT_TRUE(t.app.Slide("voicesSlider", 0.5f).ok());
    EXPECT_NEAR(t.audio.levels["VolVoices"], -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(t.settings.values["VolVoices"], 0.5f);
    EXPECT_EQ(t.audio.played, std::vector<std::string>{"acTurningNightTime"});
    // While the line plays, moving on changes its level without starting it again.
    ASSERT_TRUE(t.app.Slide("voicesSlider", 0.25f).ok());
    EXPECT_EQ(t.audio.played.size(), 1u);
    EXPECT_NEAR(t.audio.levels["VolVoices"], -12.0412f, 1e-3f);
    // Long enough for the sample line to finish. The next slide then plays it again, which brings
    // the count to 2, while the slide made during the line left it at 1.
    t.app.Advance(2.6);
    ASSERT_TRUE(t.app.Slide("voicesSlider", 0.3f).ok());
    EXPECT_EQ(t.audio.played.size(), 2u);

    ASSERT_TRUE(t.app.Slide("musicSlider", 0.0f).ok());
    EXPECT_EQ(t.audio.levels["VolMusic"], AudioManager::kSilence);
    EXPECT_FLOAT_EQ(t.settings.values["VolMusic"], 0.0f);

    ASSERT_TRUE(t.app.Click("settingsMenuBack").ok());
    // The music stops at the press, not when the panel has gone: the panel is still shown on the
    // next line and disappears only after the time is advanced.
    EXPECT_FALSE(t.audio.musicOn);
    EXPECT_TRUE(Shown(t.app, "settingsMenu"));
    t.app.Advance(0.6);
    EXPECT_FALSE(Shown(t.app, "settingsMenu"));
    EXPECT_TRUE(Shown(t.app, "MainMenu"));
}

// ---------------------------------------------------------------------------------------------
// The road through the menus.

const char* const kMenus[] = {"MainMenu",
                              "GamemodeChooserMenu",
                              "ClassicGameSetupMenu",
                              "ModernGameSetupMenu",
                              "RandomizerGameSetupMenu",
                              "playerNamesMenu",
                              "MainTutorialMenu",
                              "settingsMenu",
                              "GameMenu"};

// Lists the shown menus in the order of kMenus, whatever order they were opened in. Comparing the
// whole list also proves that no other menu of the table stayed open. Panels outside the table,
// such as the notice of what is new or the pop-up, do not appear in it, so they cannot upset a
// comparison.
std::vector<std::string> ShownMenus(App& app) {
    std::vector<std::string> shown;
    for (const char* menu : kMenus) {
        if (Shown(app, menu)) shown.emplace_back(menu);
    }
    return shown;
}

TEST(MenuRoad, PlayThenClassicShowsOnlyTheClassicSetUp) {
    test::TestApp t(test::TestApp::MainMenu);
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{"MainMenu"});
    ASSERT_TRUE(t.app.Click("playButtonPressed").ok());
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{"GamemodeChooserMenu"});
    ASSERT_TRUE(t.app.Click("ClassicPlayButton").ok());
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{"ClassicGameSetupMenu"});
}

// A way through the menus and the button that leaves the last of them. The road is pressed in
// order from the main menu, and the expected menu must then be the only one of kMenus on show.
struct BackCase : test::NamedCase {
    std::vector<std::string> road;  // buttons pressed from the main menu
    const char* back;
    const char* landsOn;
};

class BackTest : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackTest, LeadsToTheMenuBefore) {
    const BackCase& c = GetParam();
    test::TestApp t(test::TestApp::MainMenu);
    for (const std::string& button : c.road) ASSERT_TRUE(t.app.Click(button).ok()) << button;
    ASSERT_TRUE(t.app.Click(c.back).ok());
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{c.landsOn});
}

INSTANTIATE_TEST_SUITE_P(
    Menus, BackTest,
    ::testing::Values(
        BackCase{
            {"FromTheModeChooser"}, {"playButtonPressed"}, "GamemodeChooserMenuBack", "MainMenu"},
        BackCase{{"FromTheClassicSetUp"},
                 {"playButtonPressed", "ClassicPlayButton"},
                 "ClassicGameSetupMenuBack",
                 "GamemodeChooserMenu"},
        BackCase{{"FromHowToPlay"}, {"howToPlayButton"}, "MainTutorialMenuBack", "MainMenu"}),
    test::CaseName());

TEST(MenuRoad, BackFromTheNamesKeepsTheSetUpAndANewNextStartsAfresh) {
    test::TestApp t;
    ASSERT_TRUE(t.app.Type("playerNumberInput", "6").ok());
    ASSERT_TRUE(t.app.Type("mafiaNumberInput", "1").ok());
    ASSERT_TRUE(t.app.Type("timeNumberInput", "3").ok());
    ASSERT_TRUE(t.app.SetToggle("classicShowOnlyFactionInput", true).ok());
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_TRUE(t.app.Type("playerNamesList[0].playerName", "Ann").ok());

    ASSERT_TRUE(t.app.Click("playerNamesMenuBack").ok());
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{"ClassicGameSetupMenu"});
    // Field 0 of the set-up is the number of players typed above. Back keeps the set-up's own
    // inputs, while the rows of names made from them are thrown away, as the empty list below
    // shows.
    EXPECT_EQ(t.menus().SetUpOf(content::GameMode::Classic).fields[0]->text, "6");
    EXPECT_TRUE(t.menus().SetUpOf(content::GameMode::Classic).secretRoles->isOn);
    EXPECT_TRUE(t.menus().playerNamesList->children.empty());

    ASSERT_TRUE(t.app.Type("playerNumberInput", "4").ok());
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    EXPECT_EQ(t.menus().playerNamesList->children.size(), 4u);
    // Rows count from 0, so index 4 would be a fifth row. The first Next asked for six players and
    // this one for four, so a row left over from the first time would show up here.
    EXPECT_EQ(t.app.scene().Find("playerNamesList[4].playerName"), nullptr);
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    EXPECT_EQ(t.gameData().players.size(), 4u);
    EXPECT_EQ(t.gameData().players[0].name, "Player0") << "the name typed before Back went too";
}

TEST(MenuRoad, HowToPlayCoversTheGameTheModesAndEveryRole) {
    test::TestApp t(test::TestApp::MainMenu);
    ASSERT_TRUE(t.app.Click("howToPlayButton").ok());
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{"MainTutorialMenu"});
    std::string guide;
    // A line break goes after each line so that a searched phrase cannot match across the end of
    // one line and the start of the next.
    for (const std::string& line : DumpShown(t.app.scene())) guide += line + "\n";
    for (const char* words : {"Night", "Morning", "Day and the vote",
                              "Classic:", "Modern:", "Randomizer:", "The roles"}) {
        EXPECT_NE(guide.find(words), std::string::npos) << words;
    }
    for (const char* role :
         {"Civilian (town)", "Mafia:", "Doctor (town)", "Detective (town)", "Godfather (Mafia)",
          "Lover (his own side)", "Jester (his own side)", "Sheriff (town)", "Mayor (town)",
          "Lookout (town)", "Vigilante (town)", "Disabler (Mafia)", "Framer (Mafia)",
          "Serial Killer (his own side)"}) {
        EXPECT_NE(guide.find(role), std::string::npos) << role;
    }
}

// A first-time table learns what each role does where it switches the role on; the Public switch
// under a role is not a role and says nothing more.
struct ToggleLineCase : test::NamedCase {
    const char* toggle;
    const char* line;
};

class RoleToggleLineTest : public ::testing::TestWithParam<ToggleLineCase> {};

TEST_P(RoleToggleLineTest, SaysWhatTheRoleDoes) {
    const ToggleLineCase& c = GetParam();
    test::TestApp t;
    // One check covers two failures: Find gives null for an unknown name, and the cast gives null
    // for null or for an object that is not a Toggle.
    const auto* toggle = dynamic_cast<const Toggle*>(t.app.scene().Find(c.toggle));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->description, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, RoleToggleLineTest,
    ::testing::Values(
        ToggleLineCase{"Doctor", "doctorToggle",
                       "Saves one player each night, never the same one twice running."},
        ToggleLineCase{"Lookout", "lookoutToggle",
                       "Watches a player at night and learns who visited him."},
        ToggleLineCase{"Framer", "framerToggle",
                       "Frames a player, who then reads as Mafia to the Detective that night."},
        ToggleLineCase{"ModernDisabler", "modernDisablerToggle",
                       "Blocks one player's night power, never the same player two nights "
                       "running."},
        ToggleLineCase{"ModernSerialKiller", "modernSerialKillerToggle",
                       "Kills one player each night and wins as the last one alive."},
        ToggleLineCase{"PublicSwitch", "modernDoctorPublicToggle", ""},
        ToggleLineCase{"SecretRolesSwitch", "classicShowOnlyFactionInput", ""}),
    test::CaseName());

// Every role switch of both set-ups carries its own role's line, the one the guide gives it.
TEST(RoleToggleLines, EveryRoleSwitchCarriesItsRolesLineFromTheGuide) {
    test::TestApp t(test::TestApp::MainMenu);
    ASSERT_TRUE(t.app.Click("howToPlayButton").ok());
    // The roles are in the last section of the guide, so its index is the number of sections less
    // one; adding a section after it would point this lookup at the wrong text.
    const auto* guide = dynamic_cast<const Label*>(t.app.scene().Find(
        "tutorialSections[" +
        std::to_string(t.app.scene().Find("tutorialSections")->children.size() - 1) + "].body"));
    ASSERT_NE(guide, nullptr);
    int checked = 0;
    for (const RoleToggle& r : t.menus().SetUpOf(content::GameMode::Classic).roleToggles) {
        for (const RoleToggle& m : t.menus().SetUpOf(content::GameMode::Modern).roleToggles) {
            // The two set-ups are matched by role and not by position, so their switches may stand
            // in different orders.
            if (m.role != r.role) continue;
            SCOPED_TRACE(r.toggle->name);
            const std::string& line = r.toggle->description;
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(m.toggle->description, line);
            EXPECT_TRUE(line.front() >= 'A' && line.front() <= 'Z') << line;
            EXPECT_EQ(line.find(r.toggle->caption), std::string::npos) << "it repeats the caption";
            // In the guide after the role's name and side, as a clause.
            std::string clause = line;
            // The guide runs the line on after the side, as in "Doctor (town): saves one player",
            // while the switch starts it with a capital. Shifting the letter by the distance from
            // 'A' to 'a' holds only for a plain capital, which is why the first letter is checked
            // above.
            clause.front() = static_cast<char>(clause.front() - 'A' + 'a');
            EXPECT_NE(guide->text.find(r.toggle->caption), std::string::npos);
            EXPECT_NE(guide->text.find("): " + clause), std::string::npos) << clause;
            ++checked;
        }
    }
    // Counts the pairs found. A Classic role without a partner in the Modern set-up would
    // otherwise be skipped in silence, and the test would pass even if nothing had been compared.
    EXPECT_EQ(checked,
              static_cast<int>(t.menus().SetUpOf(content::GameMode::Classic).roleToggles.size()));
}

struct ModeCase : test::NamedCase {
    const char* button;
    const char* menu;
    const char* back;
};

class ModeTest : public ::testing::TestWithParam<ModeCase> {};

// Walks the same three steps for each mode: the chooser, the set-up and back. Landing on the
// chooser and not on the main menu shows that Back goes up one level.
TEST_P(ModeTest, EachModeOpensItsSetUpAndBackReturnsToTheChooser) {
    const ModeCase& c = GetParam();
    test::TestApp t(test::TestApp::MainMenu);
    ASSERT_TRUE(t.app.Click("playButtonPressed").ok());
    ASSERT_TRUE(t.app.Click(c.button).ok());
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{c.menu});
    ASSERT_TRUE(t.app.Click(c.back).ok());
    EXPECT_EQ(ShownMenus(t.app), std::vector<std::string>{"GamemodeChooserMenu"});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTest,
    ::testing::Values(
        ModeCase{
            {"Classic"}, "ClassicPlayButton", "ClassicGameSetupMenu", "ClassicGameSetupMenuBack"},
        ModeCase{{"Modern"}, "ModernPlayButton", "ModernGameSetupMenu", "ModernGameSetupMenuBack"},
        ModeCase{{"Randomizer"},
                 "RandomizerPlayButton",
                 "RandomizerGameSetupMenu",
                 "RandomizerGameSetupMenuBack"}),
    test::CaseName());

// A front end draws each Public switch with its role's, so it must say whose it is and come
// right after it; it can be switched only while its role is in the game.
TEST(ModernSetUp, EachPublicSwitchFollowsItsRoleAndWorksOnlyWhileTheRoleIsOn) {
    test::TestApp t(test::TestApp::MainMenu);
    ASSERT_TRUE(t.app.Click("playButtonPressed").ok());
    ASSERT_TRUE(t.app.Click("ModernPlayButton").ok());
    int publics = 0;
    for (const RoleToggle& r : t.menus().SetUpOf(content::GameMode::Modern).roleToggles) {
        EXPECT_TRUE(r.toggle->partOf.empty()) << r.toggle->name;
        if (r.publicToggle == nullptr) continue;
        ++publics;
        Toggle& pub = *r.publicToggle;
        EXPECT_EQ(pub.partOf, r.toggle->name);
        const auto& siblings = r.toggle->parent->children;
        // The role's switch is found among its parent's children by address. The ASSERT that
        // follows must come before the next sibling is read, since a role switch that stood last
        // would have nothing after it.
        const auto at = std::find_if(siblings.begin(), siblings.end(),
                                     [&](const auto& c) { return c.get() == r.toggle; });
        ASSERT_NE(std::next(at), siblings.end()) << r.toggle->name;
        EXPECT_EQ(std::next(at)->get(), &pub);
        // The role is still off here, so the press has to be refused and leave the switch as it
        // was. Once the role is on, the same call succeeds.
        EXPECT_FALSE(t.app.SetToggle(pub.name, true).ok());
        EXPECT_FALSE(pub.isOn);
        ASSERT_TRUE(t.app.SetToggle(r.toggle->name, true).ok());
        ASSERT_TRUE(t.app.SetToggle(pub.name, true).ok());
        EXPECT_TRUE(pub.isOn);
        ASSERT_TRUE(t.app.SetToggle(r.toggle->name, false).ok());
        // Switching the role off locks the Public switch without clearing it: it stays on, and
        // even turning it off is refused until the role is back.
        EXPECT_FALSE(t.app.SetToggle(pub.name, false).ok()) << "kept as it was while locked";
        EXPECT_TRUE(pub.isOn);
    }
    // Guards against an empty pass: if no role had a Public switch, the loop above would have
    // checked nothing about them.
    EXPECT_GT(publics, 0);
    for (const RoleToggle& r : t.menus().SetUpOf(content::GameMode::Classic).roleToggles) {
        EXPECT_EQ(r.publicToggle, nullptr);
        EXPECT_TRUE(r.toggle->partOf.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// The links out: the privacy policy and the bug report.

TEST(Links, PrivacyPolicyAndBugReportOpenTheirLinks) {
    test::TestApp t(test::TestApp::MainMenu);
    ASSERT_TRUE(t.app.Click("privacyPolicyButton").ok());
    ASSERT_TRUE(t.app.Click("SendEmail").ok());
    // The list is compared whole and in the order of the presses, so an extra or repeated opening
    // fails too. In the mail link the spaces of the subject and body appear as %20 and the final
    // exclamation mark as %21.
    EXPECT_EQ(t.urls.opened,
              (std::vector<std::string>{
                  "privacy-policy.html",
                  "mailto:support@mafia-gm.example.org?subject=Bug%20Report&body=enter%20bug%"
                  "20report%20here.%20Please%20be%20as%20descriptive%20as%20possible.%20Thanks%"
                  "21"}));
}

TEST(Links, EscapingAUrlLeavesOnlyWhatIsSafeInALink) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Text outside ASCII is escaped byte by byte, so the ë, two bytes in UTF-8, becomes %C3%AB.
    // Small codes keep two digits: a tab is %09, not %9. The last full row holds what must pass
    // unchanged, with both ends of the digit and letter ranges.
    const std::vector<Case> cases = {
        {"Bug Report", "Bug%20Report"},
        {"a+b", "a%2Bb"},
        {"@&;:<>=?", "%40%26%3B%3A%3C%3E%3D%3F"},
        {"\"'/\\!#%", "%22%27%2F%5C%21%23%25"},
        {"$,{}|^[]`", "%24%2C%7B%7D%7C%5E%5B%5D%60"},
        {"tab\there\nnew", "tab%09here%0Anew"},
        {"\x7F", "%7F"},
        {"Zoë", "Zo%C3%AB"},
        {"ok-_.~*()09AZaz", "ok-_.~*()09AZaz"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sendEmailButton::MyEscapeURL(c.text), c.escaped) << c.text;
        // A plus sign means a space only in form data; in a mail link it is read as a plus. Spaces
        // must therefore come out as %20, and a real plus as %2B.
        EXPECT_EQ(sendEmailButton::MyEscapeURL(c.text).find('+'), std::string::npos);
    }
}

// ---------------------------------------------------------------------------------------------
// The volume warning and the animated panels.

TEST(VolumeWarning, ComesFirstAndLoadsTheMainScreenAfterItsShrink) {
    InMemoryServices services;
    ScriptedRandom random;
    App app(services.For(random), App::kVolumeWarningScreen);
    EXPECT_EQ(app.targetFrameRate, 60);
    EXPECT_FALSE(app.onMainScreen());
    // The whole dump is compared, so this also shows that the loading sign is not there before the
    // button is pressed.
    EXPECT_EQ(DumpShown(app.scene()),
              (std::vector<std::string>{
                  "volumeWarning", "volumeWarningTitle: Sound on",
                  "volumeWarningText: The game master speaks aloud all night long. Turn the "
                  "volume up and lay the phone where the whole table can hear it.",
                  "volumeWarningButton"}));

    ASSERT_TRUE(app.Click("volumeWarningButton").ok());
    EXPECT_TRUE(Shown(app, "loading")) << "at once";
    EXPECT_TRUE(Shown(app, "volumeWarning"));
    // The two steps bracket the moment of the change: after 0.45 s the warning screen is still up,
    // and after 0.55 s the main screen has replaced it.
    app.Advance(0.45);
    EXPECT_FALSE(app.onMainScreen());
    app.Advance(0.1);
    ASSERT_TRUE(app.onMainScreen());
    EXPECT_TRUE(Shown(app, "MainMenu"));
    EXPECT_EQ(app.targetFrameRate, 60) << "the rate holds for the rest of the run";
}

TEST(AnimatedPanels, ThePopUpShrinksForItsTimeAndGrowsAfreshEachTime) {
    test::TestApp t;
    SceneObject& popUp = t.Get<SceneObject>("popUpMenu");
    ASSERT_TRUE(popUp.tween.has_value());
    EXPECT_EQ(popUp.tween->fromX, 0.0f);
    EXPECT_EQ(popUp.tween->fromY, 0.0f);
    EXPECT_EQ(popUp.tween->time, 0.5f);
    EXPECT_EQ(popUp.tween->delay, 0.0f);
    // The second round catches state left from the first, such as a shrinking flag that was never
    // reset or time already used up, which would hide the panel too early.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // No numbers have been typed, so this press brings the pop-up instead of the names menu.
        ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
        ASSERT_TRUE(popUp.IsShown());
        EXPECT_FALSE(popUp.tween->shrinking) << "a panel shown again grows in, it does not shrink";
        ASSERT_TRUE(t.app.Click("popUpClose").ok());
        EXPECT_TRUE(popUp.tween->shrinking);
        ASSERT_TRUE(t.app.Click("popUpClose").ok()) << "still shown while it shrinks";
        t.app.Advance(0.45);
        EXPECT_TRUE(popUp.IsShown());
        t.app.Advance(0.1);
        EXPECT_FALSE(popUp.IsShown());
    }
}

// A closed panel is hidden on the tick its shrink's delay and time have run, counted from the
// tick after the close.
struct ShrinkCase : test::NamedCase {
    test::TestApp::Opening opening;
    const char* open;  // the press that shows it; none when the screen opens with it
    const char* close;
    const char* panel;
    // A pointer to member names which of the main screen's tweens the case means. The table is
    // filled before any screen exists, so it cannot point at the tween itself.
    std::unique_ptr<PopOutTween> MainScreen::*tween;
    float delay;
    float time;
};

class ShrinkTickTest : public ::testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkTickTest, TheClosedPanelIsHiddenOnTheTickItsShrinkEnds) {
    const ShrinkCase& c = GetParam();
    test::TestApp t(c.opening);
    if (c.open != nullptr) {
        ASSERT_TRUE(t.app.Click(c.open).ok());
    }
    // The member pointer yields the unique_ptr, and the outer star yields the tween it owns. The
    // delay and time are set after the panel has opened and before it is closed, so they govern
    // the shrink that is being measured.
    PopOutTween& tween = *(t.main().*c.tween);
    tween.delay = c.delay;
    tween.time = c.time;
    const SceneObject& panel = *t.app.scene().Find(c.panel);
    ASSERT_TRUE(panel.IsShown());
    ASSERT_TRUE(t.app.Click(c.close).ok());

    // At 60 ticks a second, a delay of 0.25 s and a time of 0.5 s give 45 ticks. Rounding matters
    // because a float product may fall just under the whole number, and a plain cast would then
    // lose a tick. The further 60 ticks below leave room for a late panel to be seen as late.
    const int due = static_cast<int>(std::lround((c.delay + c.time) * 60.0));
    EXPECT_EQ(test::TicksUntil(
                  t.app, [&] { return !panel.IsShown(); }, due + 60),
              due);
}

// The expected counts are 30, 45, 30 and 90 ticks. The two pop-up cases differ only in the delay,
// which shows that it is added to the time, and the last case uses values unlike the usual 0.5 s.
INSTANTIATE_TEST_SUITE_P(Panels, ShrinkTickTest,
                         ::testing::Values(ShrinkCase{{"PopUp"},
                                                      test::TestApp::ClassicSetUp,
                                                      "StartGameClassicButton",
                                                      "popUpClose",
                                                      "popUpMenu",
                                                      &MainScreen::popUpTween,
                                                      0.0f,
                                                      0.5f},
                                           ShrinkCase{{"PopUpAfterADelay"},
                                                      test::TestApp::ClassicSetUp,
                                                      "StartGameClassicButton",
                                                      "popUpClose",
                                                      "popUpMenu",
                                                      &MainScreen::popUpTween,
                                                      0.25f,
                                                      0.5f},
                                           ShrinkCase{{"Notice"},
                                                      test::TestApp::MainMenu,
                                                      nullptr,
                                                      "GameUpdatesMenuClose",
                                                      "gameUpdatesMenu",
                                                      &MainScreen::gameUpdatesTween,
                                                      0.0f,
                                                      0.5f},
                                           ShrinkCase{{"SettingsWithALongDelayAndTime"},
                                                      test::TestApp::MainMenu,
                                                      "settingsButton",
                                                      "settingsMenuBack",
                                                      "settingsMenu",
                                                      &MainScreen::settingsTween,
                                                      0.5f,
                                                      1.0f}),
                         test::CaseName());

TEST(AnimatedPanels, MenuButtonsUnfoldOneAfterAnotherAndTheTitleGrows) {
    test::TestApp t(test::TestApp::MainMenu);
    const char* const buttons[] = {"playButtonPressed", "settingsButton", "howToPlayButton",
                                   "privacyPolicyButton", "SendEmail"};
    // The delays run 0, 0.1, 0.2, 0.3 and 0.4 s while each unfolding takes 0.2 s, so neighbours
    // overlap and the last button is done after 0.6 s. Starting from width 0 and full height, the
    // buttons open sideways. The running sum gathers rounding errors, hence the float comparison
    // for the delay.
    float delay = 0.0f;
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        const SceneObject& button = *t.app.scene().Find(name);
        ASSERT_TRUE(button.tween.has_value());
        EXPECT_EQ(button.tween->fromX, 0.0f);
        EXPECT_EQ(button.tween->fromY, 1.0f);
        EXPECT_FLOAT_EQ(button.tween->delay, delay);
        EXPECT_FLOAT_EQ(button.tween->time, 0.2f);
        EXPECT_EQ(EasingName(button.tween->grow), "OutSine");
        delay += 0.1f;
    }
    const SceneObject& title = *t.app.scene().Find("mainTitle");
    ASSERT_TRUE(title.tween.has_value());
    EXPECT_EQ(title.tween->fromY, 0.0f);
    EXPECT_FLOAT_EQ(title.tween->time, 0.5f);
}

TEST(AppManager, MakesOneAdvertFrontForTheWholeRun) {
    test::TestApp t(test::TestApp::MainMenu);
    EXPECT_TRUE(t.adverts.calls.empty()) << "no screen asks for adverts";
    // The first call to Instance makes the front, and this is what sends the init and show
    // requests; the list was still empty on the line before.
    AdsManager& ads = t.app.appManager.Instance();
    EXPECT_EQ(t.adverts.calls,
              (std::vector<std::string>{"advert: init mafia-gm test", "advert: show"}));
    OpenClassicSetUp(t.app);
    t.app.ReloadCurrentScreen();
    t.app.Advance(0.1);
    // Equal addresses show that the same object survived a game set-up and a reload of the screen.
    // The count of 2 below shows that the service was not started a second time either.
    EXPECT_EQ(&t.app.appManager.Instance(), &ads);
    EXPECT_EQ(t.adverts.calls.size(), 2u);
}

}  // namespace
}  // namespace mafia
