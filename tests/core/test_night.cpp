/*
 * Plays nights of the game screen by screen and checks which screens open, what they show, which
 * lines are heard and who is dead by morning. NightTest::Begin deals a known roster and carries
 * the game past the reveal; PlayNight then ticks until a screen opens, shows it to a callback,
 * gives the scripted pick and presses on. The case tables feed parameterized tests that mostly
 * share this driver, while the wait tests count ticks on the clock themselves. A night script has
 * to be live before PlayNight or night() is used, and GameData carries what one night leaves for
 * the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NamedCase.h"
#include "NightFixture.h"
#include "TestApp.h"
#include "content/RoundScripts.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "night/NightScript.h"
#include "night/NightSteps.h"
#include "platform/MemoryServices.h"
#include "platform/RandomSource.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {
namespace {

using Screen = NightScript::nightScreen;
using N = NightScript;
using test::Ids;
using test::kFrame;
using test::Need;
using Clips = std::vector<std::string>;
using test::kBlocked;
using test::kEveryNightRole;
using test::kTextA;
using test::kTextB;
using test::Picks;
using test::Roster;
using test::View;

// Several helpers return a value, where gtest's ASSERT macros cannot be used, so they check their
// steps through Need.
class NightTest : public test::NightFixture {
protected:
    // Deals the roster to players 0.. in order, plays the reveal through, and starts the night
    // with the audio record cleared.
    void Begin(const Roster& r) {
        StartClassic(r.roles.size());
        Deal(r.roles);
        GameData& d = t.gameData();
        // Deaths are set before the reveal is played, whereas `adjust` runs after it. The ids are
        // indexes into `players`, in the order of the roster.
        for (int32_t id : r.dead) d.players[static_cast<std::size_t>(id)].alive = false;
        t.app.Tick();
        t.app.Tick();
        // Two presses for each player dealt, the dead included: a roster of four takes eight.
        for (std::size_t i = 0; i < 2 * r.roles.size(); ++i) {
            Need(t.app.Click("roleBottomButton").ok(), "reveal press");
        }
        t.app.Tick();
        Need(t.gameManager().nightScript.get() != nullptr, "the reveal did not lead to the night");
        // The night script exists by now but has not started, so its first tick already sees what
        // `adjust` changed, such as the round number or the last save.
        if (r.adjust) r.adjust(d);
        // Cleared before the tick that starts the night, so that the record begins with
        // "acTurningNightTime" and tests can compare it whole.
        t.audio.played.clear();
        t.app.Tick();
        Need(night().started, "the night did not start");
    }

    // The next night of the same game, with what the game data remembers.
    void NextNight() {
        // PlayNight leaves the manager finishing the night, so it is stood still before the script
        // is replaced. No death report is played in between: the victims of the last night are
        // still alive, and can be picked again, while the last save, the last block and the spent
        // shot remain in GameData.
        GameManager& gm = t.gameManager();
        gm.StandStill();
        gm.DestroyStateScript(RoundScripts::NightState);
        gm.CreateStateScript(RoundScripts::NightState);
        t.audio.played.clear();
        t.app.Tick();
        Need(night().started, "the next night did not start");
    }

    // The seconds of ticks the night's wait has left on the game's clock.
    double WaitLeft() {
        // Both values are ticks of the game's clock, which stands while the game is paused;
        // PauseTest relies on this to compare the time left before and after a pause.
        return static_cast<double>(night().waitEnd - t.gameData().clock.now()) * kFloatTick;
    }

    // The reference is good only as long as this script lives. NextNight replaces the script, so
    // call this again afterwards instead of keeping the result.
    NightScript& night() {
        NightScript* n = t.gameManager().nightScript.get();
        Need(n != nullptr, "no night is live");
        return *n;
    }

    // Frames of 1/60 s until `done`; false if `seconds` pass first.
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        // `done` is asked before each tick, so a condition that already holds costs no tick, and
        // once more at the end. It must therefore have no side effects. A limit of 12 seconds is
        // 720 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) t.app.Tick();
        return done();
    }

    // Plays the running night to its morning: each screen as it shows (the open-eyes and
    // morning screens included) goes to `onOpen`, gets its pick if the list is shown, and is
    // pressed, after which `afterPress` sees the panel. Returns the screens in order.
    std::vector<Screen> PlayNight(const Picks& picks,
                                  const std::function<void(Screen)>& onOpen = {},
                                  const std::function<void(Screen)>& afterPress = {}) {
        std::vector<Screen> shown;
        auto opened = [&](Screen s) {
            shown.push_back(s);
            // Calling an empty std::function throws, and both callbacks default to empty.
            if (onOpen) onOpen(s);
        };
        // The bound keeps a night that never reaches its morning from looping forever. One round
        // covers a role's choice and the result screen behind it, so the longest night here needs
        // far fewer than twenty.
        for (int guard = 0; guard < 20; ++guard) {
            // `runFirstFrame` turns false once the screen in `roleOn` has opened. Morning is the
            // exception: `roleOn` already names it while the open-eyes screen is up and the wait
            // runs, so this state ends the search too. Twelve seconds outlast the longest wait,
            // the opening one of seven.
            Need(FramesUntil(
                     [&] { return !night().runFirstFrame || night().roleOn == N::morningScreen; },
                     12.0),
                 "no screen opened");
            if (night().roleOn == N::morningScreen) {
                // With the morning still to open, what shows now is the open-eyes screen, so it is
                // reported first. The morning follows after three seconds, within the four
                // allowed.
                if (night().runFirstFrame) {
                    opened(N::openEyesScreen);
                    Need(FramesUntil([&] { return !night().runFirstFrame; }, 4.0), "no morning");
                }
                opened(N::morningScreen);
                return shown;
            }
            // Taken before the answer, because the press moves `roleOn` on and `afterPress` has to
            // be told which screen was pressed.
            Screen s = night().roleOn;
            opened(s);
            Answer(picks, s);
            if (afterPress) afterPress(s);
            // A result screen opens on the very press that chose the player, with no wait, so it
            // is handled here without ticking. A blocked detective or lookout goes past his
            // result, and the loop is not entered.
            while ((night().roleOn == N::detectiveShowRoleScreen ||
                    night().roleOn == N::lookoutShowPeopleScreen) &&
                   !night().runFirstFrame) {
                s = night().roleOn;
                opened(s);
                Press();
                if (afterPress) afterPress(s);
            }
        }
        Need(false, "the night did not end");
        return shown;
    }

    // This is the live record, which grows as the night goes on. Tests that compare before and
    // after take a copy.
    const Clips& Played() const { return t.audio.played; }
};

// ---------------------------------------------------------------------------------------------
// Which screens a night shows.

const std::map<Screen, std::string> kOpenClip = {
    {N::mafiaScreen, "acMafiaOpenEyes"},         {N::disablerScreen, "acDisablerOpenEyes"},
    {N::framerScreen, "acFramerOpenEyes"},       {N::serialKillerScreen, "acSerialKillerOpenEyes"},
    {N::doctorScreen, "acDoctorOpenEyes"},       {N::detectiveChoseScreen, "acDetectiveOpenEyes"},
    {N::vigilanteScreen, "acVigilanteOpenEyes"}, {N::lookoutChoseScreen, "acLookoutOpenEyes"},
    {N::loverScreen, "acLoverOpenEyes"},
};

// `vigilanteHasShot` and `roundNumber` are put into the game data just before the night starts.
// `screens` is the full walk in order, ending in the open-eyes and morning screens.
struct SkipCase : test::NamedCase {
    std::vector<Role> roles;
    Ids dead;
    bool vigilanteHasShot;
    int32_t roundNumber;
    std::vector<Screen> screens;
};

using R = Role;

// The mafia's screen belongs to the team and not to one role. With player 0 dead and the Disabler
// alive it still opens, but with 0, 1 and 2 dead the night starts at the serial killer. The
// vigilante loses his screen by death or by a spent shot, and the lover has his in round zero
// alone.
const SkipCase kSkipCases[] = {
    {"MafiaAndCiviliansOnly",
     {R::Mafia, R::Civilian, R::Civilian, R::Civilian},
     {},
     false,
     0,
     {N::mafiaScreen, N::openEyesScreen, N::morningScreen}},
    {"EveryNightRole",
     kEveryNightRole,
     {},
     false,
     0,
     {N::mafiaScreen, N::disablerScreen, N::framerScreen, N::serialKillerScreen, N::doctorScreen,
      N::detectiveChoseScreen, N::detectiveShowRoleScreen, N::vigilanteScreen,
      N::lookoutChoseScreen, N::lookoutShowPeopleScreen, N::loverScreen, N::openEyesScreen,
      N::morningScreen}},
    {"DeadHoldersGetNoScreen",
     kEveryNightRole,
     {1, 2, 3, 4, 5, 6, 7, 8},
     false,
     0,
     {N::mafiaScreen, N::openEyesScreen, N::morningScreen}},
    {"WholeMafiaDeadPassesOverDisablerAndFramer",
     {R::Mafia, R::Disabler, R::Framer, R::SerialKiller, R::Doctor, R::Civilian, R::Civilian},
     {0, 1, 2},
     false,
     0,
     {N::serialKillerScreen, N::doctorScreen, N::openEyesScreen, N::morningScreen}},
    {"DisablerAloneStillWakesTheMafia",
     {R::Mafia, R::Disabler, R::Civilian, R::Civilian},
     {0},
     false,
     0,
     {N::mafiaScreen, N::disablerScreen, N::openEyesScreen, N::morningScreen}},
    {"GodfatherAloneWakesTheMafia",
     {R::Godfather, R::Framer, R::Doctor, R::Civilian},
     {1},
     false,
     0,
     {N::mafiaScreen, N::doctorScreen, N::openEyesScreen, N::morningScreen}},
    {"NobodyWithANightRoleAlive",
     {R::Mafia, R::Doctor, R::Civilian, R::Civilian},
     {0, 1},
     false,
     0,
     {N::openEyesScreen, N::morningScreen}},
    {"DetectiveAlone",
     {R::Mafia, R::Detective, R::Civilian, R::Civilian},
     {},
     false,
     0,
     {N::mafiaScreen, N::detectiveChoseScreen, N::detectiveShowRoleScreen, N::openEyesScreen,
      N::morningScreen}},
    {"VigilanteWhoHasShot",
     {R::Mafia, R::Vigilante, R::Lookout, R::Civilian, R::Civilian},
     {},
     true,
     0,
     {N::mafiaScreen, N::lookoutChoseScreen, N::lookoutShowPeopleScreen, N::openEyesScreen,
      N::morningScreen}},
    {"DeadVigilanteWhoHasNotShot",
     {R::Mafia, R::Vigilante, R::Civilian, R::Civilian},
     {1},
     false,
     0,
     {N::mafiaScreen, N::openEyesScreen, N::morningScreen}},
    {"LoverInRoundZero",
     {R::Mafia, R::Lover, R::Civilian, R::Civilian},
     {},
     false,
     0,
     {N::mafiaScreen, N::loverScreen, N::openEyesScreen, N::morningScreen}},
    {"LoverAfterRoundZero",
     {R::Mafia, R::Lover, R::Civilian, R::Civilian},
     {},
     false,
     1,
     {N::mafiaScreen, N::openEyesScreen, N::morningScreen}},
    {"RolesWithoutANightAction",
     {R::Mafia, R::Sheriff, R::Mayor, R::Jester, R::Civilian},
     {},
     false,
     0,
     {N::mafiaScreen, N::openEyesScreen, N::morningScreen}},
};

class SkipTableTest : public NightTest, public ::testing::WithParamInterface<SkipCase> {};

// The night's table must lead every walk forward to the morning, and give every screen that
// wakes a role the lines to wake it with.
TEST(NightSteps, EveryScreenLeadsForwardAndEveryChoiceWakesItsRole) {
    // Walking the screens by number needs their values to run without gaps from the mafia's screen
    // to the morning.
    for (int32_t v = N::mafiaScreen; v <= N::morningScreen; ++v) {
        const auto screen = static_cast<Screen>(v);
        const NightStep& step = NightStepOf(screen);
        SCOPED_TRACE(v);
        EXPECT_EQ(step.screen, screen);
        if (screen != N::morningScreen) {
            // Strictly greater means that no step can lead back or stay where it is, so both the
            // normal path and the path for a missing or blocked role must end. The morning is the
            // end and is left out.
            EXPECT_GT(step.next, screen);
            EXPECT_GT(step.skipTo, screen);
        }
        if (step.kind != NightStep::Kind::Choice) continue;
        const RoleInfo* role = FindRole(step.role);
        ASSERT_NE(role, nullptr);
        EXPECT_TRUE(role->wakeClip.has_value());
        EXPECT_TRUE(role->wakeIfPresentClip.has_value());
        // Exactly one of the two is set: `act` for a choice that does something, `find` for one
        // that learns something.
        EXPECT_NE(step.act == nullptr, step.find == nullptr) << "a press does one thing";
        if (step.find != nullptr) {
            // What the role learns stays on its own result screen, which blocking passes over.
            EXPECT_EQ(NightStepOf(step.next).kind, NightStep::Kind::Result);
            EXPECT_EQ(NightStepOf(step.next).role, step.role);
            // For the detective, `next` is the screen that shows the role, and `skipTo` must equal
            // that screen's own `next`, so that passing over the choice passes over the result as
            // well.
            EXPECT_EQ(step.skipTo, NightStepOf(step.next).next);
        }
    }
}

// The picks are empty, so nobody dies and the morning line is "acNobodyDied". With a lover in
// round zero the record is the opening line, the mafia's pair, the lover's pair, "acEverybodyOpen"
// and "acNobodyDied".
TEST_P(SkipTableTest, PlaysExactlyTheScreensOfLivingHolders) {
    const SkipCase& c = GetParam();
    Begin({c.roles, c.dead, [&c](GameData& d) {
               d.vigilanteHasShot = c.vigilanteHasShot;
               d.roundNumber = c.roundNumber;
           }});
    EXPECT_EQ(PlayNight({}), c.screens);

    // Each screen a holder sees is announced by its line and closed by the close-eyes line.
    Clips expected = {"acTurningNightTime"};
    for (Screen s : c.screens) {
        const auto clip = kOpenClip.find(s);
        // Result, open-eyes and morning screens have no entry in the map and add nothing. A
        // detective thus adds one pair of lines for his two screens, as eyes close after the
        // result.
        if (clip == kOpenClip.end()) continue;
        expected.push_back(clip->second);
        expected.push_back("acCloseEyes");
    }
    expected.push_back("acEverybodyOpen");
    expected.push_back("acNobodyDied");
    EXPECT_EQ(Played(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rosters, SkipTableTest, ::testing::ValuesIn(kSkipCases), test::CaseName());

// The night's screens, its lists and findings among them, are dimmed until the whole table is
// woken; the morning is not.
TEST_F(NightTest, EveryScreenIsDimmedUntilTheTableWakes) {
    // Three lists are expected from this roster: the mafia's, the doctor's and the detective's.
    // Counting them proves that the dimming was checked with lists on the screen and not just on
    // empty panels.
    Begin({{R::Mafia, R::Doctor, R::Detective, R::Civilian, R::Civilian}});
    const auto dimmed = [&] { return t.ui().panels().chooseNight->IsShown(); };
    EXPECT_TRUE(dimmed()) << "the phone set down";
    int lists = 0;
    PlayNight(
        {},
        [&](Screen s) {
            const bool woken = s == N::openEyesScreen || s == N::morningScreen;
            EXPECT_EQ(dimmed(), !woken) << "screen " << s;
            if (t.ui().panels().chooseVoteDropdown->IsShown()) ++lists;
        },
        [&](Screen s) { EXPECT_TRUE(dimmed()) << "after screen " << s; });
    EXPECT_EQ(lists, 3);
}

// Quitting mid-line leaves nothing of the game playing into the next set-up.
TEST_F(NightTest, QuittingMidNightStopsTheMusicAndTheLine) {
    // The first wait is seven seconds, so 7.1 lands just after the mafia's line has begun. The
    // asserts confirm that music and voice are both running; otherwise their silence after
    // quitting would prove nothing.
    Begin({{Role::Mafia, Role::Doctor, Role::Civilian, Role::Civilian}});
    t.app.Advance(7.1);
    ASSERT_TRUE(t.audio.musicOn);
    ASSERT_EQ(t.audio.played.back(), "acMafiaOpenEyes");
    ASSERT_TRUE(t.audio.voiceOn);
    ASSERT_TRUE(t.app.Click("PauseButton").ok());
    ASSERT_TRUE(t.app.Click("pauseMenuQuit").ok());
    EXPECT_FALSE(t.audio.musicOn);
    EXPECT_FALSE(t.audio.voiceOn);
    EXPECT_TRUE(t.menus().MainMenu->IsShown());
}

TEST_F(NightTest, ShotIsSpentForLaterNightsButAMissIsNot) {
    Begin({{R::Mafia, R::Vigilante, R::Civilian, R::Civilian, R::Civilian}});
    // The mafia visits player 2 while the vigilante watches player 3, whom nobody visits, so there
    // is no one to shoot and the shot is kept.
    PlayNight({{N::mafiaScreen, 2}, {N::vigilanteScreen, 3}});
    ASSERT_FALSE(t.gameData().vigilanteHasShot);

    NextNight();
    // Now both choose player 2, so the vigilante meets the mafia there and the shot is spent.
    // Player 2 can be chosen again because the first night's death was not carried out.
    const std::vector<Screen> second = PlayNight({{N::mafiaScreen, 2}, {N::vigilanteScreen, 2}});
    EXPECT_NE(std::find(second.begin(), second.end(), N::vigilanteScreen), second.end())
        << "a miss spent the shot";
    ASSERT_TRUE(t.gameData().vigilanteHasShot);

    NextNight();
    EXPECT_EQ(PlayNight({}),
              (std::vector<Screen>{N::mafiaScreen, N::openEyesScreen, N::morningScreen}));
    EXPECT_EQ(std::count(Played().begin(), Played().end(), "acVigilanteOpenEyes"), 0);
}

// ---------------------------------------------------------------------------------------------
// One night with every night role, screen by screen.

TEST_F(NightTest, FullNightShowsEachScreenAndPlaysItsLines) {
    // 0 Mafia, 1 Disabler, 2 Framer, 3 SerialKiller, 4 Doctor, 5 Detective, 6 Vigilante,
    // 7 Lookout, 8 Lover, 9 Civilian, 10 Jester.
    std::vector<Role> roles = kEveryNightRole;
    roles.push_back(R::Jester);
    // These settings make later checks tell something: 9 must be missing from the doctor's list
    // and 10 from the disabler's, and `skipIfNoDeaths` starts true so that the night can be seen
    // to clear it.
    Begin({roles, {}, [](GameData& d) {
               d.doctorLastSaveId = 9;
               d.disablerLastDisabledId = 10;
               d.skipIfNoDeaths = true;
           }});

    EXPECT_EQ(Shown(), (View{"Night", "Place the phone in the middle.", "-", false, {}}));
    EXPECT_TRUE(t.ui().panels().chooseObject->IsShown());
    EXPECT_EQ(t.ui().gradientLerper->nextBackground, GradientLerper::night);
    EXPECT_TRUE(t.audio.musicOn);
    EXPECT_EQ(Played(), Clips{"acTurningNightTime"});

    // Each screen opens once in a night, so the screen can serve as the key. A screen that should
    // not have opened would show up as an extra entry in the comparison.
    std::map<Screen, View> atOpen;
    std::map<Screen, View> afterPress;
    std::map<Screen, Clips> clipsAtOpen;
    std::map<Screen, bool> musicAtOpen;
    // The disabler, framer, detective and vigilante have no pick here and are pressed with the
    // list as it opens. That means None where None heads the list; the detective's has no None, so
    // he gets player 0, Ann.
    PlayNight(
        {{N::mafiaScreen, 9},
         {N::serialKillerScreen, 10},
         {N::doctorScreen, 10},
         {N::lookoutChoseScreen, 10},
         {N::loverScreen, 3}},
        [&](Screen s) {
            atOpen[s] = Shown();
            clipsAtOpen[s] = Played();
            musicAtOpen[s] = t.audio.musicOn;
        },
        [&](Screen s) { afterPress[s] = Shown(); });

    const Ids everyone = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Ids withNone = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The mafia may not choose its own team, 0 to 2, and the serial killer, detective and lover
    // may not choose themselves, while the doctor, vigilante and lookout may. The detective and
    // the lover must choose somebody, so their lists lack -1. Kim is player 10: the serial killer
    // (3), the doctor (4) and the lookout himself (7) visited her, hence Dan, Eve and Hal.
    const std::map<Screen, View> expectOpen = {
        {N::mafiaScreen,
         {"Mafia, choose who to attempt to kill:",
          "",
          "Kill",
          true,
          {-1, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {N::disablerScreen,
         {"Disabler, chose who to role block:", "", "Block", true, {-1, 3, 4, 5, 6, 7, 8, 9}}},
        {N::framerScreen,
         {"Framer, chose who to frame:", "", "Frame", true, {-1, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {N::serialKillerScreen,
         {"Serial Killer, choose who to attempt to kill:",
          "",
          "Kill",
          true,
          {-1, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10}}},
        {N::doctorScreen,
         {"Doctor chose someone to save:", "", "Save", true, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10}}},
        {N::detectiveChoseScreen,
         {"Detective chose someone to investigate:",
          "",
          "Investigate",
          true,
          {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}}},
        {N::detectiveShowRoleScreen,
         {"Detective chose someone to investigate:",
          "Ann is a Member of the Mafia",
          "Next",
          false,
          {}}},
        {N::vigilanteScreen,
         {"Vigilante chose someone to watch over:", "", "Watch", true, withNone}},
        {N::lookoutChoseScreen, {"Lookout chose someone to watch:", "", "Watch", true, withNone}},
        {N::lookoutShowPeopleScreen,
         {"Lookout chose someone to watch:",
          "Kim was visited by:\nDan\nEve\nHal",
          "Next",
          false,
          {}}},
        {N::loverScreen,
         {"Lover, choose who you want to be in love with:",
          "",
          "Become Lovers",
          true,
          {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}}},
        {N::openEyesScreen, {"Morning", "Everybody wake up!", "-", false, {}}},
        {N::morningScreen, {"Morning", "Everybody wake up!", "Next", false, {}}},
    };
    EXPECT_EQ(atOpen, expectOpen);

    const View closedA{"", kTextA, "-", false, {}};
    const View closedB{"", kTextB, "-", false, {}};
    // A press on the detective's or lookout's choice leads straight to the result, so what shows
    // after it is the view with which the result opens. The vigilante's press leaves his title
    // standing, which the block cases count on further down.
    const std::map<Screen, View> expectAfter = {
        {N::mafiaScreen, closedA},
        {N::disablerScreen, closedA},
        {N::framerScreen, closedA},
        {N::serialKillerScreen, closedA},
        {N::doctorScreen, closedA},
        {N::detectiveChoseScreen, expectOpen.at(N::detectiveShowRoleScreen)},
        {N::detectiveShowRoleScreen, closedB},
        {N::vigilanteScreen, {"Vigilante chose someone to watch over:", kTextA, "-", false, {}}},
        {N::lookoutChoseScreen, expectOpen.at(N::lookoutShowPeopleScreen)},
        {N::lookoutShowPeopleScreen, closedB},
        {N::loverScreen, closedB},
    };
    EXPECT_EQ(afterPress, expectAfter);

    // Each holder's line plays when his screen opens; the result screens play nothing.
    const Clips wholeNight = {
        "acTurningNightTime", "acMafiaOpenEyes",     "acCloseEyes", "acDisablerOpenEyes",
        "acCloseEyes",        "acFramerOpenEyes",    "acCloseEyes", "acSerialKillerOpenEyes",
        "acCloseEyes",        "acDoctorOpenEyes",    "acCloseEyes", "acDetectiveOpenEyes",
        "acCloseEyes",        "acVigilanteOpenEyes", "acCloseEyes", "acLookoutOpenEyes",
        "acCloseEyes",        "acLoverOpenEyes",     "acCloseEyes", "acEverybodyOpen",
        "acSomebodyKilled"};
    EXPECT_EQ(Played(), wholeNight);
    // The last line heard is still the one that opened the role's eyes: no close-eyes line comes
    // between the choice and its result.
    EXPECT_EQ(clipsAtOpen[N::detectiveShowRoleScreen].back(), "acDetectiveOpenEyes");
    EXPECT_EQ(clipsAtOpen[N::lookoutShowPeopleScreen].back(), "acLookoutOpenEyes");
    EXPECT_EQ(clipsAtOpen[N::openEyesScreen].back(), "acEverybodyOpen");

    for (const auto& [s, on] : musicAtOpen) {
        // Relies on the order of the enum: the role screens come before the open-eyes screen, by
        // which time the music is off.
        EXPECT_EQ(on, s < N::openEyesScreen) << "music at screen " << s;
    }
    EXPECT_FALSE(t.audio.musicOn);

    const GameData& d = t.gameData();
    // `deathList` holds those attacked, the saved ones too; the report holds those who died.
    // Players 9 and 10 were attacked and the doctor saved 10, so just 9 is dead.
    EXPECT_EQ(night().deathList, (Ids{9, 10}));
    EXPECT_EQ(d.deathReport.dead, Ids{9});
    EXPECT_EQ(d.lastKilled, 9);
    EXPECT_EQ(d.deathReport.deathText, "Jon was found dead this morning!");
    EXPECT_EQ(d.deathReport.title, "Morning");
    EXPECT_EQ(d.deathReport.noDeathText, "Everybody survived the night.");
    EXPECT_FALSE(d.skipIfNoDeaths);
    EXPECT_TRUE(d.players[3].love);
    EXPECT_EQ(d.doctorLastSaveId, 10);
    EXPECT_EQ(d.disablerLastDisabledId, 10) << "a None block replaced the last block";
    EXPECT_EQ(t.ui().gradientLerper->nextBackground, GradientLerper::morning);
    EXPECT_TRUE(t.gameManager().Finishing());
    // The night writes its dead into the report and leaves `alive` untouched.
    for (const auto& p : d.players) EXPECT_TRUE(p.alive) << p.name << " died during the night";
    EXPECT_TRUE(std::find(t.log.lines.begin(), t.log.lines.end(), "ran lover set code") !=
                t.log.lines.end());

    // The morning hands over to the death report.
    t.app.Advance(1.0);
    EXPECT_EQ(t.gameManager().nightScript.get(), nullptr);
    EXPECT_EQ(t.gameManager().currentState, RoundScripts::DeathState);
}

// ---------------------------------------------------------------------------------------------
// Pause freezes every wait.

struct WaitCase : test::NamedCase {
    // Screens pressed through to reach the wait, on the roster {Mafia, Doctor, two Civilians};
    // then, where asked, on until everybody opens their eyes.
    int presses;
    bool toOpenEyes;
    // Seconds still to run when ReachTheWait returns, compared with WaitLeft().
    float length;
    std::string opens;
};

// The first wait is a frame short of seven seconds because Begin has already run the night's first
// tick. The second starts with the mafia's press. The third needs the presses of mafia and doctor,
// and then the tick on which everybody is told to wake.
const WaitCase kWaits[] = {
    {"FirstWait", 0, false, 7.0f - kFrame, "acMafiaOpenEyes"},
    {"CloseEyesWait", 1, false, 5.0f, "acDoctorOpenEyes"},
    {"WaitBeforeMorning", 2, true, 3.0f, "acNobodyDied"},
};

// The night of the case, stood at the start of its wait.
class WaitTest : public NightTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    // An ASSERT leaves just this function, so the tests check HasFatalFailure() after calling it.
    void ReachTheWait(const WaitCase& c) {
        Begin({{R::Mafia, R::Doctor, R::Civilian, R::Civilian}});
        for (int i = 0; i < c.presses; ++i) {
            // A press counts only once the screen has opened. Eight seconds are enough for the
            // opening wait of seven and for the five between roles.
            ASSERT_TRUE(FramesUntil([&] { return !night().runFirstFrame; }, 8.0));
            Press();
        }
        if (c.toOpenEyes) {
            ASSERT_TRUE(FramesUntil([&] { return night().roleOn == N::morningScreen; }, 8.0));
        }
    }
};

class PauseTest : public WaitTest {};

TEST_P(PauseTest, NothingOpensWhilePausedAndTheRestRunsAfter) {
    const WaitCase& c = GetParam();
    ReachTheWait(c);
    if (HasFatalFailure()) return;
    const double left = WaitLeft();
    ASSERT_NEAR(left, c.length, 1e-3);
    const Clips before = Played();

    ASSERT_TRUE(t.app.Click("PauseButton").ok());
    // Two minutes, far longer than the longest wait: a wait that ran on during the pause would
    // certainly have ended.
    t.app.Advance(120.0);
    EXPECT_EQ(Played(), before);
    EXPECT_TRUE(night().runFirstFrame);
    // An exact comparison of doubles is fine here: with the clock standing, both come from the
    // same whole number of ticks.
    EXPECT_EQ(WaitLeft(), left);

    ASSERT_TRUE(t.app.Click("UnPause").ok());
    // Stops 0.05 s early, which is three ticks, and finds nothing new. The next 0.1 s is six ticks
    // and goes about three past the end, where exactly one line must have been added.
    t.app.Advance(static_cast<double>(left) - 0.05);
    EXPECT_EQ(Played(), before) << "opened before the time left had run";
    t.app.Advance(0.1);
    ASSERT_EQ(Played().size(), before.size() + 1);
    EXPECT_EQ(Played().back(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Waits, PauseTest, ::testing::ValuesIn(kWaits), test::CaseName());

// One call that runs far past the wait's end: the screen opens on the wait's own tick, as the
// old frames ran it out (the first wait's first tick is the night's own), with the same line
// as tick by tick.
class JumpedWaitTest : public WaitTest {};

// The run asks for 3,600 ticks in one call. A wait of 5.0 s must still open on tick 300 from the
// start, although the loop may pass over ticks on which nothing happens.
TEST_P(JumpedWaitTest, OpensOnItsTickThoughOneCallRunsFarPast) {
    const WaitCase& c = GetParam();
    ReachTheWait(c);
    if (HasFatalFailure()) return;
    const Clips before = Played();
    const Ticks from = t.main().frameLoop.ticks();
    Ticks openedOn = -1;
    int ticksRun = 0;
    // The callback runs for the ticks that are really played, so `ticksRun` counts those, while
    // the frame loop's own counter also covers the ones passed over.
    t.app.Run(60 * 60, [&] {
        ++ticksRun;
        // -1 stands for not opened yet, so just the first new line sets the tick.
        if (openedOn == -1 && Played().size() > before.size()) {
            openedOn = t.main().frameLoop.ticks() - from;
        }
    });
    EXPECT_EQ(openedOn, WaitTicks(c.length));
    ASSERT_EQ(Played().size(), before.size() + 1);
    EXPECT_EQ(Played().back(), c.opens);
    // The fade, the opening, and the journal's tick record each second: not 3,600.
    EXPECT_LT(ticksRun, 100) << "the quiet ticks were run one by one";
}

INSTANTIATE_TEST_SUITE_P(Waits, JumpedWaitTest, ::testing::ValuesIn(kWaits), test::CaseName());

// ---------------------------------------------------------------------------------------------
// Each wait ends on the tick its seconds run out, not a tick either side.

struct TickWaitCase : test::NamedCase {
    // On the roster {Mafia, Doctor, two Civilians}, the wait is set once `after` has played
    // `times` times, by a press or by the screen that opened on a tick, and runs from the next
    // tick; with no `after`, as the night is made, so that the night starts on its first tick.
    const char* after;
    int times;
    double seconds;  // as the game states it
    const char* opens;
};

// The second row waits for one close-eyes line, the mafia's, and the third for two, the mafia's
// and the doctor's, after which no role is left and the table is woken.
const TickWaitCase kTickWaits[] = {
    {{"FirstWait"}, nullptr, 0, 7.0, "acMafiaOpenEyes"},
    {{"BetweenRoles"}, "acCloseEyes", 1, 5.0, "acDoctorOpenEyes"},
    {{"AfterTheLastRole"}, "acCloseEyes", 2, 5.0, "acEverybodyOpen"},
    {{"BeforeMorning"}, "acEverybodyOpen", 1, 3.0, "acNobodyDied"},
};

class NightTickTest : public NightTest, public ::testing::WithParamInterface<TickWaitCase> {};

TEST_P(NightTickTest, EndsOnTheTickItsSecondsRunOut) {
    const TickWaitCase& c = GetParam();
    // The fixture's own Begin is named in full because NightTest::Begin hides it. That one would
    // already run the night's first tick, and the first wait has to be counted from the moment the
    // night is made.
    GameFixture::Begin({R::Mafia, R::Doctor, R::Civilian, R::Civilian});
    Create(RoundScripts::NightState, test::kClassic, 0);
    if (c.after != nullptr) {
        const auto heard = [&] { return std::count(Played().begin(), Played().end(), c.after); };
        // The count is checked before each step, so the loop stops directly after the press or
        // tick that played the line, and no tick of the wait is lost. The button tells whether a
        // screen wants a press or time has to pass.
        for (int step = 0; heard() < c.times; ++step) {
            ASSERT_LT(step, 60 * 60) << c.after << " was not heard";
            if (t.ui().panels().chooseBottomButton->IsShown()) {
                Press();
            } else {
                t.app.Tick();
            }
        }
    }
    // Ended once the line it ends with has started; the night's opening line does not count.
    const auto opened = [&] { return std::count(Played().begin(), Played().end(), c.opens); };
    const auto before = opened();

    // Seven seconds come to 420 ticks and five to 300. Rounding keeps a product slightly below the
    // whole number from losing a tick.
    const int due = static_cast<int>(std::lround(c.seconds * 60.0));
    // The limit lies a second beyond the due tick, so a screen that opens late gives the tick on
    // which it did open.
    EXPECT_EQ(test::TicksUntil(
                  t.app, [&] { return opened() > before; }, due + 60),
              due);
}

INSTANTIATE_TEST_SUITE_P(Waits, NightTickTest, ::testing::ValuesIn(kTickWaits), test::CaseName());

// ---------------------------------------------------------------------------------------------
// The disabler's block.

struct BlockCase : test::NamedCase {
    // `holder` is the index of the blocked role in `roles` and the disabler's pick. `clips` is the
    // whole record of the night, mostly built by BlockedNight.
    std::vector<Role> roles;
    int32_t holder;
    Screen screen;
    std::string title;  // left from the screen before
    Clips clips;
};

// The start and end are the same in these cases: the mafia and the disabler act first, and the
// mafia's victim dies. `middle` holds the lines of the blocked role and of roles after it, since a
// blocked role is still woken and sent back to sleep.
Clips BlockedNight(std::initializer_list<std::string> middle) {
    Clips c = {"acTurningNightTime", "acMafiaOpenEyes", "acCloseEyes", "acDisablerOpenEyes",
               "acCloseEyes"};
    c.insert(c.end(), middle);
    c.insert(c.end(), {"acEverybodyOpen", "acSomebodyKilled"});
    return c;
}

// The detective and lookout rows have another night role behind them, so the screen after the
// block is that role's and a wrongly opened result would stand out. In the last row the
// vigilante's title is still on the panel, because the notice for a blocked role does not set one.
const BlockCase kBlocks[] = {
    {"SerialKiller",
     {R::Mafia, R::Disabler, R::SerialKiller, R::Civilian, R::Civilian, R::Civilian},
     2,
     N::serialKillerScreen,
     "",
     BlockedNight({"acSerialKillerOpenEyes", "acCloseEyes"})},
    {"Doctor",
     {R::Mafia, R::Disabler, R::Doctor, R::Civilian, R::Civilian, R::Civilian},
     2,
     N::doctorScreen,
     "",
     BlockedNight({"acDoctorOpenEyes", "acCloseEyes"})},
    {"Detective",
     {R::Mafia, R::Disabler, R::Detective, R::Civilian, R::Civilian, R::Lookout},
     2,
     N::detectiveChoseScreen,
     "",
     BlockedNight({"acDetectiveOpenEyes", "acCloseEyes", "acLookoutOpenEyes", "acCloseEyes"})},
    {"Vigilante",
     {R::Mafia, R::Disabler, R::Vigilante, R::Civilian, R::Civilian, R::Civilian},
     2,
     N::vigilanteScreen,
     "",
     BlockedNight({"acVigilanteOpenEyes", "acCloseEyes"})},
    {"Lookout",
     {R::Mafia, R::Disabler, R::Lookout, R::Civilian, R::Civilian, R::Lover},
     2,
     N::lookoutChoseScreen,
     "",
     BlockedNight({"acLookoutOpenEyes", "acCloseEyes", "acLoverOpenEyes", "acCloseEyes"})},
    {"LookoutAfterTheVigilante",
     {R::Mafia, R::Disabler, R::Vigilante, R::Lookout, R::Civilian, R::Civilian},
     3,
     N::lookoutChoseScreen,
     "Vigilante chose someone to watch over:",
     BlockedNight({"acVigilanteOpenEyes", "acCloseEyes", "acLookoutOpenEyes", "acCloseEyes"})},
};

class BlockTest : public NightTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, BlockedHolderSeesTheNoticeAndDoesNothing) {
    const BlockCase& c = GetParam();
    // Player 5 is given as the last save so that a blocked doctor can be seen to leave it alone;
    // his pick of 4 would have replaced it.
    Begin({c.roles, {}, [](GameData& d) { d.doctorLastSaveId = 5; }});
    View atBlocked;
    std::vector<Screen> afterBlocked;
    bool pressed = false;
    bool blockedListEmpty = false;
    PlayNight(
        // The holder's pick would land on the mafia's victim if the hidden list were read.
        {{N::disablerScreen, c.holder}, {N::mafiaScreen, 4}, {c.screen, 4}},
        [&](Screen s) {
            if (s == c.screen) {
                atBlocked = Shown();
                blockedListEmpty = t.ui().panels().chooseVoteDropdownContent->children.empty();
            }
            // `pressed` is set by the callback after the press, so the first entry is whatever
            // opened next after the blocked screen.
            if (pressed) afterBlocked.push_back(s);
        },
        [&](Screen s) {
            if (s == c.screen) {
                pressed = true;
                EXPECT_EQ(Shown(), (View{"", kTextA, "-", false, {}}));
            }
        });

    EXPECT_EQ(atBlocked, (View{c.title, kBlocked, "Next", false, {}}));
    EXPECT_TRUE(blockedListEmpty) << "a list was built for the blocked holder";
    ASSERT_FALSE(afterBlocked.empty());
    EXPECT_NE(afterBlocked.front(), N::detectiveShowRoleScreen);
    EXPECT_NE(afterBlocked.front(), N::lookoutShowPeopleScreen);
    EXPECT_EQ(Played(), c.clips);

    const NightScript& n = night();
    EXPECT_EQ(n.disablerID, c.holder);
    // Looks through the visitors of all players, not just of player 4, so a visit recorded at a
    // wrong house is caught too.
    for (std::size_t v = 0; v < n.visitors.size(); ++v) {
        EXPECT_EQ(std::count(n.visitors[v].begin(), n.visitors[v].end(), c.holder), 0)
            << "the blocked holder visited player " << v;
    }
    // One entry, from the mafia. A serial killer who still acted would make it {4, 4}, and a
    // vigilante who found the mafia there would make it {4, 0}.
    EXPECT_EQ(n.deathList, Ids{4}) << "the blocked killer or shot counted";
    EXPECT_EQ(n.doctorSavingID, -1);
    EXPECT_EQ(t.gameData().doctorLastSaveId, 5);
    EXPECT_FALSE(t.gameData().vigilanteHasShot);
    EXPECT_EQ(t.gameData().deathReport.dead, Ids{4});
}

INSTANTIATE_TEST_SUITE_P(Roles, BlockTest, ::testing::ValuesIn(kBlocks), test::CaseName());

TEST_F(NightTest, BlockedLoverStillFallsInLove) {
    // The lover is the exception among the blocked: he gets his usual screen, with everybody but
    // himself on the list, and his pick counts although `disablerID` names him.
    Begin({{R::Mafia, R::Disabler, R::Lover, R::Civilian}});
    View atLover;
    PlayNight({{N::disablerScreen, 2}, {N::loverScreen, 3}}, [&](Screen s) {
        if (s == N::loverScreen) atLover = Shown();
    });
    EXPECT_EQ(atLover, (View{"Lover, choose who you want to be in love with:",
                             "",
                             "Become Lovers",
                             true,
                             {0, 1, 3}}));
    EXPECT_TRUE(t.gameData().players[3].love);
    EXPECT_EQ(night().disablerID, 2);
}

// ---------------------------------------------------------------------------------------------
// What the night's choices come to by morning.

struct Situation : test::NamedCase {
    // `deathList` is in the order of the attacks and may name a player twice; `dead` is what
    // remains without the saved player and the repeats. `deathText` names just the first of the
    // dead.
    Roster roster;
    Picks picks;
    Ids deathList;
    Ids dead;
    std::string deathText;
    bool vigilanteShot;
    std::string lookoutText;  // empty where there is no lookout
};

// The death text that stands in the report when nobody died.
const std::string kNobody = "how did you get here?";

// The vigilante shoots those who came to his target before him. With mafia, framer and doctor all
// at player 4 the attacks are {4, 0, 1, 2}, and the doctor's save of 4 leaves {0, 1, 2} dead. A
// lookout comes later and is spared. A framer who is the mafia's last member uses both screens and
// visits twice: {2, 0, 0} comes down to {2, 0}, but the lookout sees Ann listed twice.
const Situation kSituations[] = {
    {"DoctorSavesTheMafiasTarget",
     {{R::Mafia, R::Doctor, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::doctorScreen, 2}},
     {2},
     {},
     kNobody,
     false,
     ""},
    {"DoctorSavesTheSerialKillersTarget",
     {{R::Mafia, R::SerialKiller, R::Doctor, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 4}, {N::serialKillerScreen, 3}, {N::doctorScreen, 3}},
     {4, 3},
     {4},
     "Eve was found dead this morning!",
     false,
     ""},
    {"MafiaAndSerialKillerOnTheSameTarget",
     {{R::Mafia, R::SerialKiller, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::serialKillerScreen, 2}},
     {2, 2},
     {2},
     "Cat was found dead this morning!",
     false,
     ""},
    {"NobodyPicksAnybody",
     {{R::Mafia, R::SerialKiller, R::Doctor, R::Vigilante, R::Civilian}},
     {},
     {},
     {},
     kNobody,
     false,
     ""},
    {"VigilanteShootsTheKillerAtHisTarget",
     {{R::Mafia, R::Vigilante, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::vigilanteScreen, 2}},
     {2, 0},
     {2, 0},
     "Cat was found dead this morning!",
     true,
     ""},
    {"VigilanteShootsEveryEarlierVisitorButTheSavedTargetLives",
     {{R::Mafia, R::Framer, R::Doctor, R::Vigilante, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 4}, {N::framerScreen, 4}, {N::doctorScreen, 4}, {N::vigilanteScreen, 4}},
     {4, 0, 1, 2},
     {0, 1, 2},
     "Ann was found dead this morning!",
     true,
     ""},
    {"DoctorSavesTheManTheVigilanteShoots",
     {{R::Mafia, R::Doctor, R::Vigilante, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 3}, {N::doctorScreen, 0}, {N::vigilanteScreen, 3}},
     {3, 0},
     {3},
     "Dan was found dead this morning!",
     true,
     ""},
    {"DoctorWhoSavedHimselfSurvivesAShotAtHisVisit",
     {{R::Mafia, R::Doctor, R::Vigilante, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 4}, {N::doctorScreen, 1}, {N::vigilanteScreen, 1}},
     {4, 1},
     {4},
     "Eve was found dead this morning!",
     true,
     ""},
    {"VigilanteWatchesSomeoneNobodyVisited",
     {{R::Mafia, R::Vigilante, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::vigilanteScreen, 3}},
     {2},
     {2},
     "Cat was found dead this morning!",
     false,
     ""},
    {"LookoutAfterTheVigilanteSeesHimAndIsNotShot",
     {{R::Mafia, R::Vigilante, R::Lookout, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 3}, {N::vigilanteScreen, 3}, {N::lookoutChoseScreen, 3}},
     {3, 0},
     {3, 0},
     "Dan was found dead this morning!",
     true,
     "Dan was visited by:\nAnn\nBob\nCat"},
    {"FramerWhoKillsAndFramesVisitsTwice",
     {{R::Framer, R::Vigilante, R::Civilian, R::Lookout, R::Civilian}},
     {{N::mafiaScreen, 2},
      {N::framerScreen, 2},
      {N::vigilanteScreen, 2},
      {N::lookoutChoseScreen, 2}},
     {2, 0, 0},
     {2, 0},
     "Cat was found dead this morning!",
     true,
     "Cat was visited by:\nAnn\nAnn\nBob\nDan"},
    // The dead Mafia still has his entry of visitors: the last player can be visited.
    {"GodfatherKillsWhenTheMafiaIsDead",
     {{R::Mafia, R::Godfather, R::Lookout, R::Civilian, R::Civilian}, {0}},
     {{N::mafiaScreen, 4}, {N::lookoutChoseScreen, 4}},
     {4},
     {4},
     "Eve was found dead this morning!",
     false,
     "Eve was visited by:\nBob\nCat"},
    {"DisablerBlocksTheDoctor",
     {{R::Mafia, R::Disabler, R::Doctor, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 3}, {N::disablerScreen, 2}, {N::doctorScreen, 3}},
     {3},
     {3},
     "Dan was found dead this morning!",
     false,
     ""},
    {"LookoutWatchesSomeoneNobodyVisited",
     {{R::Mafia, R::Lookout, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::lookoutChoseScreen, 3}},
     {2},
     {2},
     "Cat was found dead this morning!",
     false,
     "Dan was visited by:\nBob"},
};

class SituationTest : public NightTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(SituationTest, MorningCountsTheRightDead) {
    const Situation& c = GetParam();
    Begin(c.roster);
    t.gameData().deathReport.cause = DeathCause::Condemned;  // as the day's verdict left it
    std::string lookoutText;
    // The lookout's result is on the panel as soon as his choice is pressed, so it is read in the
    // callback after the press. Without a lookout the text stays empty, as the table expects.
    PlayNight(c.picks, {}, [&](Screen s) {
        if (s == N::lookoutChoseScreen) lookoutText = t.ui().panels().chooseText->text;
    });
    const GameData& d = t.gameData();
    EXPECT_EQ(night().deathList, c.deathList);
    EXPECT_EQ(d.deathReport.dead, c.dead);
    // The first of the dead, or -1 when there are none, which also shows that no older value is
    // left over.
    EXPECT_EQ(d.lastKilled, c.dead.empty() ? -1 : c.dead.front());
    EXPECT_EQ(d.deathReport.cause, DeathCause::Night);
    EXPECT_EQ(d.deathReport.deathText, c.deathText);
    EXPECT_EQ(d.vigilanteHasShot, c.vigilanteShot);
    EXPECT_EQ(lookoutText, c.lookoutText);
    EXPECT_EQ(Played().back(), c.dead.empty() ? "acNobodyDied" : "acSomebodyKilled");
    // The save is kept secret: no text of the night or morning tells of it.
    const std::string* const texts[] = {&d.deathReport.deathText, &d.deathReport.noDeathText,
                                        &t.ui().panels().chooseText->text,
                                        &t.ui().panels().chooseTitle->text};
    for (const std::string* text : texts) {
        EXPECT_EQ(text->find("save"), std::string::npos) << *text;
    }
}

INSTANTIATE_TEST_SUITE_P(Nights, SituationTest, ::testing::ValuesIn(kSituations), test::CaseName());

TEST_F(NightTest, LookoutListsVisitorsInTheOrderOfTheirDrawnKeys) {
    Begin({{R::Mafia, R::Doctor, R::Lookout, R::Civilian}});
    std::string text;
    int drawsBefore = 0;
    PlayNight(
        {{N::mafiaScreen, 3}, {N::doctorScreen, 3}, {N::lookoutChoseScreen, 3}},
        [&](Screen s) {
            // The keys are set when the lookout's screen opens, so draws made earlier in the night
            // cannot use them up. Ann has 0.5, Bob 0.2 and Cat 0.5: the lowest key puts Bob first,
            // and the tie keeps Ann before Cat, the order of their visits.
            if (s != N::lookoutChoseScreen) return;
            // Keys for the mafia, the doctor and the lookout, in the order of their visits.
            t.random.floats = {0.5f, 0.2f, 0.5f};
            drawsBefore = t.random.floatDraws;
        },
        [&](Screen s) {
            if (s == N::lookoutChoseScreen) text = t.ui().panels().chooseText->text;
        });
    EXPECT_EQ(text, "Dan was visited by:\nBob\nAnn\nCat");
    // One draw for each visitor and none besides.
    EXPECT_EQ(t.random.floatDraws - drawsBefore, 3);
}

// `target` is the detective's pick and `text` the finding he reads.
struct Investigation : test::NamedCase {
    std::vector<Role> roles;
    int32_t framed;  // the framer's pick, -1 for None
    int32_t target;
    std::string text;
};

// The first row has nobody framed and player 0 as the target, which would go wrong if None were
// confused with player 0. A framed player reads as mafia whatever his role, while a frame on
// player 3 must not change what is read of player 4. In rows without a framer his screen does not
// open and the pick goes unused.
const Investigation kInvestigations[] = {
    {"PlayerZeroUnframedReadsAsHisRole",
     {R::Civilian, R::Framer, R::Detective, R::Civilian},
     -1,
     0,
     "Ann is a Civilian"},
    {"Mafia",
     {R::Mafia, R::Detective, R::Civilian, R::Civilian},
     -1,
     0,
     "Ann is a Member of the Mafia"},
    {"GodfatherReadsAsCivilian",
     {R::Godfather, R::Detective, R::Civilian, R::Civilian},
     -1,
     0,
     "Ann is a Civilian"},
    {"DisablerReadsAsMafia",
     {R::Disabler, R::Detective, R::Civilian, R::Civilian},
     -1,
     0,
     "Ann is a Member of the Mafia"},
    {"FramedCivilian",
     {R::Mafia, R::Framer, R::Detective, R::Civilian},
     3,
     3,
     "Dan is a Member of the Mafia"},
    {"FrameElsewhereLeavesTheTargetsRole",
     {R::Mafia, R::Framer, R::Detective, R::Civilian, R::SerialKiller},
     3,
     4,
     "Eve is a Independent"},
};

class InvestigationTest : public NightTest, public ::testing::WithParamInterface<Investigation> {};

TEST_P(InvestigationTest, DetectiveReadsTheResultAndVisits) {
    const Investigation& c = GetParam();
    Begin({c.roles});
    // Looked up, since the detective's seat differs from row to row.
    const int32_t detective = t.gameData().PlayerWithRole(R::Detective);
    std::string text;
    Clips clipsAtResult;
    PlayNight({{N::framerScreen, c.framed}, {N::detectiveChoseScreen, c.target}}, {},
              [&](Screen s) {
                  // After the press on the choice the finding is already showing, so both the text
                  // and the lines played so far are taken at that moment.
                  if (s != N::detectiveChoseScreen) return;
                  text = t.ui().panels().chooseText->text;
                  clipsAtResult = Played();
              });
    EXPECT_EQ(text, c.text);
    ASSERT_FALSE(clipsAtResult.empty());
    EXPECT_EQ(clipsAtResult.back(), "acDetectiveOpenEyes") << "the result screen closed eyes";
    const Ids& seen = night().visitors[static_cast<std::size_t>(c.target)];
    // An investigation counts as one visit, which is how a lookout or a vigilante can come upon
    // the detective.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), detective), 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, InvestigationTest, ::testing::ValuesIn(kInvestigations),
                         test::CaseName());

// ---------------------------------------------------------------------------------------------
// The doctor and the disabler may not pick the player of their last save or block.

TEST_F(NightTest, LastSaveAndLastBlockStayOffTheListsAcrossNights) {
    // 0 Mafia, 1 Disabler, 2 Doctor, 3..5 Civilians.
    Begin({{R::Mafia, R::Disabler, R::Doctor, R::Civilian, R::Civilian, R::Civilian}});
    std::map<Screen, Ids> offered;
    // Notes the list as the screen opens, before the pick is made. A blocked role has no list and
    // is noted as empty.
    auto record = [&](Screen s) {
        if (s == N::disablerScreen || s == N::doctorScreen) offered[s] = Shown().offered;
    };

    // With no memory yet, the disabler's list lacks just the mafia team, 0 and 1, and the doctor's
    // lacks nobody. These picks make 3 the last block and 4 the last save.
    PlayNight({{N::disablerScreen, 3}, {N::doctorScreen, 4}}, record);
    EXPECT_EQ(offered[N::disablerScreen], (Ids{-1, 2, 3, 4, 5}));
    EXPECT_EQ(offered[N::doctorScreen], (Ids{-1, 0, 1, 2, 3, 4, 5}));

    // Night 2: the doctor is blocked, so his last save stands.
    NextNight();
    // Without clearing, a screen that failed to open would leave last night's list to be checked
    // in its place.
    offered.clear();
    // Player 3 is off the disabler's list after last night's block. Blocking player 2, the doctor,
    // makes 2 the last block, so 3 is on offer again in the third night.
    PlayNight({{N::disablerScreen, 2}}, record);
    EXPECT_EQ(offered[N::disablerScreen], (Ids{-1, 2, 4, 5}));
    EXPECT_TRUE(offered[N::doctorScreen].empty()) << "the blocked doctor was offered a list";
    EXPECT_EQ(t.gameData().doctorLastSaveId, 4);

    // Night 3: both pick None, which leaves both memories as they were.
    NextNight();
    offered.clear();
    PlayNight({{N::disablerScreen, -1}, {N::doctorScreen, -1}}, record);
    EXPECT_EQ(offered[N::disablerScreen], (Ids{-1, 3, 4, 5}));
    EXPECT_EQ(offered[N::doctorScreen], (Ids{-1, 0, 1, 2, 3, 5}));

    NextNight();
    offered.clear();
    // This night shows what the two None picks left behind: the lists equal those of the night
    // before, with 2 still barred to the disabler and 4 to the doctor.
    PlayNight({}, record);
    EXPECT_EQ(offered[N::disablerScreen], (Ids{-1, 3, 4, 5}));
    EXPECT_EQ(offered[N::doctorScreen], (Ids{-1, 0, 1, 2, 3, 5}));
    EXPECT_EQ(t.gameData().doctorLastSaveId, 4);
    EXPECT_EQ(t.gameData().disablerLastDisabledId, 2);
}

}  // namespace
}  // namespace mafia
