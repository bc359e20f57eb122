/*
 * These tests check what a player sees: the nine layers of a portrait, the panels of the game
 * screen, the pop-up, pause and quit, and the text dump of the scene. Most of them build a
 * TestApp, drive it by typing, clicking and advancing time, and then read panel fields or the
 * lines DumpShown returns. Others write straight into GameData or hand a panel value to UIManager,
 * to reach states that input alone would not give. GameScreenTest starts from a classic game of
 * four named players, so its tests begin at the first role hand-over. Steps within a test depend
 * on each other, since a hidden control refuses a click and some changes show only once time has
 * moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Frame.h"
#include "Looks.h"
#include "TestApp.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/HandOver.h"
#include "presentation/RoleReveal.h"
#include "presentation/UIManager.h"
#include "presentation/playerPortrait.h"
#include "screens/SceneDump.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

using test::kFrame;

// ---------------------------------------------------------------------------------------------
// Portraits.

const Color kSkin{0.9f, 0.7f, 0.6f, 1.0f};
// Each of the four colours differs from the other three, so a layer tinted with the wrong one
// fails the comparison.
const Color kHair{0.2f, 0.1f, 0.05f, 1.0f};
const Color kClothes{0.1f, 0.4f, 0.8f, 1.0f};
const Color kBackdrop{0.95f, 0.9f, 0.5f, 1.0f};

// The order is that of the array test::Layers returns, so an enumerator doubles as an index:
// HairBack is 0, Face is 6 and Background is 8. Reordering either side alone makes the expected
// lists below point at the wrong layers.
enum Layer { HairBack, Eyes, Nose, Mouth, EyeBrows, HairFront, Face, Body, Background };

using test::Layers;

// Returns the indices of the layers whose picture or colour differ, in rising order because the
// loop runs upwards. Expected lists must therefore follow the order of Layer: a change of skin
// gives {Eyes, Nose, Mouth, Face}, which is {1, 2, 3, 6}.
std::vector<int> Differing(const playerPortrait& a, const playerPortrait& b) {
    const auto la = Layers(a);
    const auto lb = Layers(b);
    std::vector<int> out;
    for (std::size_t i = 0; i < la.size(); ++i) {
        if (!(la[i] == lb[i])) out.push_back(static_cast<int>(i));
    }
    return out;
}

// Fixes everything but the skin, so two portraits drawn through here can differ only by the skin
// colour passed in.
void Draw(playerPortrait& p, Color skin) {
    p.updateCharacter("hb", "e", "n", "m", "eb", "hf", skin, kHair, kClothes, kBackdrop);
}

TEST(PortraitTest, EachArgumentLandsOnItsLayer) {
    playerPortrait p("p");
    Draw(p, kSkin);
    // Six pictures come from the arguments, while face, body and background have fixed names and
    // take only a colour. One skin colour serves four layers (eyes, nose, mouth, face) and one
    // hair colour serves three (both hair layers and the brows).
    const std::array<PortraitLayer, 9> expected = {{
        {"hb", kHair},
        {"e", kSkin},
        {"n", kSkin},
        {"m", kSkin},
        {"eb", kHair},
        {"hf", kHair},
        {"face", kSkin},
        {"body", kClothes},
        {"background", kBackdrop},
    }};
    const auto got = Layers(p);
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("layer " + std::to_string(i));
        EXPECT_EQ(got[i].picture, expected[i].picture);
        EXPECT_TRUE(got[i].color == expected[i].color);
    }
}

TEST(PortraitTest, SkinColourAloneChangesFaceNoseEyesAndMouth) {
    playerPortrait a("a");
    playerPortrait b("b");
    Draw(a, kSkin);
    Draw(b, Color{0.4f, 0.25f, 0.15f, 1.0f});
    EXPECT_EQ(Differing(a, b), (std::vector<int>{Eyes, Nose, Mouth, Face}));
}

TEST(PortraitTest, SecondDrawingReplacesTheFirstEntirely) {
    playerPortrait twice("twice");
    // Each picture and colour here differs from what Draw passes next, so a layer the second call
    // failed to overwrite would differ from the portrait drawn only once.
    twice.updateCharacter("hb1", "e1", "n1", "m1", "eb1", "hf1", Color{0.1f, 0.1f, 0.1f, 1.0f},
                          Color{0.2f, 0.2f, 0.2f, 1.0f}, Color{0.3f, 0.3f, 0.3f, 1.0f},
                          Color{0.4f, 0.4f, 0.4f, 1.0f});
    Draw(twice, kSkin);
    playerPortrait once("once");
    Draw(once, kSkin);
    EXPECT_TRUE(Differing(twice, once).empty());
}

class ShowPlayerTest : public ::testing::Test {
protected:
    // Player 1 ends up as a copy of player 0. A test can then change one field of player 1 and put
    // down to that field whatever differs between the two portraits.
    void SetUp() override {
        data.InitPlayers(2);
        GameData::PlayerClass& p = data.players[0];
        // A different index in every field, so a mixed-up table shows.
        p.eyes = 1;
        p.nose = 2;
        p.mouth = 3;
        p.brows = 4;
        p.hair = 5;
        p.skinColor = 1;
        p.hairColor = 2;
        p.bodyColor = 3;
        p.backgroundColor = 4;
        data.players[1] = p;
    }
    // Must stay above data: members are constructed in declaration order, and data's initialiser
    // takes random. It is also destroyed after data.
    ScriptedRandom random;
    GameData data{random};
};

TEST_F(ShowPlayerTest, DrawsEveryLayerFromThePlayersLook) {
    playerPortrait p("p");
    p.ShowPlayer(data, 0);
    // A single hair index, 5, picks from two tables, one for the back and one for the front, so
    // the two pictures belong to the same style.
    EXPECT_EQ(p.hairBack.picture, data.characterHairBack[5]);
    EXPECT_EQ(p.hairFront.picture, data.characterHairFront[5]);
    EXPECT_EQ(p.eyes.picture, data.characterEyes[1]);
    EXPECT_EQ(p.nose.picture, data.characterNoses[2]);
    EXPECT_EQ(p.mouth.picture, data.characterMouths[3]);
    EXPECT_EQ(p.eyeBrows.picture, data.characterBrows[4]);
    EXPECT_EQ(p.face.picture, "face");
    EXPECT_EQ(p.body.picture, "body");
    EXPECT_EQ(p.background.picture, "background");
    EXPECT_TRUE(p.face.color == data.characterSkinColors[1]);
    EXPECT_TRUE(p.hairFront.color == data.characterHairColors[2]);
    EXPECT_TRUE(p.body.color == data.characterBodyColors[3]);
    EXPECT_TRUE(p.background.color == data.characterBackgroundColors[4]);
}

TEST_F(ShowPlayerTest, SameHairInAnotherColourKeepsBothHairPictures) {
    data.players[1].hairColor = 6;
    playerPortrait first("first");
    playerPortrait second("second");
    first.ShowPlayer(data, 0);
    second.ShowPlayer(data, 1);
    // The hair colour goes from 2 to 6 while the hair index stays 5. The three layers tinted with
    // it differ by colour alone, which the picture comparisons below confirm for the hair.
    EXPECT_EQ(Differing(first, second), (std::vector<int>{HairBack, EyeBrows, HairFront}));
    EXPECT_EQ(second.hairBack.picture, first.hairBack.picture);
    EXPECT_EQ(second.hairFront.picture, first.hairFront.picture);
    EXPECT_TRUE(second.hairFront.color == data.characterHairColors[6]);
}

// ---------------------------------------------------------------------------------------------
// The game screen through the app.

void StartClassicGame(test::TestApp& t, const std::vector<std::string>& names) {
    // Follows the order a person would: the counts, the start button, one name per field, then the
    // confirmation. The number typed is names.size(), so the indices used for the name fields
    // match the player count. A failed ASSERT returns from this helper only, not from the test
    // that called it, which goes on and fails at its own checks.
    ASSERT_TRUE(t.app.Type("playerNumberInput", std::to_string(names.size())).ok());
    ASSERT_TRUE(t.app.Type("mafiaNumberInput", "1").ok());
    ASSERT_TRUE(t.app.Type("timeNumberInput", "3").ok());
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(
            t.app.Type("playerNamesList[" + std::to_string(i) + "].playerName", names[i]).ok());
    }
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    t.app.Advance(0.1);
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether `run` appears in `lines` as consecutive lines.
bool ContainsRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
    // A match also proves that nothing else was dumped between the lines of the run, and that they
    // came in that order. An empty run is found in any dump that has at least one line.
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

class GameScreenTest : public ::testing::Test {
protected:
    // Leaves the game at the hand-over to Ann: the first press of roleBottomButton shows her role
    // and the second passes the phone to Bob.
    void SetUp() override { StartClassicGame(t, {"Ann", "Bob", "Cat", "Dan"}); }
    std::vector<std::string> Dump() { return DumpShown(t.app.scene()); }
    test::TestApp t;
};

// The state of the three objects that resetGameUIs must leave as it found them, whether shown or
// hidden.
struct Others {
    bool popUp;
    bool pause;
    bool gameScreen;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Others. Without it a failing case is printed as raw bytes.
void PrintTo(const Others& o, std::ostream* os) {
    *os << "popUp " << o.popUp << ", pause " << o.pause << ", game screen " << o.gameScreen;
}

// Takes WithParamInterface rather than TestWithParam because GameScreenTest already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class ResetGameUIsTest : public GameScreenTest, public ::testing::WithParamInterface<Others> {};

TEST_P(ResetGameUIsTest, HidesTheFivePanelsAndNothingElse) {
    const Others& o = GetParam();
    const GamePanelView& u = t.ui().panels();
    const Panel* const five[] = {u.roleObject, u.countdownObject, u.chooseObject, u.deathObject,
                                 u.trialObject};
    // All five panels are switched on at once, which normal play does not do, so hiding only the
    // current panel would not pass.
    for (const Panel* p : five) t.Get<Panel>(p->name).SetActive(true);
    t.Get<Panel>("popUpMenu").SetActive(o.popUp);
    t.Get<Panel>("pauseScreenObject").SetActive(o.pause);
    t.Get<Panel>("gameScreenObject").SetActive(o.gameScreen);

    t.ui().resetGameUIs();
    for (const Panel* p : five) EXPECT_FALSE(p->active) << p->name;
    EXPECT_EQ(u.popUpMenu->active, o.popUp);
    EXPECT_EQ(u.pauseScreenObject->active, o.pause);
    EXPECT_EQ(u.gameScreenObject->active, o.gameScreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResetGameUIsTest,
                         ::testing::Values(Others{true, true, true}, Others{false, false, false},
                                           Others{true, false, true}));

// Every hand-over (the reveal, the vote, the sentence) goes through one sentence, and its
// parts come with it as data.
TEST(HandOverTest, TheNameComesWithTheSentence) {
    Label label("label");
    ShowHandOver(label, "Mr. X");
    EXPECT_EQ(label.text, "Pass the phone to Mr. X.");
    // The three parts joined must give the shown text: "Pass the phone to ", "Mr. X" and ".". The
    // full stop inside the name must stay in passTo, so the sentence cannot be split at its first
    // full stop.
    EXPECT_EQ(label.passLead + label.passTo + label.passEnd, label.text);
    EXPECT_EQ(label.passTo, "Mr. X");
    EXPECT_EQ(PassThePhoneTo("Mr. X"), label.text);
}

TEST(RevealedRoleTest, TheRoleComesWithTheReveal) {
    Label label("label");
    // A label that was never given a role yields an empty optional, which is how a reader tells
    // plain text from a reveal.
    EXPECT_FALSE(RevealedRoleOn(label));

    ShowRevealedRole(label, "You are a ", "Framer.", Side::Mafia, "\n\nFaction: Mafia.");
    EXPECT_EQ(label.text, "You are a Framer.\n\nFaction: Mafia.");
    std::optional<RevealedRoleParts> parts = RevealedRoleOn(label);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->lead, "You are a ");
    EXPECT_EQ(parts->role, "Framer.");
    EXPECT_EQ(parts->rest, "\n\nFaction: Mafia.");
    EXPECT_EQ(parts->side, "mafia");

    // Lead and rest may both be empty, and then the role is the whole text. The label is the one
    // used above, so the side must change with it from "mafia" to "independent".
    ShowRevealedRole(label, "", "Lover", Side::Independent, "");
    parts = RevealedRoleOn(label);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->lead + parts->role + parts->rest, "Lover");
    EXPECT_EQ(parts->side, "independent");
}

// A panel shown says all of itself: whatever its value leaves out goes, so nothing of the
// screen before stays behind, the name of a hand-over and a revealed role least of all.
TEST_F(GameScreenTest, APanelShownClearsWhatItsValueLeavesOut) {
    UIManager& ui = t.ui();
    const GamePanelView& u = ui.panels();

    // Each kind of panel is shown first with its optional parts and then without them. Fields that
    // a designated initialiser omits take their defaults, so the second Show must actively clear
    // the text, buttons, list or portrait that the first one set.
    ui.Show(RolePanel{.title = "Roles", .text = HandOverTo("Ann"), .button = "Show Role"});
    EXPECT_EQ(u.roleText->passTo, "Ann");
    ui.Show(RolePanel{.title = "Roles",
                      .text = RevealedRole("You are a ", "Framer.", Side::Mafia, ""),
                      .button = "Next",
                      .gameOver = true});
    EXPECT_EQ(u.roleText->passTo, "") << "the reveal kept the hand-over's name";
    EXPECT_TRUE(RevealedRoleOn(*u.roleText));
    EXPECT_TRUE(u.playAgainButton->IsShown());
    ui.Show(RolePanel{.title = "Roles", .button = "Next"});
    EXPECT_EQ(u.roleText->text, "");
    EXPECT_FALSE(RevealedRoleOn(*u.roleText)) << "an empty text kept the role";
    EXPECT_FALSE(u.playAgainButton->IsShown());
    EXPECT_FALSE(u.whatHappenedButton->IsShown());

    ui.Show(ChoicePanel{.title = "Trial",
                        .text = HandOverTo("Bob"),
                        .list = t.gameManager().ChoiceEntries(-1, Role::None, true),
                        .button = "Vote"});
    EXPECT_FALSE(u.roleObject->IsShown()) << "two panels at once";
    EXPECT_TRUE(u.chooseVoteDropdown->IsShown());
    // Five entries are the four living players and the "None" entry that the last argument asks
    // for; -1 leaves no player out.
    EXPECT_EQ(u.chooseVoteDropdownContent->children.size(), 5u);
    ui.Show(ChoicePanel{.title = "Night"});
    EXPECT_EQ(u.chooseText->text, "");
    EXPECT_EQ(u.chooseText->passTo, "");
    EXPECT_FALSE(u.chooseVoteDropdown->IsShown());
    EXPECT_TRUE(u.chooseVoteDropdownContent->children.empty()) << "the old list stayed";
    EXPECT_FALSE(u.chooseBottomButton->IsShown());
    EXPECT_EQ(u.chooseBottomButtonText->text, "");

    ui.Show(CountdownPanel{.title = "Day",
                           .timer = "1:00",
                           .topButton = "Shoot (Sheriff Only)",
                           .bottomButton = "End Early"});
    EXPECT_TRUE(u.countdownTopButton->IsShown());
    ui.Show(CountdownPanel{.title = "Defense", .bottomButton = "End Early"});
    EXPECT_FALSE(u.countdownTopButton->IsShown());
    EXPECT_EQ(u.countdownTimer->text, "");

    // The portrait is a player index, so 0 means Ann and must not be taken for "no portrait".
    // Leaving the field out, as the next Show does, is what hides it.
    ui.Show(DeathPanel{.title = "Morning", .text = "Ann died.", .portrait = 0, .button = "Next"});
    EXPECT_TRUE(u.deathPlayerPortrait->IsShown());
    EXPECT_EQ(u.deathPlayerPortrait->playerName, "Ann");
    ui.Show(DeathPanel{.title = "Morning", .text = "Everybody survived.", .button = "Next"});
    EXPECT_FALSE(u.deathPlayerPortrait->IsShown());

    ui.Show(TrialPanel{.title = "Trial",
                       .text = HandOverTo("Cat"),
                       .accused = 1,
                       .topButton = "Innocent",
                       .bottomButton = "Guilty"});
    EXPECT_EQ(u.trialPlayerPortrait->playerName, "Bob");
    ui.Show(TrialPanel{.title = "Trial",
                       .text = PlainText("Dan, vote now:"),
                       .accused = 1,
                       .bottomButton = "Next"});
    EXPECT_EQ(u.trialText->passTo, "");
    EXPECT_FALSE(u.trialTopButton->IsShown());
    EXPECT_EQ(u.trialTopButtonText->text, "");
    for (const Panel* p : {u.roleObject, u.countdownObject, u.chooseObject, u.deathObject}) {
        EXPECT_FALSE(p->IsShown()) << p->name;
    }
}

// The randomizer night shows its panel again a frame after a role's list opens, to put its
// title back: a pick made in between must stand. Another list is made afresh, first entry on.
TEST_F(GameScreenTest, TheSameListShownAgainKeepsThePickAndAnotherStartsAfresh) {
    UIManager& ui = t.ui();
    // Without a "None" entry an entry's position equals the player's index: picking entry 2 gives
    // player 2. With "None" in front, the first entry stands for -1 and the players move down by
    // one.
    const std::vector<ChoiceEntry> everybody = t.gameManager().ChoiceEntries(-1, Role::None, false);
    ui.Show(ChoicePanel{.title = "Mafia", .list = everybody, .button = "Kill"});
    ASSERT_TRUE(t.app.Pick(2).ok());

    ui.Show(ChoicePanel{.title = "Night", .list = everybody, .button = "Kill"});
    EXPECT_EQ(ui.panels().chooseTitle->text, "Night");
    EXPECT_EQ(ui.TakeChoice(), 2) << "showing the same list again undid the pick";
    // Taking the choice also closes the list, so a caller gets the pick and the clean-up in one
    // call.
    EXPECT_FALSE(ui.panels().chooseVoteDropdown->IsShown());

    ui.Show(ChoicePanel{.title = "Mafia", .list = everybody, .button = "Kill"});
    ASSERT_TRUE(t.app.Pick(3).ok());
    ui.Show(ChoicePanel{.title = "Doctor",
                        .list = t.gameManager().ChoiceEntries(1, Role::None, true),
                        .button = "Save"});
    // Leaving out player 1 and adding "None" gives 4 - 1 + 1 = 4 entries. The first of them,
    // "None", starts switched on, hence the -1 below rather than the 3 picked before.
    EXPECT_EQ(ui.panels().chooseVoteDropdownContent->children.size(), 4u);
    EXPECT_EQ(ui.TakeChoice(), -1) << "another list kept the last one's pick";
}

TEST(PopUpTest, ShowsTheLatestMessageUntilClosed) {
    test::TestApp t;
    // The set-up opens filled in: its player count is emptied to be refused.
    ASSERT_TRUE(t.app.Type("playerNumberInput", "").ok());
    // The press itself succeeds; the refusal shows only as the pop-up, and the game does not
    // start.
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    std::vector<std::string> dump = DumpShown(t.app.scene());
    EXPECT_TRUE(ContainsRun(
        dump, {"popUpMenu", "popUpText: Please enter the number of players before pressing next.",
               "popUpClose"}));

    t.ui().PopUp("Second\nmessage");
    // The label keeps the real line break. Only the dump writes it as a backslash and an n, so
    // that one object stays on one line.
    EXPECT_EQ(t.ui().panels().popUpText->text, "Second\nmessage");
    dump = DumpShown(t.app.scene());
    EXPECT_TRUE(Contains(dump, "popUpText: Second\\nmessage"));
    EXPECT_FALSE(Contains(dump,
                          "popUpText: Please enter the number of players before pressing "
                          "next."));

    // It shrinks away for half a second before it is gone.
    ASSERT_TRUE(t.app.Click("popUpClose").ok());
    EXPECT_TRUE(t.ui().panels().popUpMenu->IsShown());
    ASSERT_TRUE(t.ui().panels().popUpMenu->tween.has_value());
    EXPECT_TRUE(t.ui().panels().popUpMenu->tween->shrinking);
    // The two steps fall on either side of the half second: at 0.45 the menu is still shown and at
    // 0.55 it is inactive. The tween object outlives the closing, with its shrinking flag cleared.
    t.app.Advance(0.45);
    EXPECT_TRUE(t.ui().panels().popUpMenu->IsShown());
    t.app.Advance(0.1);
    EXPECT_FALSE(t.ui().panels().popUpMenu->active);
    EXPECT_FALSE(t.ui().panels().popUpMenu->tween->shrinking);
    dump = DumpShown(t.app.scene());
    EXPECT_FALSE(Contains(dump, "popUpMenu"));
    EXPECT_FALSE(Contains(dump, "popUpText: Second\\nmessage"));
    EXPECT_FALSE(t.app.Click("popUpClose").ok()) << "a hidden close button took a press";

    t.ui().PopUp("Third");
    EXPECT_TRUE(t.ui().panels().popUpMenu->IsShown());
    EXPECT_TRUE(Contains(DumpShown(t.app.scene()), "popUpText: Third"));
}

TEST_F(GameScreenTest, PauseCoversTheGameAndResumeReturnsToTheSamePanel) {
    ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
    // Taken after Ann's role is revealed, so the comparison at the end shows that pausing, waiting
    // half a second and resuming changed no dumped line: same panel, same text, same button.
    const std::vector<std::string> before = Dump();
    ASSERT_TRUE(Contains(before, "roleBottomButtonText: Next"));

    ASSERT_TRUE(t.app.Click("PauseButton").ok());
    EXPECT_TRUE(t.gameData().clock.paused);
    EXPECT_TRUE(t.ui().panels().pauseScreenObject->IsShown());
    EXPECT_FALSE(t.ui().panels().gameScreenObject->active);
    const std::vector<std::string> paused = Dump();
    EXPECT_TRUE(ContainsRun(paused, {"GameMenu", "pauseScreenObject", "pauseTitle: Paused",
                                     "pauseHint: The timers stand still until you resume.",
                                     "UnPause", "pauseMenuQuit"}));
    EXPECT_FALSE(Contains(paused, "roleObject"));
    EXPECT_FALSE(t.app.Click("roleBottomButton").ok()) << "the game took a press while paused";
    t.app.Advance(0.5);

    ASSERT_TRUE(t.app.Click("UnPause").ok());
    EXPECT_FALSE(t.gameData().clock.paused);
    EXPECT_FALSE(t.ui().panels().pauseScreenObject->active);
    EXPECT_EQ(Dump(), before);
}

TEST_F(GameScreenTest, QuitBuildsTheMainScreenAfresh) {
    // These fields are moved off their starting values by hand, so that the checks after the quit
    // can tell a fresh game from one merely hidden.
    t.gameData().roundNumber = 2;
    t.gameData().lastKilled = 3;
    t.gameData().deathReport.dead = {3};
    t.gameData().sheriffHasShot = true;
    ASSERT_TRUE(t.app.Click("PauseButton").ok());
    ASSERT_TRUE(t.gameData().clock.paused);
    ASSERT_TRUE(t.app.Click("pauseMenuQuit").ok());

    // The data is fetched again after the quit instead of being kept from before it. No time is
    // advanced between the press and these checks, so the tick counter must read 0 and the loop of
    // states must be empty.
    const GameData& d = t.gameData();
    EXPECT_TRUE(d.players.empty());
    EXPECT_EQ(d.playerNumber, 0);
    EXPECT_EQ(d.roundNumber, 0);
    EXPECT_FALSE(d.clock.paused);
    EXPECT_EQ(d.lastKilled, -1);
    EXPECT_TRUE(d.deathReport.dead.empty());
    EXPECT_FALSE(d.sheriffHasShot);
    EXPECT_EQ(d.cTime, 0.0);
    EXPECT_EQ(d.DisscussionTime, 300.0);
    EXPECT_TRUE(d.showFullRolesAtDeath);
    EXPECT_EQ(t.main().frameLoop.ticks(), 0);
    EXPECT_EQ(t.gameManager().currentStateID, 0);
    EXPECT_TRUE(t.gameManager().gameLoop.empty());
    EXPECT_EQ(t.gameManager().LiveState(RoundScripts::RoleState), nullptr);

    // Back on the main menu of a fresh screen, as after the app's start.
    EXPECT_TRUE(t.menus().MainMenu->IsShown());
    EXPECT_FALSE(t.menus().SetUpOf(content::GameMode::Classic).menu->IsShown());
    EXPECT_FALSE(t.menus().GameMenu->active);
    EXPECT_TRUE(t.menus().SetUpOf(content::GameMode::Classic).fields[0]->text.empty());
    EXPECT_TRUE(t.menus().playerNamesList->children.empty());
    // A second app opened at the main menu serves as the yardstick: the two dumps must match line
    // for line, which also covers menus not checked by name above.
    test::TestApp fresh(test::TestApp::MainMenu);
    // This run has written its app record already, so the notice does not come again.
    fresh.app.Click("GameUpdatesMenuClose");
    // Gives a notice that was just closed time to leave the screen before the dump is taken.
    fresh.app.Advance(0.6);
    EXPECT_EQ(DumpShown(t.app.scene()), DumpShown(fresh.app.scene()));

    // The old game's reveal is gone with its screen.
    const std::size_t logged = t.log.lines.size();
    t.app.Advance(0.1);
    EXPECT_EQ(t.log.lines.size(), logged);
}

// ---------------------------------------------------------------------------------------------
// The scene dump.

TEST(SceneDumpTest, SetUpMenuShowsInputsAndTogglesButNotHiddenMenus) {
    test::TestApp t;
    ASSERT_TRUE(t.app.Type("playerNumberInput", "6").ok());
    // The set-up opens filled in; these two are emptied, to be dumped as empty fields.
    ASSERT_TRUE(t.app.Type("mafiaNumberInput", "").ok());
    ASSERT_TRUE(t.app.Type("timeNumberInput", "").ok());
    ASSERT_TRUE(t.app.SetToggle("doctorToggle", true).ok());
    const std::vector<std::string> dump = DumpShown(t.app.scene());
    EXPECT_TRUE(ContainsRun(dump, {"ClassicGameSetupMenu",
                                   "classicTitle: Classic game",
                                   "playerNumberInput: 6",
                                   "mafiaNumberInput:",
                                   "timeNumberInput:",
                                   "classicTownHeading: Town",
                                   "classicTownRoles",
                                   "doctorToggle: on",
                                   "detectiveToggle: off",
                                   "sheriffToggle: off",
                                   "mayorToggle: off",
                                   "lookoutToggle: off",
                                   "vigilanteToggle: off",
                                   "classicMafiaHeading: Mafia",
                                   "classicMafiaRoles",
                                   "godfatherToggle: off",
                                   "disablerToggle: off",
                                   "framerToggle: off",
                                   "classicIndependentHeading: Independent",
                                   "classicIndependentRoles",
                                   "loverToggle: off",
                                   "jesterToggle: off",
                                   "serialKillerToggle: off"}));
    EXPECT_TRUE(ContainsRun(dump, {"classicDeathHeading: When a player dies",
                                   "classicShowOnlyFactionInput: off", "StartGameClassicButton"}));
    // Contains compares whole lines, so these names stand for objects that dump as a bare name,
    // and "popUpText:" for a label with empty text.
    for (const char* hidden : {"playerNamesMenu", "GameMenu", "gameScreenObject", "popUpMenu",
                               "popUpText:", "pauseScreenObject"}) {
        EXPECT_FALSE(Contains(dump, hidden)) << hidden;
    }
    for (const std::string& line : dump) {
        // The empty() test comes first because back() on an empty string is undefined. An empty
        // field must dump as "mafiaNumberInput:" with no blank after the colon.
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank in '" << line << "'";
    }
}

struct EscapeCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;
    std::string dumped;
};

// Prints the name instead of the text, so a failing case does not send its raw control bytes to
// the terminal.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class DumpEscapes : public ::testing::TestWithParam<EscapeCase> {};

// A name is dumped on one line that shows on a terminal exactly as written: no byte of it can
// move the cursor, colour the screen, cut the line or turn the text round.
TEST_P(DumpEscapes, EveryControlAndNothingElse) {
    EXPECT_EQ(EscapedForDump(GetParam().text), GetParam().dumped);
}

// The case holding a NUL passes its length, because construction from a plain literal would stop
// at the NUL: 3 letters, the NUL, x and two control bytes make 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, DumpEscapes,
    ::testing::Values(
        EscapeCase{"PlainText", "Ann & <b>Bob</b> 50%", "Ann & <b>Bob</b> 50%"},
        EscapeCase{"EmojiAndScripts", "Zoë 😀👩‍👩‍👧 שרה محمد 七",
                   "Zoë 😀👩‍👩‍👧 שרה محمد 七"},
        EscapeCase{"LineBreakReturnTab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        EscapeCase{"Escape", "\x1b[31mred", "\\e[31mred"},
        EscapeCase{"NulAndOtherC0", std::string("nul\0x\x01\x1f", 7), "nul\\x00x\\x01\\x1F"},
        EscapeCase{"Delete", "del\x7f", "del\\x7F"}, EscapeCase{"Backslash", "a\\nb", "a\\\\nb"},
        EscapeCase{"C1Controls", "\xc2\x85next\xc2\x9b", "\\u{0085}next\\u{009B}"},
        EscapeCase{"DirectionControls", "\u202Eevil\u202C x\u2066y\u2069 \u200Fa\u200E \u061C",
                   "\\u{202E}evil\\u{202C} x\\u{2066}y\\u{2069} \\u{200F}a\\u{200E} \\u{061C}"},
        EscapeCase{"LoneAndBrokenBytes", "\xff\xfe \xe2\x82", "\\xFF\\xFE \\xE2\\x82"},
        EscapeCase{"OverlongSurrogateAndPastTheLast", "\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
                   "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},
        EscapeCase{"LastCharacterAndNoBreakSpace", "\xf4\x8f\xbf\xbf\xc2\xa0",
                   "\xf4\x8f\xbf\xbf\xc2\xa0"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

// The name field drops control characters, but the dump does not lean on that: a name that
// reaches a player by any other road is escaped on every line that shows it, the reveal's
// sentence and the choice list's entries alike.
TEST(SceneDumpTest, NamesWithControlCharactersStayOnTheirLine) {
    test::TestApp t;
    const std::string carriage = "Ann\rBob";
    const std::string colour = "\x1b[2J";
    const std::string nul("Cat\0Dan", 7);
    StartClassicGame(t, {"Ann", "Bob", "Cat", "Dan"});
    const std::vector<std::string> hostile = {carriage, colour, nul, "\u202Eevil"};
    // The game is started with ordinary names and these are written over them in the data, so they
    // never pass through the name field. The length 7 given for the third name keeps the part
    // after its NUL.
    for (std::size_t i = 0; i < hostile.size(); ++i) t.gameData().players[i].name = hostile[i];
    ShowHandOver(t.Get<Label>("roleText"), carriage);
    EXPECT_TRUE(Contains(DumpShown(t.app.scene()), "roleText: Pass the phone to Ann\\rBob."));
    t.ui().resetGameUIs();
    t.Get<SceneObject>("chooseObject").SetActive(true);
    // With no player left out and no "None" entry, entry i is player i. An entry reads as name,
    // bar, job, with a star on the one that is on; these players have no job, so nothing follows
    // the bar.
    t.OfferChoices(-1, Role::None, false);
    const std::vector<std::string> dump = DumpShown(t.app.scene());
    EXPECT_TRUE(ContainsRun(dump, {"entry 0: Ann\\rBob | *", "entry 1: \\e[2J |",
                                   "entry 2: Cat\\x00Dan |", "entry 3: \\u{202E}evil |"}));
    for (const std::string& line : dump) {
        for (char c : line) {
            // The cast matters where char is signed: a UTF-8 byte from 0x80 up would otherwise be
            // negative, compare below 0x20 and be taken for a control byte.
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                << "a control byte in '" << EscapedForDump(line) << "'";
        }
    }
}

TEST_F(GameScreenTest, RoleTextKeepsItsLineBreaksOnOneLine) {
    // Set by hand so that the text does not depend on how the roles were dealt, and before the
    // press, which is what puts the role on the label.
    t.gameData().players[0].role = Role::Mafia;
    ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
    EXPECT_TRUE(ContainsRun(Dump(), {"roleObject", "roleTitle: Roles", "roleOwner: Ann",
                                     "roleText: You are a Member of the Mafia.\\n\\nFaction: "
                                     "Mafia.\\n\\nGoal: kill all civilians.\\n\\nAbilities: Can "
                                     "murder people during the night.",
                                     "roleBottomButton", "roleBottomButtonText: Next"}));
    ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
    EXPECT_TRUE(Contains(Dump(), "roleText: Pass the phone to Bob."));
}

TEST_F(GameScreenTest, ChoiceListEntriesShowNameJobAndTheOneThatIsOn) {
    t.gameData().players[0].job = "Baker";
    t.gameData().players[2].alive = false;
    t.ui().resetGameUIs();
    t.Get<SceneObject>("chooseObject").SetActive(true);
    // Dan is left out by index 3 and Cat because she is dead, so "None", Ann and Bob remain,
    // numbered 0 to 2 without gaps.
    t.OfferChoices(3, Role::None, true);

    const std::vector<std::string> entries = {"entry 0: None | *", "entry 1: Ann | Baker",
                                              "entry 2: Bob |"};
    std::vector<std::string> dump = Dump();
    EXPECT_TRUE(ContainsRun(dump, {"chooseVoteDropdown", "chooseVoteDropdownContent"}));
    EXPECT_TRUE(ContainsRun(dump, entries));
    EXPECT_FALSE(Contains(dump, "entry 3: Cat |"));
    for (const std::string& line : dump) {
        // rfind with position 0 can match only at the start of the line, so this asks whether the
        // line begins with the prefix.
        EXPECT_NE(line.rfind("chooseVoteDropdownContent[", 0), 0u)
            << "an entry's parts were dumped: " << line;
    }

    ASSERT_TRUE(t.app.Pick(1).ok());
    dump = Dump();
    EXPECT_TRUE(ContainsRun(dump, {"entry 0: None |", "entry 1: Ann | Baker *", "entry 2: Bob |"}));

    // Entry 1 maps back to player 0 because "None" takes entry 0. Once the vote has been read and
    // a tick has run, the list is gone from the dump.
    EXPECT_EQ(t.gameManager().PlayerVotedFor(), 0);
    t.app.Tick();
    dump = Dump();
    EXPECT_FALSE(Contains(dump, "chooseVoteDropdown"));
    EXPECT_FALSE(Contains(dump, "entry 0: None |"));
}

}  // namespace
}  // namespace mafia
