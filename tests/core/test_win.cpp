/*
 * Plays death reports to their end and checks which outcome, if any, the game announces. The
 * shared fixture deals the roles, presses through the report and compares title, text, voice clip
 * and flow state with a table. One set of cases writes the dead, the loved and the cause of death
 * straight into the game data; another asks the Jester's question alone, with no report run. The
 * remaining tests follow the end screen back to the main menu, a real vote into its report, and a
 * round that goes on. A report is entered only after the roles are dealt, and its outcome is
 * checked before any further tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NamedCase.h"
#include "TestApp.h"
#include "content/RoundScripts.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/MemoryServices.h"
#include "platform/RandomSource.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"
#include "presentation/playerVoteButton.h"

namespace mafia {
namespace {

using test::Ids;
using test::kClassic;
using test::kFrame;
using test::kModern;
using test::Need;
using RS = RoundScripts;
using Clips = std::vector<std::string>;

// None means the game goes on; Nobody is an ending of its own, with every seat dead. The others
// stand in the order the cases below bear out when two hold at once: Lovers come before Civilians,
// Mafia before the Jester, the Jester before the Serial Killer.
enum class Winner { None, Nobody, Lovers, Civilians, Mafia, Jester, SerialKiller };

struct Announcement {
    const char* title;
    const char* text;
    const char* clip;
};

// None has no entry, and at() throws on a missing key, so ExpectWinner has to deal with None
// before it looks here. A new outcome needs its entry here as well as its enumerator.
const std::map<Winner, Announcement> kAnnouncements = {
    {Winner::Nobody, {"Nobody Wins", "Everybody died!", "acWinNobody"}},
    {Winner::Lovers, {"Lovers Wins", "The lovers are the last two alive!", "acWinLovers"}},
    {Winner::Civilians, {"Civilians Win", "All mafia members have been killed!", "acWinCivilians"}},
    {Winner::Mafia, {"Mafia Win", "All civilians have been killed!", "acWinMafia"}},
    {Winner::Jester, {"Jester Wins", "The jester got himself put on trial!", "acWinJester"}},
    {Winner::SerialKiller,
     {"Serial Killer Wins", "The serial killer is the last one remaining!", "acWinSerialKiller"}},
};

// rfind with position 0 can match only at the very start, so this is a prefix test: "acWinMafia"
// counts, a clip with "acWin" further in does not.
bool IsWinClip(const std::string& clip) {
    return clip.rfind("acWin", 0) == 0;
}

class WinTest : public test::GameFixture {
protected:
    // As the shared game (four seats at least), in the first round.
    void Begin(const std::vector<Role>& roles) {
        // The qualified name matters: a bare Begin would find this method again and recurse
        // without end.
        GameFixture::Begin(roles);
        t.gameData().roundNumber = 1;
    }

    // Presses through the running death report until it hands over or the game ends.
    void RunReport() {
        GameManager& gm = t.gameManager();
        // The cap turns a report that never ends into a failed test instead of a hang.
        for (int guard = 0; guard < 20; ++guard) {
            Need(t.app.Click("deathBottomButton").ok(), "no death report on show");
            // There are two ways out. With no winner the state is still DeathState but the manager
            // is finishing it; with a winner the current state has already become WinScreenState.
            // Testing only one of them would press on past the end of the other.
            if (gm.Finishing() || gm.currentState != RS::DeathState) return;
        }
        Need(false, "the report did not end");
    }

    // Call it straight after RunReport. For None it expects the report to be still current and
    // about to hand over, which the next tick changes.
    void ExpectWinner(Winner w) {
        GameManager& gm = t.gameManager();
        const GamePanelView& u = t.ui().panels();
        // Counts over all that was played in this test, so a winner announced twice fails just as
        // one not announced does.
        const auto wins = std::count_if(t.audio.played.begin(), t.audio.played.end(), IsWinClip);
        if (w == Winner::None) {
            EXPECT_EQ(wins, 0);
            EXPECT_TRUE(gm.Finishing());
            EXPECT_EQ(gm.currentState, RS::DeathState);
            // An empty title and button show that no end screen was filled in behind the report.
            EXPECT_EQ(u.roleTitle->text, "");
            EXPECT_EQ(u.roleBottomButtonText->text, "");
            return;
        }
        const Announcement& a = kAnnouncements.at(w);
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(t.audio.played.back(), a.clip);
        EXPECT_EQ(u.roleTitle->text, a.title);
        EXPECT_EQ(u.roleText->text, a.text);
        EXPECT_EQ(u.roleBottomButtonText->text, "Menu");
        // A win replaces the report at once instead of leaving it to hand over to the next state
        // in the loop: the end screen is live, the report is not, and nothing is waiting to
        // finish.
        EXPECT_FALSE(gm.Finishing());
        EXPECT_EQ(gm.currentState, RS::WinScreenState);
        EXPECT_NE(gm.LiveState(RS::WinScreenState), nullptr);
        EXPECT_EQ(gm.LiveState(RS::DeathState), nullptr);
    }
};

// ---------------------------------------------------------------------------------------------
// Who wins when a death report is over.

struct WinCase : test::NamedCase {
    std::vector<Role> roles;
    // Dead before the report begins; the reported seats, by contrast, are still alive when it is
    // entered.
    Ids alreadyDead;
    Ids reported;  // dies in this report
    // When one of two loved seats dies in the report, the other dies too. In the first case seats
    // 0 and 3 are dead, seat 1 is reported and seat 2 loves him, so nobody is left.
    Ids inLove;
    std::vector<RS> loop;
    // Index in `loop` of the report: 1 follows the night, 4 the classic vote, 5 the modern trial.
    int32_t reportAt;
    // Seat, or -1 for nobody. For a Jester win it must be the Jester's own seat.
    int32_t lastKilled;
    Winner winner;
    // Last, so that a case may leave it out and be a night's death.
    DeathCause cause = DeathCause::Night;  // why the reported died
};

// WithParamInterface adds GetParam() without a second testing::Test base, since WinTest already is
// a test fixture.
class WinCheckTest : public WinTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinCheckTest, FirstOutcomeThatHoldsEndsTheGame) {
    const WinCase& c = GetParam();
    Begin(c.roles);
    GameData& d = t.gameData();
    for (int32_t s : c.alreadyDead) d.players[static_cast<std::size_t>(s)].alive = false;
    for (int32_t s : c.inLove) d.players[static_cast<std::size_t>(s)].love = true;
    d.deathReport.dead = c.reported;
    d.skipIfNoDeaths = false;
    d.lastKilled = c.lastKilled;
    d.deathReport.cause = c.cause;
    // Entered only now, when all that the report works from is in place.
    Enter(RS::DeathState, c.loop, c.reportAt);
    RunReport();
    ExpectWinner(c.winner);
}

using R = Role;
using DC = DeathCause;
// One mafia member against three others. Without seat 0 the civilians win; without seats 2 and 3
// one mafia member faces one civilian, and that is not yet a win.
const std::vector<Role> kFour = {R::Mafia, R::Civilian, R::Doctor, R::Civilian};

// Each case is judged on who is left after the report. A living Jester does not hold up the
// Civilians but does hold up the Mafia; a living Serial Killer holds up both, and wins only alone.
// In MafiaBeforeTheJester seats 2 and 3 are dead and the Jester, seat 1, is condemned: only seat 0
// is left, so the Mafia win although the verdict fell on the Jester. In
// JesterDiesWithTheCondemnedHeLoves the verdict falls on seat 2 and the Jester only follows him,
// which is no win.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, WinCheckTest,
    ::testing::Values(
        WinCase{"EverybodyDeadBeforeTheLovers",
                {R::Mafia, R::Lover, R::Civilian, R::Civilian},
                {0, 3},
                {1},
                {1, 2},
                kClassic,
                1,
                -1,
                Winner::Nobody},
        WinCase{"LoversLastTwoOneOfThemMafia",
                {R::Mafia, R::Lover, R::Civilian, R::Civilian, R::Mafia},
                {0, 2},
                {3},
                {1, 4},
                kClassic,
                1,
                -1,
                Winner::Lovers},
        WinCase{"LoversBeforeCivilians",
                {R::Mafia, R::Lover, R::Civilian, R::Civilian},
                {3},
                {0},
                {1, 2},
                kClassic,
                1,
                -1,
                Winner::Lovers},
        WinCase{"LoversLastTwoOneOfThemTheSerialKiller",
                {R::Mafia, R::Lover, R::SerialKiller, R::Civilian},
                {0},
                {3},
                {1, 2},
                kClassic,
                1,
                -1,
                Winner::Lovers},
        WinCase{"LoverAloneIsACivilian",
                {R::Mafia, R::Lover, R::Civilian, R::Civilian},
                {2, 3},
                {0},
                {1},
                kClassic,
                1,
                -1,
                Winner::Civilians},
        WinCase{"LastMafiaFalls", kFour, {}, {0}, {}, kClassic, 1, -1, Winner::Civilians},
        WinCase{"JesterLeftAliveDoesNotStopTheCivilians",
                {R::Mafia, R::Jester, R::Civilian, R::SerialKiller},
                {3},
                {0},
                {},
                kClassic,
                1,
                -1,
                Winner::Civilians},
        WinCase{"OnlyMafiaLeft",
                {R::Mafia, R::Godfather, R::Civilian, R::Civilian},
                {2},
                {3},
                {},
                kClassic,
                1,
                -1,
                Winner::Mafia},
        WinCase{"MafiaAtParityIsNoWin", kFour, {2}, {3}, {}, kClassic, 1, -1, Winner::None},
        WinCase{"GodfatherAndJesterLeft",
                {R::Godfather, R::Jester, R::Civilian, R::Civilian},
                {3},
                {2},
                {},
                kClassic,
                1,
                -1,
                Winner::None},
        WinCase{"SerialKillerAndMafiaLeft",
                {R::Mafia, R::SerialKiller, R::Civilian, R::Civilian},
                {3},
                {2},
                {},
                kClassic,
                1,
                -1,
                Winner::None},
        WinCase{"SerialKillerWithOneOther",
                {R::Mafia, R::SerialKiller, R::Civilian, R::Civilian},
                {3},
                {0},
                {},
                kClassic,
                1,
                -1,
                Winner::None},
        WinCase{"SerialKillerAlone",
                {R::Mafia, R::SerialKiller, R::Civilian, R::Civilian},
                {2, 3},
                {0},
                {},
                kClassic,
                1,
                -1,
                Winner::SerialKiller},
        WinCase{"JesterGuiltyAtTheTrial",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian},
                {3},
                {1},
                {},
                kModern,
                5,
                1,
                Winner::Jester,
                DC::Condemned},
        WinCase{"JesterCondemnedByTheVote",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian},
                {3},
                {1},
                {},
                kClassic,
                4,
                1,
                Winner::Jester,
                DC::Condemned},
        WinCase{"JesterKilledAtNight",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian},
                {3},
                {1},
                {},
                kClassic,
                1,
                1,
                Winner::None},
        WinCase{"MafiaBeforeTheJester",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian},
                {2, 3},
                {1},
                {},
                kModern,
                5,
                1,
                Winner::Mafia,
                DC::Condemned},
        WinCase{"JesterBeforeTheSerialKiller",
                {R::SerialKiller, R::Jester, R::Civilian, R::Civilian},
                {2, 3},
                {1},
                {},
                kModern,
                5,
                1,
                Winner::Jester,
                DC::Condemned},
        WinCase{"SomeoneElseExecutedAfterTheJesterDied",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian, R::Civilian},
                {1},
                {2},
                {},
                kModern,
                5,
                2,
                Winner::None,
                DC::Condemned},
        WinCase{"CondemnedJesterTakesHisLovedOneAlong",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian, R::Civilian},
                {},
                {1},
                {1, 3},
                kModern,
                5,
                1,
                Winner::Jester,
                DC::Condemned},
        WinCase{"JesterDiesWithTheCondemnedHeLoves",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian, R::Civilian},
                {},
                {2},
                {1, 2},
                kModern,
                5,
                2,
                Winner::None,
                DC::Condemned},
        WinCase{"JesterShotByTheSheriff",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian, R::Civilian},
                {3},
                {1},
                {},
                kClassic,
                1,
                3,
                Winner::None,
                DC::SheriffShot},
        // The shot leaves `lastKilled` to the night that killed the Jester.
        WinCase{"SheriffShootsAfterTheNightKilledTheJester",
                {R::Mafia, R::Jester, R::Civilian, R::Civilian, R::Civilian},
                {1},
                {2},
                {},
                kModern,
                1,
                1,
                Winner::None,
                DC::SheriffShot}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// Whether the Jester got himself executed.

struct JesterCase : test::NamedCase {
    std::vector<RS> loop;
    // Set directly on the manager, without entering a state; -1 stands before the first entry.
    int32_t currentStateID;
    DeathCause cause;
    Role seatOne;  // the Jester's seat, or another role when none is dealt
    bool seatOneAlive;
    // Seat 1 is the one that can count; 2 is someone else and -1 nobody.
    int32_t lastKilled;
    bool executed;
};

class JesterTest : public WinTest, public ::testing::WithParamInterface<JesterCase> {};

// True takes all three together: the cause is Condemned, the Jester is dead, and `lastKilled` is
// his seat. The cases spoil these one at a time.
TEST_P(JesterTest, OnlyTheTownsVerdictOnHimCounts) {
    const JesterCase& c = GetParam();
    Begin({R::Mafia, c.seatOne, R::Civilian, R::Civilian});
    t.gameData().players[1].alive = c.seatOneAlive;
    t.gameData().lastKilled = c.lastKilled;
    t.gameData().deathReport.cause = c.cause;
    t.gameManager().gameLoop = c.loop;
    t.gameManager().currentStateID = c.currentStateID;
    EXPECT_EQ(t.gameManager().JesterWasExecuted(), c.executed);
}

// The trial is the last entry, so the report on its verdict comes round at index 0. A check that
// looked one entry back for the trial would step off the front of the list there.
const std::vector<RS> kTrialLast = {RS::DeathState, RS::NightState, RS::TrialState};

// The loop position is where the report stands in a game; the cases that set it elsewhere show
// that it is the cause, not the place, that decides.
INSTANTIATE_TEST_SUITE_P(
    Jester, JesterTest,
    ::testing::Values(
        JesterCase{"AfterTheTrial", kModern, 5, DC::Condemned, R::Jester, false, 1, true},
        JesterCase{"AfterTheVote", kClassic, 4, DC::Condemned, R::Jester, false, 1, true},
        JesterCase{"AfterTheNight", kClassic, 1, DC::Night, R::Jester, false, 1, false},
        JesterCase{"ShotByTheSheriff", kClassic, 1, DC::SheriffShot, R::Jester, false, 1, false},
        JesterCase{"NightReportWhereTheVerdictWouldBe", kModern, 5, DC::Night, R::Jester, false, 1,
                   false},
        JesterCase{"VerdictWhereTheNightReportWouldBe", kClassic, 1, DC::Condemned, R::Jester,
                   false, 1, true},
        JesterCase{"VerdictAtTheFirstEntry", kTrialLast, 0, DC::Condemned, R::Jester, false, 1,
                   true},
        JesterCase{"VerdictWhileTheFirstStateIsCurrent", kTrialLast, -1, DC::Condemned, R::Jester,
                   false, 1, true},
        JesterCase{"JesterStillAlive", kModern, 5, DC::Condemned, R::Jester, true, 1, false},
        JesterCase{"SomeoneElseWasExecuted", kModern, 5, DC::Condemned, R::Jester, false, 2, false},
        JesterCase{"NoJesterDealtNobodyExecuted", kModern, 5, DC::Condemned, R::Civilian, false, -1,
                   false}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// The end screen.

TEST_F(WinTest, WinnerScreenShowsOnRedAndItsButtonStartsAFreshGame) {
    Begin({R::Mafia, R::Civilian, R::Civilian, R::Civilian});
    // Starts from another gradient, so the red checked below cannot be left over from the set-up.
    t.ui().gradientLerper->updateGradient(GradientLerper::trial);
    // Seat 0 is the only mafia member, so his death ends the game for the Civilians.
    t.gameData().deathReport.dead = {0};
    Enter(RS::DeathState, kClassic, 4);
    RunReport();
    ASSERT_EQ(t.gameManager().currentState, RS::WinScreenState);
    t.app.Tick();
    // Good only until the button is pressed: that builds a new screen, so the later check asks for
    // panels() afresh.
    const GamePanelView& u = t.ui().panels();
    EXPECT_TRUE(u.roleObject->IsShown());
    EXPECT_FALSE(u.deathObject->IsShown());
    EXPECT_FALSE(u.chooseObject->IsShown());
    EXPECT_FALSE(u.countdownObject->IsShown());
    EXPECT_FALSE(u.trialObject->IsShown());
    EXPECT_EQ(t.ui().gradientLerper->nextBackground, GradientLerper::red);
    EXPECT_EQ(u.roleTitle->text, "Civilians Win");
    // With no press the end screen stays; it does not run out by itself.
    t.app.Advance(2.0);
    EXPECT_EQ(t.gameManager().currentState, RS::WinScreenState);

    ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
    // The old screen is gone; everything below is read from the one built after the press.
    EXPECT_TRUE(t.gameData().players.empty());
    EXPECT_TRUE(t.app.scene().Find("MainMenu")->IsShown());
    EXPECT_FALSE(t.app.scene().Find("ClassicGameSetupMenu")->IsShown());
    EXPECT_FALSE(t.app.scene().Find("GameMenu")->IsShown());
    // The winner's line is cut off with the game it belonged to.
    EXPECT_FALSE(t.audio.voiceOn);
    EXPECT_FALSE(t.audio.musicOn);
    EXPECT_EQ(t.ui().panels().roleTitle->text, "");
    t.app.Advance(1.0);
    // The end screen's state does not live on into the fresh game.
    EXPECT_EQ(t.gameManager().LiveState(RS::WinScreenState), nullptr);
}

// Unlike the table's cases, this one sets neither cause nor `lastKilled`: the vote itself has to
// leave them so that the report finds a condemned Jester.
TEST_F(WinTest, JesterCondemnedByTheClassicVoteWinsAtTheReport) {
    Begin({R::Mafia, R::Civilian, R::Jester, R::Civilian, R::Civilian});
    Enter(RS::VotingState, kClassic, 3);
    // Everyone but the Jester names him; he names nobody.
    for (int32_t voter = 0; voter < 5; ++voter) {
        Need(t.app.Click("chooseBottomButton").ok(), "pass");
        // Pick takes a position in the list, not a seat, so the entry is looked up by its
        // playerID: 2 for the Jester, -1 for nobody. Children that are not vote buttons are passed
        // over. With no match the first entry would be picked.
        int entry = 0;
        const auto& list = t.ui().panels().chooseVoteDropdownContent->children;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto* e = dynamic_cast<const playerVoteButton*>(list[i].get());
            if (e != nullptr && e->playerID == (voter == 2 ? -1 : 2)) entry = static_cast<int>(i);
        }
        Need(t.app.Pick(entry).ok(), "pick");
        Need(t.app.Click("chooseBottomButton").ok(), "vote");
    }
    // The verdict is on record as soon as the last vote is cast; the report itself is current only
    // after the two ticks below, and RunReport needs it on show.
    ASSERT_EQ(t.gameData().deathReport.dead, Ids{2});
    t.app.Tick();
    t.app.Tick();
    ASSERT_EQ(t.gameManager().currentState, RS::DeathState);
    ASSERT_EQ(t.gameManager().currentStateID, 4);
    RunReport();
    ExpectWinner(Winner::Jester);
}

// Seat 1 dies and leaves two mafia members against two civilians, so no outcome holds. One tick
// later the loop has moved from the report at index 1 to the discussion at 2.
TEST_F(WinTest, NoWinnerLeavesTheRoundGoing) {
    Begin({R::Mafia, R::Civilian, R::Civilian, R::Civilian, R::Mafia});
    t.gameData().deathReport.dead = {1};
    Enter(RS::DeathState, kClassic, 1);
    RunReport();
    ExpectWinner(Winner::None);
    t.app.Tick();
    EXPECT_EQ(t.gameManager().currentState, RS::DiscussionState);
    EXPECT_EQ(t.gameManager().currentStateID, 2);
}

}  // namespace
}  // namespace mafia
