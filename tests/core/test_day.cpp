/*
 * Drives a whole app through the daytime part of a game and checks what the table sees and hears:
 * the timed periods, the sheriff's shot, the death report, the classic vote and the trial. A test
 * deals roles with Begin, alters the game data, puts the state machine at a place in a loop with
 * Enter, then presses buttons and runs ticks. The order matters, since a state acts on the round,
 * the living and the flags as it starts. A shot or a verdict only fills the death report; the
 * victim dies when that report announces him. A state that runs to its end usually marks the
 * machine as finishing, and the next tick moves it on, hence the one or two ticks between a last
 * press and the next screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NamedCase.h"
#include "TestApp.h"
#include "content/RoundScripts.h"
#include "day/DeathScript.h"
#include "day/SheriffScript.h"
#include "day/TimedPeriodScript.h"
#include "day/TrialScript.h"
#include "day/VotingScript.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/MemoryServices.h"
#include "platform/RandomSource.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"
#include "presentation/playerPortrait.h"

namespace mafia {
namespace {

using test::Ids;
using test::kClassic;
using test::kFrame;
using test::kModern;
using test::Need;
using RS = RoundScripts;
using Clips = std::vector<std::string>;
// Voter seat -> the seat he names (-1: "None"); a living voter left out names "None".
using Picks = std::map<int32_t, int32_t>;
using Layers = std::array<PortraitLayer, 9>;

// Begin sets no discussion time of its own, so this has to agree with what the shared game is set
// up with.
constexpr double kDiscussion = 180.0;  // three minutes typed into the set-up
constexpr double kTownHall = 240.0;    // kept apart from the discussion so a mix-up shows
// Gathers the nine layers into one array, so that two portraits compare with a single ==.
Layers LayersOf(const playerPortrait& p) {
    return {p.hairBack,  p.eyes, p.nose, p.mouth,     p.eyeBrows,
            p.hairFront, p.face, p.body, p.background};
}

// Deals no Mafia at all; a test that needs one changes a seat's role after Begin.
std::vector<Role> Civilians(std::size_t n) {
    return std::vector<Role>(n, Role::Civilian);
}

// Adds to the shared game what the day's screens need: seats that can be told apart by their
// portraits, and a walk through the accusation ballots that the classic vote and the trial share.
class DayTest : public test::GameFixture {
protected:
    // As the shared game, with looks that tell every seat apart and a town hall time of its own.
    void Begin(const std::vector<Role>& roles) {
        GameFixture::Begin(roles);
        GameData& d = t.gameData();
        for (std::size_t i = 0; i < roles.size(); ++i) {
            PlayerClass& p = d.players[i];
            // Eyes and nose together number the seat, so no two seats look alike: seat 1 gets eyes
            // 1 and nose 0, seat 9 eyes 1 and nose 1. PortraitOf depends on this. The background
            // alone would not do, as it repeats after ten seats.
            p.eyes = static_cast<int32_t>(i % 8);
            p.nose = static_cast<int32_t>(i / 8);
            p.backgroundColor = static_cast<int32_t>(i % 10);
        }
        d.TownHallTime = kTownHall;
    }

    // Clears the alive flag and nothing else: no report is made and no winner looked for. Call it
    // after Begin, which deals the seats, and before Enter, so that the state starts with these
    // players already dead.
    void Kill(const Ids& seats) {
        for (int32_t s : seats) t.gameData().players[static_cast<std::size_t>(s)].alive = false;
    }

    // As the shared entry, in round `round` and with the log holding only what the state says.
    void Enter(RS state, const std::vector<RS>& loop, int32_t index, int32_t round = 1) {
        // Set before the state starts, because a state may act on the round at once: the first
        // day, round 0, halves the discussion and passes over the vote and the trial.
        t.gameData().roundNumber = round;
        // Cleared before the entry, so that a test can compare the whole log with the lines the
        // new state writes.
        t.log.lines.clear();
        GameFixture::Enter(state, loop, index);
    }

    // For presses that must be accepted. Where a test expects a refusal, or does not care, it
    // calls t.app.Click itself and no failure is raised.
    void Press(const std::string& button) {
        Need(t.app.Click(button).ok(), button + " cannot be pressed");
    }

    // The living seats in the order the game data gives them, without `skip`. The default of -1 is
    // no seat, so nobody is left out.
    Ids Living(int32_t skip = -1) {
        Ids ids;
        for (int32_t id : t.gameData().AlivePlayerIds()) {
            if (id != skip) ids.push_back(id);
        }
        return ids;
    }

    // Seats count from 0, so seat 0 is Ann, 1 Bob, 2 Cat, 3 Dan and 4 Eve.
    const std::string& Name(int32_t seat) {
        return t.gameData().players[static_cast<std::size_t>(seat)].name;
    }

    // The choose-panel vote shared by the classic vote and the trial's accusation: every living
    // player in seat order receives the phone and names a player.
    void Accuse(const Picks& picks) {
        // Two presses a voter: the first takes the phone and opens his ballot, the second casts
        // it. The list of voters is drawn up once, before the first press. After the last vote the
        // state has reached its verdict, and the caller checks that.
        for (int32_t voter : Living()) {
            EXPECT_EQ(t.ui().panels().chooseText->text, "Pass the phone to " + Name(voter) + ".");
            Press("chooseBottomButton");
            // Stops the test here if the ballot is someone else's; otherwise the picks would be
            // cast by the wrong voters and the failure would show up far away, in the verdict.
            Need(t.ui().panels().chooseTitle->text == Name(voter) + ", vote to put on trial:",
                 "the phone did not reach " + Name(voter));
            // A voter missing from the map picks -1, the entry for nobody, so a case has to list
            // just the votes that matter.
            const auto pick = picks.find(voter);
            PickPlayer(pick == picks.end() ? -1 : pick->second);
            Press("chooseBottomButton");
        }
    }

    // The seat whose looks the portrait shows under the seat's name; -1 if none.
    int32_t PortraitOf(const playerPortrait& shown) {
        // Draws each seat afresh on a scratch portrait and compares layers and name with the one
        // on show, so the test needs no table of which sprite belongs to which look. The first
        // match wins, which is enough because Begin gives each seat its own looks.
        const GameData& d = t.gameData();
        for (std::size_t id = 0; id < d.players.size(); ++id) {
            playerPortrait expected("expected");
            expected.ShowPlayer(d, static_cast<int32_t>(id));
            if (LayersOf(shown) == LayersOf(expected) && shown.playerName == d.players[id].name) {
                return static_cast<int32_t>(id);
            }
        }
        return -1;
    }

    // Reads the flag in the game data, not the screen: between a verdict and its report the
    // condemned is still alive here.
    bool Alive(int32_t seat) { return t.gameData().players[static_cast<std::size_t>(seat)].alive; }

    // Gives back the matching lines themselves; callers take the size to check that something was
    // logged exactly once.
    std::vector<std::string> Count(const std::string& line) {
        std::vector<std::string> found;
        for (const auto& l : t.log.lines) {
            if (l == line) found.push_back(l);
        }
        return found;
    }
};

// ---------------------------------------------------------------------------------------------
// The clock text.

struct TimeCase {
    // A time left, in seconds, and the text the clock should show for it.
    double seconds;
    const char* shown;
};
// googletest finds this by argument-dependent lookup and prints the case readably when a test
// fails.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.seconds << " s";
}

class TimeTextTest : public ::testing::TestWithParam<TimeCase> {};

// Seconds are cut off, not rounded: 59.99 shows 0:59 and 65.5 shows 1:05. A time just below zero
// shows 0:00 rather than a minus sign.
TEST_P(TimeTextTest, ShowsTheWholeSecondsLeft) {
    EXPECT_EQ(TimedPeriodScript::TimeText(GetParam().seconds), GetParam().shown);
}

// The hour part appears from 3600 s on, and the minutes are padded to two digits only then: 3725 s
// is 1 h 2 min 5 s, "1:02:05", while 65.5 s is "1:05". Hours do not wrap at a day, so 90061 s is
// "25:01:01". In the last case 2147483647 minutes are 35791394 hours and 7 minutes.
INSTANTIATE_TEST_SUITE_P(
    Clock, TimeTextTest,
    ::testing::Values(TimeCase{300.0, "5:00"}, TimeCase{150.0, "2:30"}, TimeCase{65.5, "1:05"},
                      TimeCase{60.0, "1:00"}, TimeCase{59.99, "0:59"}, TimeCase{10.0, "0:10"},
                      TimeCase{9.2, "0:09"}, TimeCase{0.4, "0:00"}, TimeCase{-0.01, "0:00"},
                      TimeCase{3599.9, "59:59"}, TimeCase{3600.0, "1:00:00"},
                      TimeCase{3725.0, "1:02:05"}, TimeCase{3909.0, "1:05:09"},
                      TimeCase{36659.5, "10:10:59"}, TimeCase{90061.0, "25:01:01"},
                      // The longest discussion the set-up takes: 2^31 - 1 minutes.
                      TimeCase{2147483647.0 * 60.0, "35791394:07:00"}));

// ---------------------------------------------------------------------------------------------
// The timed day periods.

struct PeriodCase : test::NamedCase {
    // The state under test, which must stand in `loop` at `index`. The tests also read the entry
    // at index + 1 as the state that follows, so `index` must not be the loop's last.
    RS state;
    std::vector<RS> loop;
    int32_t index;
    // 0 is the first day, on which the discussion lasts half its time.
    int32_t round;
    const char* startLine;
    // Seconds the period should last from its start, before the first tick takes its share.
    double length;
    const char* clip;
    GradientLerper::BackgroundType background;
    const char* title;
    const char* text;
};

const char* const kWalkText =
    "Feel free to walk around the room and talk to groups or specific people at this time.";

// Runs the tests below for each kind of timed period. The living sheriff in seat 1 matters: it
// puts the shoot button on the screen, so that the tests can see it taken away at the end.
class PeriodTest : public DayTest, public ::testing::WithParamInterface<PeriodCase> {
protected:
    void SetUp() override {
        Begin({Role::Mafia, Role::Sheriff, Role::Civilian, Role::Doctor, Role::Civilian});
    }
};

// Follows one period from its first tick to the state after it. The long stretch is run in two
// jumps that stop well away from a change of digits, and the end is then approached tick by tick.
TEST_P(PeriodTest, RunsItsClockDownAndHandsOverWhenTimeIsUp) {
    const PeriodCase& c = GetParam();
    Enter(c.state, c.loop, c.index, c.round);
    const GamePanelView& u = t.ui().panels();
    EXPECT_TRUE(u.countdownObject->IsShown());
    EXPECT_FALSE(u.chooseObject->IsShown());
    EXPECT_FALSE(u.deathObject->IsShown());
    // The whole log is compared, so a second start line or a stray message fails too.
    EXPECT_EQ(t.log.lines, std::vector<std::string>{c.startLine});
    EXPECT_EQ(t.audio.played, Clips{c.clip});
    EXPECT_EQ(t.ui().gradientLerper->nextBackground, c.background);
    EXPECT_EQ(u.countdownTitle->text, c.title);
    EXPECT_EQ(u.countdownText->text, c.text);
    EXPECT_EQ(u.countdownBottomButtonText->text, "End Early");
    // Entering the state has already run one tick of the clock, so one frame is gone from the full
    // length.
    EXPECT_DOUBLE_EQ(t.gameData().cTime, c.length - kFrame);

    // Mid-second targets keep rounding away from the shown digits.
    t.app.Run(TicksIn(t.gameData().cTime - 65.5));
    // Half a second stands between 65.5 and the nearest change of the text, so a rounding error of
    // a tick or so cannot turn 1:05 into another time.
    EXPECT_EQ(u.countdownTimer->text, "1:05");
    // Leaves about a quarter of a second: the clock already reads 0:00 but the period must not be
    // over yet, since it ends below zero and not when the digits reach it.
    t.app.Run(TicksIn(65.25f));
    EXPECT_EQ(u.countdownTimer->text, "0:00");
    EXPECT_FALSE(t.gameManager().Finishing());

    // Tick by tick to the one that crosses zero.
    ASSERT_LE(test::TicksUntil(
                  t.app, [&] { return t.gameManager().Finishing(); }, 30),
              30);
    // Ending clears the text rather than writing the last time, which has gone below zero by now.
    EXPECT_EQ(u.countdownTimer->text, "") << "a negative time was left on show";
    EXPECT_FALSE(u.countdownTopButton->active);
    EXPECT_EQ(t.log.lines.back(), "Discussion time is up.");
    EXPECT_TRUE(t.gameManager().Finishing());

    // The period only marked itself as finished; this tick moves the machine to the next place in
    // the loop and drops the old state.
    t.app.Tick();
    EXPECT_EQ(t.gameManager().currentStateID, c.index + 1);
    EXPECT_EQ(t.gameManager().currentState, c.loop[static_cast<std::size_t>(c.index + 1)]);
    EXPECT_EQ(t.gameManager().LiveState(c.state), nullptr);
    // Checked after the hand-over, so an ending that ran again on the extra tick would be counted.
    EXPECT_EQ(Count("Discussion time is up.").size(), 1u);
}

// The early end must leave the same picture as the clock's end: no time, no shoot button and the
// machine finishing. A sheriff who could still shoot in the gap before the next tick would pull
// the machine away from its hand-over.
TEST_P(PeriodTest, EndEarlyHandsOverOnceAndHidesTheShootButton) {
    const PeriodCase& c = GetParam();
    Enter(c.state, c.loop, c.index, c.round);
    ASSERT_TRUE(t.ui().panels().countdownTopButton->active);
    t.app.Run(TicksIn(3.0f));
    // Pressed after three seconds, well inside the shortest period here, which lasts 90 s.
    Press("countdownBottomButton");
    EXPECT_EQ(t.log.lines.back(), "Skipping discussion.");
    EXPECT_EQ(t.ui().panels().countdownTimer->text, "");
    EXPECT_FALSE(t.ui().panels().countdownTopButton->active);
    EXPECT_TRUE(t.gameManager().Finishing());
    t.app.Click("countdownBottomButton");  // a second tap before the machine moves on
    EXPECT_EQ(Count("Skipping discussion.").size(), 1u);
    t.app.Tick();
    EXPECT_EQ(t.gameManager().currentState, c.loop[static_cast<std::size_t>(c.index + 1)]);
}

// Only the discussion is halved in round 0: 180 s become 90 s. The day period and the town hall
// run in full on the same round, 180 s and 240 s.
INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodTest,
    ::testing::Values(PeriodCase{"Discussion", RS::DiscussionState, kClassic, 2, 1,
                                 "Starting Discussion period.", kDiscussion, "acDiscussionStart",
                                 GradientLerper::day, "Day", ""},
                      PeriodCase{"DiscussionFirstDayIsHalved", RS::DiscussionState, kClassic, 2, 0,
                                 "Starting Discussion period.", kDiscussion / 2,
                                 "acDiscussionStart", GradientLerper::day, "Day", ""},
                      PeriodCase{"DayPeriodFirstDayIsWhole", RS::DayPeriodState, kModern, 2, 0,
                                 "Starting Day period.", kDiscussion, "acDiscussionStart",
                                 GradientLerper::day, "Day", kWalkText},
                      PeriodCase{"TownHall", RS::TownHallState, kModern, 3, 0,
                                 "Starting Town hall meeting.", kTownHall, "acTownHallStarting",
                                 GradientLerper::trial, "Town Hall", "Discuss as a group"}),
    test::CaseName());

// A pause must hold the clock itself and not merely the text.
TEST_F(DayTest, PausedPeriodKeepsItsTime) {
    Begin(Civilians(5));
    Enter(RS::DiscussionState, kClassic, 2);
    const double left = t.gameData().cTime;
    t.gameData().clock.paused = true;
    // Far longer than the 180 s of the period, so a clock that ran on while paused would have
    // ended it.
    t.app.Run(TicksIn(500.0f));
    // Compared exactly: a paused tick may not take off even a rounding error.
    EXPECT_EQ(t.gameData().cTime, left);
    EXPECT_FALSE(t.gameManager().Finishing());
    t.gameData().clock.paused = false;
    // Leaves 30.5 s, again half a second from a change of digits, and shows that the clock goes on
    // from where it was held.
    t.app.Run(TicksIn(static_cast<float>(left - 30.5)));
    EXPECT_EQ(t.ui().panels().countdownTimer->text, "0:30");
}

// Periods as long as the set-up allows: a float clock ran 1.875 times too fast at 5,000
// minutes and stood still from about 146 hours, as each 1/60 s frame rounded to a step of the
// float or to nothing.
struct LongPeriodCase : test::NamedCase {
    // Goes into the game data as seconds, sixty times this value.
    double minutes;  // as typed into the set-up
    int32_t round;
    // The text after the first tick, so just under the full time: 10000 minutes are 166 h 40 min,
    // and one frame less shows as 166:39:59.
    const char* firstShown;
};

// Checks periods too long to tick through by sampling them: a minute of frames at the start, one
// from the middle and one near the end.
class LongPeriodTest : public DayTest, public ::testing::WithParamInterface<LongPeriodCase> {
protected:
    // Takes the period to `seconds` left. Ticking through years of a shown clock would take
    // longer than years' worth of tests, so the loop's clocks are moved on at once and the tick
    // after writes what they read: the countdown's clock is a function of the game's clock.
    void JumpTo(double seconds) {
        // One tick fewer than the distance, because the tick run below takes the last step. With
        // 1/60 s ticks, going from 300 s to 90 s is 12600 ticks: 12599 are skipped and one is run.
        const auto gap = static_cast<Ticks>((t.gameData().cTime - seconds) / kFloatTick) - 1;
        // Already at the mark, or one tick from it. The first mark of the test is the time left at
        // that moment, which gives -1 here and leaves the clocks alone.
        if (gap <= 0) return;
        t.main().frameLoop.Skip(gap);
        t.app.Tick();
    }
};

// Each sampled minute must take the same time off, however large the number left; a clock that
// loses small steps against a big total fails at the first mark.
TEST_P(LongPeriodTest, EveryMinuteOfFramesTakesAMinuteOffToTheEnd) {
    const LongPeriodCase& c = GetParam();
    Begin(Civilians(5));
    t.gameData().DisscussionTime = c.minutes * 60.0;
    Enter(RS::DiscussionState, kClassic, 2, c.round);
    EXPECT_EQ(t.ui().panels().countdownTimer->text, c.firstShown);

    constexpr int kFramesAMinute = 3600;
    // The minute as its frames add up, taken from the frame length itself, so that the frame's own
    // rounding is not counted as an error of the clock.
    const double aMinute = kFramesAMinute * static_cast<double>(kFrame);
    const double length = t.gameData().cTime;
    // The last mark leaves a minute and a half; the minute of ticks run from it then ends with
    // about thirty seconds to go, which the last part of the test needs.
    for (const double mark : {length, length / 2, aMinute + 30.0}) {
        JumpTo(mark);
        const double before = t.gameData().cTime;
        for (int i = 0; i < kFramesAMinute; ++i) t.app.Tick();
        EXPECT_NEAR(before - t.gameData().cTime, aMinute, 1e-4) << "from " << before << " s";
    }

    // The last half minute ends on the frame that crosses zero.
    const double last = t.gameData().cTime;
    ASSERT_GT(last, 29.0);
    // The first whole frame at or past zero. With exactly 30 s left and 1/60 s frames this would
    // be 1800.
    const auto due = static_cast<int>(std::ceil(last / static_cast<double>(kFrame)));
    int frames = 0;
    // Stops one frame past the due one, so a period that ends late, or not at all, fails the
    // comparison with `due` instead of looping without end. One that ends early leaves a smaller
    // count.
    while (!t.gameManager().Finishing() && frames <= due) {
        t.app.Tick();
        ++frames;
    }
    EXPECT_EQ(frames, due);
    EXPECT_EQ(Count("Discussion time is up.").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, LongPeriodTest,
    ::testing::Values(LongPeriodCase{"TenThousandMinutes", 10000.0, 1, "166:39:59"},
                      LongPeriodCase{"TenThousandMinutesHalvedOnTheFirstDay", 10000.0, 0,
                                     "83:19:59"},
                      LongPeriodCase{"TheLongestTheSetUpTakes", 2147483647.0, 1, "35791394:06:59"}),
    test::CaseName());

// Who is dead and whether the shot is spent before the period starts, and whether the button
// should then be on show.
struct ShootCase : test::NamedCase {
    Ids dead;
    bool hasShot;
    bool offered;
};

class ShootButtonTest : public DayTest, public ::testing::WithParamInterface<ShootCase> {};

// The sheriff sits in seat 2. The button needs both a living sheriff and an unspent shot.
TEST_P(ShootButtonTest, IsOfferedOnlyToALivingSheriffWhoHasNotFired) {
    const ShootCase& c = GetParam();
    Begin({Role::Mafia, Role::Civilian, Role::Sheriff, Role::Civilian, Role::Doctor});
    Kill(c.dead);
    t.gameData().sheriffHasShot = c.hasShot;
    Enter(RS::TownHallState, kModern, 3);
    EXPECT_EQ(t.ui().panels().countdownTopButton->IsShown(), c.offered);
    if (c.offered) {
        EXPECT_EQ(t.ui().panels().countdownTopButtonText->text, "Shoot (Sheriff Only)");
    }
    // Looks again after five seconds of ticks, because a clock that rewrites its screen each tick
    // could bring the button back or take it away.
    t.app.Run(TicksIn(5.0f));
    EXPECT_EQ(t.ui().panels().countdownTopButton->IsShown(), c.offered);
}

// The last case kills two others and keeps the sheriff, so the button must follow his own life and
// not the number of deaths.
INSTANTIATE_TEST_SUITE_P(Sheriff, ShootButtonTest,
                         ::testing::Values(ShootCase{"Living", {}, false, true},
                                           ShootCase{"Dead", {2}, false, false},
                                           ShootCase{"AlreadyFired", {}, true, false},
                                           ShootCase{"OthersDead", {1, 3}, false, true}),
                         test::CaseName());

// Hiding the button is not enough: the press must be refused too, and the period must still be the
// current state afterwards.
TEST_F(DayTest, NoSheriffDealtNoShootButton) {
    Begin(Civilians(5));
    Enter(RS::DayPeriodState, kModern, 2);
    EXPECT_FALSE(t.ui().panels().countdownTopButton->IsShown());
    EXPECT_FALSE(t.app.Click("countdownTopButton").ok());
    EXPECT_EQ(t.gameManager().currentState, RS::DayPeriodState);
}

// ---------------------------------------------------------------------------------------------
// The sheriff's shot.

class SheriffTest : public DayTest {
protected:
    // Two Mafia, so one shot never ends the game unless a case wants it to.
    void SetUp() override {
        // Seat 0 and seat 5 are the Mafia, the sheriff is in seat 1 and the doctor in seat 3;
        // seats 2 and 4 are civilians. The targets in the tests below rely on these places.
        Begin({Role::Mafia, Role::Sheriff, Role::Civilian, Role::Doctor, Role::Civilian,
               Role::Mafia});
    }

    // Goes from a running period to the fired shot. The period must be offering the shoot button,
    // and `target` must be on the sheriff's list. Afterwards the machine is already on the death
    // report, which has not started: RunReport gives it the tick it needs.
    void Shoot(int32_t target) {
        Press("countdownTopButton");
        t.app.Tick();
        Need(t.gameManager().currentState == RS::SheriffState, "no sheriff screen");
        PickPlayer(target);
        Press("chooseBottomButton");
    }

    // Presses through the death report the machine is on; the names announced, in order.
    std::vector<std::string> RunReport() {
        // Starts the report that Shoot has left waiting.
        t.app.Tick();
        Need(t.gameManager().currentState == RS::DeathState, "no death report");
        std::vector<std::string> announced;
        // A limit, so that a report stuck on one screen fails below instead of hanging the test.
        for (int guard = 0; guard < 20; ++guard) {
            const std::string& text = t.ui().panels().deathText->text;
            // Collects the further deaths alone. The player who was shot is announced by the
            // report's opening text, so an empty result means that nobody died along with him.
            const auto also = text.find(" has also died!");
            if (also != std::string::npos) announced.push_back(text.substr(0, also));
            Press("deathBottomButton");
            // The report can end in two ways: it marks itself as finished, or a win takes the
            // machine straight to the win screen.
            if (t.gameManager().Finishing() || t.gameManager().currentState != RS::DeathState) {
                return announced;
            }
        }
        Need(false, "the report did not end");
        return announced;
    }
};

// Unlike a ballot, the list has no entry for nobody: the expected seats start at 0 and not at -1.
// The sheriff (1) and the dead player (4) are missing.
TEST_F(SheriffTest, ShootScreenOffersEveryLivingPlayerButTheSheriff) {
    Kill({4});
    Enter(RS::DiscussionState, kClassic, 2);
    Press("countdownTopButton");
    GameManager& gm = t.gameManager();
    // The shoot screen is no entry of the loop, so the press leaves the index where it was while
    // the period itself is dropped at once.
    EXPECT_EQ(gm.currentStateID, 2);
    EXPECT_EQ(gm.LiveState(RS::DiscussionState), nullptr);
    t.app.Tick();
    const GamePanelView& u = t.ui().panels();
    EXPECT_EQ(gm.currentState, RS::SheriffState);
    EXPECT_TRUE(u.chooseObject->IsShown());
    EXPECT_FALSE(u.countdownObject->IsShown());
    EXPECT_EQ(Offered(), (Ids{0, 2, 3, 5}));
    EXPECT_EQ(u.chooseTitle->text, "Sheriff, choose who you want to shoot:");
    EXPECT_EQ(u.chooseText->text, "");
    EXPECT_EQ(u.chooseBottomButtonText->text, "Shoot");
}

// Follows the shot through the data first and the screen second, since the two are one tick apart.
TEST_F(SheriffTest, ShotGoesToAReportOfItsOwn) {
    // Any value other than the target and -1 would do: it shows whether the shot writes over the
    // town's last verdict.
    t.gameData().lastKilled = 4;
    Enter(RS::DiscussionState, kClassic, 2);
    Press("countdownTopButton");
    t.app.Tick();
    PickPlayer(3);
    Press("chooseBottomButton");
    t.app.Click("chooseBottomButton");  // a second tap fires nothing more
    GameData& d = t.gameData();
    GameManager& gm = t.gameManager();
    EXPECT_EQ(d.deathReport.dead, Ids{3});
    EXPECT_EQ(t.audio.played.back(), "acSheriffShot");
    EXPECT_EQ(std::count(t.audio.played.begin(), t.audio.played.end(), "acSheriffShot"), 1);
    EXPECT_EQ(d.deathReport.title, "Trial");
    EXPECT_EQ(d.deathReport.deathText, "The sheriff shot Dan.");
    EXPECT_EQ(d.deathReport.noDeathText, "idk how you managed to do this");
    EXPECT_FALSE(d.skipIfNoDeaths);
    EXPECT_EQ(d.deathReport.cause, DeathCause::SheriffShot);
    EXPECT_EQ(d.lastKilled, 4) << "the shot is no verdict of the town";
    EXPECT_TRUE(d.sheriffHasShot);
    EXPECT_EQ(gm.currentState, RS::DeathState);
    // One place before the interrupted discussion (2). The machine steps forward by one when the
    // report ends, which brings the discussion round again.
    EXPECT_EQ(gm.currentStateID, 1);
    EXPECT_EQ(gm.LiveState(RS::SheriffState), nullptr);
    // The list names the target but he still lives; the report's first tick, run next, is what
    // kills him.
    EXPECT_TRUE(Alive(3));

    t.app.Tick();
    EXPECT_EQ(t.ui().panels().deathTitle->text, "Trial");
    EXPECT_EQ(t.ui().panels().deathText->text, "The sheriff shot Dan.");
    EXPECT_EQ(PortraitOf(*t.ui().panels().deathPlayerPortrait), 3);
    EXPECT_FALSE(Alive(3));
}

// An interrupted period: where it stands in its loop, how long it ran before the shot, and the
// length it should have when it starts again.
struct RestartCase : test::NamedCase {
    RS state;
    std::vector<RS> loop;
    int32_t index;
    int32_t round;
    float elapsed;
    double length;
};

class SheriffRestartTest : public SheriffTest, public ::testing::WithParamInterface<RestartCase> {};

// A shot does not use up the rest of the period: after the report it runs again at its full length
// for that round, whatever was left on the clock.
TEST_P(SheriffRestartTest, InterruptedPeriodStartsOverWithoutTheShootButton) {
    const RestartCase& c = GetParam();
    Enter(c.state, c.loop, c.index, c.round);
    t.app.Run(TicksIn(c.elapsed));
    Shoot(2);
    // For the loop that begins with the discussion this is -1, a place outside the loop; the step
    // after the report turns it into 0.
    EXPECT_EQ(t.gameManager().currentStateID, c.index - 1);
    const std::vector<std::string> announced = RunReport();
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(t.gameManager().Finishing()) << "the shot of a civilian ended the game";

    // Forgets the sounds up to here, so the check at the end hears only what the restarted period
    // plays.
    t.audio.played.clear();
    t.app.Tick();
    GameManager& gm = t.gameManager();
    EXPECT_EQ(gm.currentStateID, c.index);
    EXPECT_EQ(gm.currentState, c.state);
    // Coming to index 0 normally opens a new round. Going back to a period that stands there must
    // not, or the first day would turn into the second and the discussion would lose its halving.
    EXPECT_EQ(t.gameData().roundNumber, c.round);
    // The tick before changed the state; this one starts the period and takes the first frame off
    // its clock.
    t.app.Tick();
    ASSERT_NE(gm.LiveState(c.state), nullptr);
    EXPECT_TRUE(t.ui().panels().countdownObject->IsShown());
    EXPECT_DOUBLE_EQ(t.gameData().cTime, c.length - kFrame);
    // The shot is spent, so the restarted period cannot be interrupted a second time.
    EXPECT_FALSE(t.ui().panels().countdownTopButton->IsShown());
    EXPECT_FALSE(t.audio.played.empty());
}

// A loop that opens with a timed period, needed for the one case in which stepping back leaves the
// loop's start.
const std::vector<RS> kDiscussionFirst = {RS::DiscussionState, RS::VotingState, RS::DeathState,
                                          RS::NightState, RS::DeathState};

// The times run differ widely, from 20 s to 230 of the town hall's 240 s, to show that the time
// left has no bearing on the restart. On the first day the discussion comes back at 90 s, not 180
// s.
INSTANTIATE_TEST_SUITE_P(
    Places, SheriffRestartTest,
    ::testing::Values(
        RestartCase{"ClassicDiscussion", RS::DiscussionState, kClassic, 2, 1, 40.0f, kDiscussion},
        RestartCase{"FirstEntryOnTheFirstDay", RS::DiscussionState, kDiscussionFirst, 0, 0, 20.0f,
                    kDiscussion / 2},
        RestartCase{"DayPeriod", RS::DayPeriodState, kModern, 2, 2, 100.0f, kDiscussion},
        RestartCase{"TownHallWithTenSecondsLeft", RS::TownHallState, kModern, 3, 1,
                    kTownHall - 10.0f, kTownHall}),
    test::CaseName());

// Takes the same places as the restart tests, because the index set back for the restart is what a
// win must overrule.
class SheriffWinTest : public SheriffTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(SheriffWinTest, ShootingTheLastMafiaEndsTheGameFromTheReport) {
    const RestartCase& c = GetParam();
    // Leaves seat 0 as the last of the Mafia, so that shooting him decides the game.
    Kill({5});
    Enter(c.state, c.loop, c.index, c.round);
    t.app.Run(TicksIn(c.elapsed));
    Shoot(0);
    // Here the report leaves by the win screen rather than by finishing, and the loop in RunReport
    // stops on the change of state.
    RunReport();
    GameManager& gm = t.gameManager();
    EXPECT_EQ(t.ui().panels().roleTitle->text, "Civilians Win");
    EXPECT_EQ(gm.currentState, RS::WinScreenState);
    EXPECT_FALSE(gm.Finishing());
    EXPECT_EQ(gm.LiveState(RS::DeathState), nullptr) << "the death report was left running";
    // Gives the machine a second of ticks in which to go wrong: with the index one before the
    // period, a step forward would start the day over behind the win screen.
    t.app.Advance(1.0);
    EXPECT_EQ(gm.currentState, RS::WinScreenState);
    EXPECT_EQ(gm.LiveState(c.state), nullptr) << "the period started over after the game ended";
    EXPECT_TRUE(t.ui().panels().roleObject->IsShown());
    EXPECT_FALSE(t.ui().panels().countdownObject->IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Places, SheriffWinTest,
    ::testing::Values(
        RestartCase{"ClassicDiscussion", RS::DiscussionState, kClassic, 2, 1, 40.0f, kDiscussion},
        RestartCase{"FirstEntryOnTheFirstDay", RS::DiscussionState, kDiscussionFirst, 0, 0, 20.0f,
                    kDiscussion / 2},
        RestartCase{"DayPeriod", RS::DayPeriodState, kModern, 2, 2, 100.0f, kDiscussion},
        RestartCase{"TownHall", RS::TownHallState, kModern, 3, 1, 30.0f, kTownHall}),
    test::CaseName());

// Cat is shot, so she is in the report's opening text; Eve, in seat 4, is the one further death.
// With both Mafia alive against the sheriff and the doctor, this test checks the deaths and not
// the outcome.
TEST_F(SheriffTest, ShotLoverTakesTheLovedOneAlong) {
    GameData& d = t.gameData();
    d.players[2].love = true;
    d.players[4].love = true;
    Enter(RS::DayPeriodState, kModern, 2);
    Shoot(2);
    EXPECT_EQ(RunReport(), std::vector<std::string>{"Eve"});
    EXPECT_FALSE(Alive(2));
    EXPECT_FALSE(Alive(4));
}

// ---------------------------------------------------------------------------------------------
// The death report.

struct ReportDeathsCase : test::NamedCase {
    // How the deaths came about; this decides what becomes of lastKilled.
    DeathCause cause;
    Ids listed;  // on the list before the report
    Ids dead;
    // The whole list expected afterwards: those already on it first, then the new dead.
    Ids deadPlayers;
    int32_t lastKilled;  // 1 before the report
};
class ReportDeathsTest : public DayTest, public ::testing::WithParamInterface<ReportDeathsCase> {};

// Sets each field to something other than the expected result beforehand, so that a field left
// unwritten shows.
TEST_P(ReportDeathsTest, ListsTheDeadBehindThoseListedAndSaysWhoWasKilledLast) {
    const ReportDeathsCase& c = GetParam();
    Begin(Civilians(5));
    GameData& d = t.gameData();
    d.deathReport.dead = c.listed;
    d.lastKilled = 1;
    d.skipIfNoDeaths = true;
    // Picks a cause that differs from the case's own, as an equal one would hide a missing
    // assignment.
    d.deathReport.cause =
        c.cause == DeathCause::Condemned ? DeathCause::Night : DeathCause::Condemned;
    d.ReportDeaths({.cause = c.cause,
                    .dead = c.dead,
                    .title = "Title",
                    .deathText = "Death",
                    .noDeathText = "No death"});
    EXPECT_EQ(d.deathReport.dead, c.deadPlayers);
    EXPECT_EQ(d.lastKilled, c.lastKilled);
    EXPECT_EQ(d.deathReport.cause, c.cause);
    EXPECT_EQ(d.deathReport.title, "Title");
    EXPECT_EQ(d.deathReport.deathText, "Death");
    EXPECT_EQ(d.deathReport.noDeathText, "No death");
    EXPECT_FALSE(d.skipIfNoDeaths);
}

using DC = DeathCause;

// A night names the first on the whole list, so {3} followed by {2} gives 3. A condemnation names
// the condemned even behind an earlier death, so the same lists give 2. With nobody dead both give
// -1, and the sheriff's shot keeps the 1 set before.
INSTANTIATE_TEST_SUITE_P(
    Causes, ReportDeathsTest,
    ::testing::Values(
        ReportDeathsCase{"NightNamesTheFirstDead", DC::Night, {}, {2, 4}, {2, 4}, 2},
        ReportDeathsCase{"NightBehindAnEarlierDeath", DC::Night, {3}, {2}, {3, 2}, 3},
        ReportDeathsCase{"QuietNight", DC::Night, {}, {}, {}, -1},
        ReportDeathsCase{"TownCondemns", DC::Condemned, {}, {2}, {2}, 2},
        ReportDeathsCase{"CondemnedBehindAnEarlierDeath", DC::Condemned, {3}, {2}, {3, 2}, 2},
        ReportDeathsCase{"TownCondemnsNobody", DC::Condemned, {}, {}, {}, -1},
        ReportDeathsCase{"SheriffShotLeavesTheLastKilled", DC::SheriffShot, {}, {2}, {2}, 1}),
    test::CaseName());

// One screen of the report as the table sees it.
struct ReportScreen {
    std::string text;
    int32_t portrait;  // seat drawn, -1 when hidden
    // Ann is seat 0 and Cat seat 2, the two on the dead list. Keeping both flags on each screen
    // shows at which screen each of them dies.
    bool annAlive;
    bool catAlive;
    Clips clips;  // played since the screen before
    // Lets the test compare the whole run of screens at once, so a missing or an extra screen
    // fails as well as a wrong one.
    bool operator==(const ReportScreen&) const = default;
};
// Prints a screen in full, so a failed comparison of two runs shows which part differs.
void PrintTo(const ReportScreen& s, std::ostream* os) {
    *os << "{'" << s.text << "', portrait " << s.portrait << ", Ann " << s.annAlive << ", Cat "
        << s.catAlive << ", clips";
    for (const auto& c : s.clips) *os << ' ' << c;
    *os << '}';
}

// Whether roles are told at death, and the exact screens that should follow one another.
struct ReportCase : test::NamedCase {
    bool fullRoles;
    std::vector<ReportScreen> screens;
};

class DeathReportTest : public DayTest, public ::testing::WithParamInterface<ReportCase> {};

// Steps through a report of two deaths, noting each screen before pressing on from it.
TEST_P(DeathReportTest, AnnouncesEachDeadPlayerInTurn) {
    const ReportCase& c = GetParam();
    // Ann is Mafia, and the second member in seat 5 keeps the game open: after both deaths one
    // Mafia faces three civilians, so no win cuts the report short.
    Begin({Role::Mafia, Role::Civilian, Role::Doctor, Role::Civilian, Role::Civilian, Role::Mafia});
    GameData& d = t.gameData();
    d.showFullRolesAtDeath = c.fullRoles;
    d.deathReport.dead = {0, 2};
    d.deathReport.title = "Morning";
    d.deathReport.deathText = "Ann did not wake up.";
    Enter(RS::DeathState, kClassic, 1);
    EXPECT_TRUE(t.ui().panels().deathObject->IsShown());
    EXPECT_EQ(t.ui().panels().deathTitle->text, "Morning");
    EXPECT_EQ(t.ui().panels().deathBottomButtonText->text, "Next");

    std::vector<ReportScreen> seen;
    std::size_t heard = 0;
    // The limit is well above the four screens of the longer case, so extra screens are recorded
    // and then fail the comparison.
    for (int guard = 0; guard < 10 && !t.gameManager().Finishing(); ++guard) {
        const playerPortrait& portrait = *t.ui().panels().deathPlayerPortrait;
        // The clips are cut from where the last screen left off, which ties each sound to the
        // screen it came with. PortraitOf is asked only if the portrait is shown, since a hidden
        // one may still hold an earlier face.
        seen.push_back({t.ui().panels().deathText->text,
                        portrait.IsShown() ? PortraitOf(portrait) : -1, Alive(0), Alive(2),
                        Clips(t.audio.played.begin() + static_cast<std::ptrdiff_t>(heard),
                              t.audio.played.end())});
        heard = t.audio.played.size();
        Press("deathBottomButton");
    }
    EXPECT_EQ(seen, c.screens);
    EXPECT_EQ(t.gameManager().currentState, RS::DeathState) << "a win was found";
    // Names are taken off the list as they are announced, so the next report starts with an empty
    // one.
    EXPECT_TRUE(d.deathReport.dead.empty());
}

// Cat is alive through both of Ann's screens and dies on her own, so deaths happen one by one and
// not together at the start. Without the roles there is one screen a death, two instead of four.
INSTANTIATE_TEST_SUITE_P(
    Reports, DeathReportTest,
    ::testing::Values(
        ReportCase{"FullRoles",
                   true,
                   {{"Ann did not wake up.", 0, false, true, {}},
                    {"Ann was a Member of the Mafia.", 0, false, true, {"acTrialMafia"}},
                    {"Cat has also died!", 2, false, false, {"acSomeoneElseDied"}},
                    {"Cat was a Doctor.", 2, false, false, {"acTrialCivilian"}}}},
        ReportCase{"RolesKeptSecret",
                   false,
                   {{"Ann did not wake up.", 0, false, true, {}},
                    {"Cat has also died!", 2, false, false, {"acSomeoneElseDied"}}}}),
    test::CaseName());

// A role, its name as the report words it, and the clip that goes with it.
struct RoleLineCase {
    Role role;
    const char* shown;
    const char* clip;
};
void PrintTo(const RoleLineCase& c, std::ostream* os) {
    *os << c.shown;
}

class RoleLineTest : public DayTest, public ::testing::WithParamInterface<RoleLineCase> {};

// One press leads from Cat's death to her role, which needs the shared game to tell roles at
// death. The sounds are compared whole, so the opening screen has to be silent.
TEST_P(RoleLineTest, NamesTheRoleWithItsOwnLine) {
    Begin({Role::Mafia, Role::Civilian, GetParam().role, Role::Civilian, Role::Mafia});
    t.gameData().deathReport.dead = {2};
    Enter(RS::DeathState, kClassic, 1);
    Press("deathBottomButton");
    EXPECT_EQ(t.ui().panels().deathText->text, std::string("Cat was a ") + GetParam().shown + ".");
    EXPECT_EQ(t.audio.played, Clips{GetParam().clip});
}

// The clip follows the side and not the single role: the sheriff shares the civilians' clip, and
// the Godfather and the Framer share that of the Mafia. The Jester, the Lover and the Serial
// Killer each have their own.
INSTANTIATE_TEST_SUITE_P(
    Roles, RoleLineTest,
    ::testing::Values(RoleLineCase{Role::Civilian, "Civilian", "acTrialCivilian"},
                      RoleLineCase{Role::Sheriff, "Sheriff", "acTrialCivilian"},
                      RoleLineCase{Role::Godfather, "Godfather", "acTrialMafia"},
                      RoleLineCase{Role::Framer, "Framer", "acTrialMafia"},
                      RoleLineCase{Role::Jester, "Jester", "acTrialJester"},
                      RoleLineCase{Role::Lover, "Lover", "acTrialLover"},
                      RoleLineCase{Role::SerialKiller, "Serial Killer", "acTrialSk"}));

// With the skip flag off, an empty list still gets a screen: the text for no death, no portrait
// and no sound. One press ends it.
TEST_F(DayTest, ReportWithoutDeathsSaysSoAndMovesOn) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian});
    GameData& d = t.gameData();
    d.deathReport.title = "Trial";
    d.deathReport.noDeathText = "Nobody was found guilty!";
    d.skipIfNoDeaths = false;
    Enter(RS::DeathState, kClassic, 4);
    EXPECT_TRUE(t.ui().panels().deathObject->IsShown());
    EXPECT_EQ(t.ui().panels().deathTitle->text, "Trial");
    EXPECT_EQ(t.ui().panels().deathText->text, "Nobody was found guilty!");
    EXPECT_FALSE(t.ui().panels().deathPlayerPortrait->active);
    EXPECT_FALSE(t.gameManager().Finishing());
    Press("deathBottomButton");
    EXPECT_TRUE(t.gameManager().Finishing());
    EXPECT_TRUE(t.audio.played.empty());
}

// A skipped report must leave at once and without the win check that ends a shown one.
TEST_F(DayTest, SkippedEmptyReportNeverLooksForAWinner) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian});
    Kill({0});  // the civilians would win at any win check
    t.gameData().skipIfNoDeaths = true;
    Enter(RS::DeathState, kClassic, 4, 1);
    GameManager& gm = t.gameManager();
    // The report stood last in the loop, so the machine has wrapped to index 0, and that step
    // opens round 2.
    EXPECT_EQ(gm.currentState, RS::NightState);
    EXPECT_EQ(gm.currentStateID, 0);
    EXPECT_EQ(t.gameData().roundNumber, 2);
    // The win screen writes this title, so an empty one shows that no winner was declared.
    EXPECT_EQ(t.ui().panels().roleTitle->text, "");
    EXPECT_TRUE(t.audio.played.empty());
}

// The flag counts only when the list is empty; with a name on it the report opens and the player
// dies as usual.
TEST_F(DayTest, SkipFlagDoesNotHideARealDeath) {
    Begin(Civilians(5));
    t.gameData().players[4].role = Role::Mafia;
    t.gameData().skipIfNoDeaths = true;
    t.gameData().deathReport.dead = {1};
    t.gameData().deathReport.deathText = "Bob was killed.";
    Enter(RS::DeathState, kClassic, 1);
    EXPECT_EQ(t.gameManager().currentState, RS::DeathState);
    EXPECT_EQ(t.ui().panels().deathText->text, "Bob was killed.");
    EXPECT_FALSE(Alive(1));
}

// The list before the report, the seats in love, and the order in which the deaths should then be
// announced.
struct LoveCase : test::NamedCase {
    Ids listed;
    Ids inLove;
    Ids announced;
};

class LoverRuleTest : public DayTest, public ::testing::WithParamInterface<LoveCase> {};

// Checks the rule three times over: in the list, on the screens and in the alive flags.
TEST_P(LoverRuleTest, LovedOnesDieTogether) {
    const LoveCase& c = GetParam();
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Lover, Role::Civilian,
           Role::Civilian, Role::Mafia});
    GameData& d = t.gameData();
    for (int32_t s : c.inLove) d.players[static_cast<std::size_t>(s)].love = true;
    // Leaves out the role screens, so that one portrait is collected for each death.
    d.showFullRolesAtDeath = false;
    d.deathReport.dead = c.listed;
    Enter(RS::DeathState, kClassic, 1);
    // The loved ones are already on the list when the report starts, before a single press.
    EXPECT_EQ(d.deathReport.dead, c.announced);
    Ids shown;
    for (int guard = 0; guard < 10 && !t.gameManager().Finishing(); ++guard) {
        shown.push_back(PortraitOf(*t.ui().panels().deathPlayerPortrait));
        Press("deathBottomButton");
    }
    EXPECT_EQ(shown, c.announced);
    // Goes over all eight seats, so a player who died without being announced is caught too.
    for (std::size_t s = 0; s < d.players.size(); ++s) {
        const bool announced =
            std::count(c.announced.begin(), c.announced.end(), static_cast<int32_t>(s)) > 0;
        EXPECT_EQ(d.players[s].alive, !announced) << "seat " << s;
    }
}

// Those brought along go behind the ones already listed, in seat order and not in the order they
// fell in love: {5} with 6, 2 and 5 in love becomes 5, 2, 6. A player who is listed already is not
// added twice.
INSTANTIATE_TEST_SUITE_P(
    Love, LoverRuleTest,
    ::testing::Values(LoveCase{"LoverTakesLovedOne", {4}, {1, 4}, {4, 1}},
                      LoveCase{"LovedOneTakesLover", {3, 1}, {1, 4}, {3, 1, 4}},
                      LoveCase{"BothListedNoRepeat", {4, 1}, {1, 4}, {4, 1}},
                      LoveCase{"NobodyInLoveListed", {3}, {1, 4}, {3}},
                      LoveCase{"AppendedInSeatOrder", {5}, {6, 2, 5}, {5, 2, 6}}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// The classic vote.

class VoteTest : public DayTest {
protected:
    // The live vote. It can still be read while the machine is finishing, but not after the tick
    // that moves on to the report.
    VotingScript& vote() {
        VotingScript* v = t.gameManager().votingScript.get();
        Need(v != nullptr, "no vote is live");
        return *v;
    }
};

// Ann is dead, so the phone starts with Bob, the first living seat.
TEST_F(VoteTest, PhoneGoesRoundTheLivingAndEachVoteIsSecret) {
    Begin(
        {Role::Mafia, Role::Civilian, Role::Civilian, Role::Mayor, Role::Civilian, Role::Civilian});
    Kill({0});
    Enter(RS::VotingState, kClassic, 3);
    const GamePanelView& u = t.ui().panels();
    EXPECT_TRUE(u.chooseObject->IsShown());
    EXPECT_EQ(t.ui().gradientLerper->nextBackground, GradientLerper::trial);
    EXPECT_EQ(t.audio.played, Clips{"acTrialStart"});
    EXPECT_EQ(u.chooseTitle->text, "Trial");
    EXPECT_EQ(u.chooseText->text, "Pass the phone to Bob.");
    EXPECT_EQ(u.chooseBottomButtonText->text, "Next");
    EXPECT_FALSE(u.chooseVoteDropdown->IsShown());

    Press("chooseBottomButton");
    EXPECT_TRUE(u.chooseVoteDropdown->IsShown());
    // -1 is the entry for nobody. The dead Ann (0) and the voter himself (1) are not offered.
    EXPECT_EQ(Offered(), (Ids{-1, 2, 3, 4, 5}));
    EXPECT_EQ(u.chooseTitle->text, "Bob, vote to put on trial:");
    EXPECT_EQ(u.chooseText->text, "");
    EXPECT_EQ(u.chooseBottomButtonText->text, "Vote");

    PickPlayer(3);
    Press("chooseBottomButton");
    EXPECT_EQ(u.chooseText->text, "Pass the phone to Cat.");
    // The last voter's name is gone from the screen before the phone changes hands, and so is his
    // list.
    EXPECT_EQ(u.chooseTitle->text, "");
    EXPECT_EQ(u.chooseBottomButtonText->text, "Next");
    EXPECT_FALSE(u.chooseVoteDropdown->IsShown());
    // The tally has one slot more than the six seats. Bob's vote lands on index 3 and counts one,
    // although that seat is the Mayor's: the double weight goes with votes he casts, not with
    // votes against him.
    EXPECT_EQ(vote().trialVotes, (Ids{0, 0, 0, 1, 0, 0, 0}));
}

// On the first day the vote ends on the very tick it starts on. It turns the skip flag on, so that
// the report after it does not show an empty verdict.
TEST_F(VoteTest, FirstDayHasNoVote) {
    Begin(Civilians(5));
    t.gameData().skipIfNoDeaths = false;
    GameManager& gm = t.gameManager();
    // Sets the machine up by hand, so that the one tick below is the first the vote sees.
    gm.gameLoop = kClassic;
    gm.currentStateID = 3;
    gm.CreateStateScript(RS::VotingState);
    t.audio.played.clear();
    t.app.Tick();  // starts, and the machine moves on in the same frame
    EXPECT_EQ(gm.currentState, RS::DeathState);
    EXPECT_EQ(gm.currentStateID, 4);
    EXPECT_TRUE(t.gameData().skipIfNoDeaths);
    EXPECT_TRUE(t.audio.played.empty());
}

// A number of living players and the votes needed to condemn, which is half of them rounded down,
// plus one.
struct ThresholdCase {
    int32_t alive;
    int32_t needed;
};
void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.alive << " alive";
}

class VoteThresholdTest : public VoteTest, public ::testing::WithParamInterface<ThresholdCase> {
protected:
    // Fifteen seats with only the first `alive` living; the first `votes` voters after seat 0
    // name seat 0 and the rest abstain.
    bool Condemns(int32_t votes) {
        Begin(Civilians(15));
        t.gameData().players[14].role = Role::Mafia;
        // The living are the low seats, from 0 to alive - 1, so voters 1 and up exist. The votes
        // needed stay below the number living, which matters because seat 0 cannot vote for
        // himself.
        for (std::size_t s = static_cast<std::size_t>(GetParam().alive); s < 15; ++s) {
            t.gameData().players[s].alive = false;
        }
        Enter(RS::VotingState, kClassic, 3);
        Picks picks;
        for (int32_t v = 1; v <= votes; ++v) picks[v] = 0;
        Accuse(picks);
        Need(t.gameManager().Finishing(), "the vote did not end");
        // True only if seat 0 is condemned and nobody else is on the list.
        return t.gameData().deathReport.dead == Ids{0};
    }
};

TEST_P(VoteThresholdTest, MoreThanHalfTheLivingCondemn) {
    EXPECT_TRUE(Condemns(GetParam().needed));
}

// With an even number this is exactly half, such as 2 of 4, which must not be enough; with an odd
// number it is just under half, such as 2 of 5.
TEST_P(VoteThresholdTest, OneVoteShortCondemnsNobody) {
    EXPECT_FALSE(Condemns(GetParam().needed - 1));
    EXPECT_TRUE(t.gameData().deathReport.dead.empty());
}

// Runs through both parities: 4 and 5 living both need 3 votes, 6 and 7 both need 4, and so on to
// 8 votes for 15.
INSTANTIATE_TEST_SUITE_P(Living, VoteThresholdTest,
                         ::testing::Values(ThresholdCase{4, 3}, ThresholdCase{5, 3},
                                           ThresholdCase{6, 4}, ThresholdCase{7, 4},
                                           ThresholdCase{8, 5}, ThresholdCase{9, 5},
                                           ThresholdCase{10, 6}, ThresholdCase{11, 6},
                                           ThresholdCase{12, 7}, ThresholdCase{13, 7},
                                           ThresholdCase{14, 8}, ThresholdCase{15, 8}));

// The deal, the votes cast, and the seat that should be condemned, or -1 for nobody.
struct MayorVoteCase : test::NamedCase {
    std::vector<Role> roles;
    Picks picks;
    int32_t condemned;
};

class MayorVoteTest : public VoteTest, public ::testing::WithParamInterface<MayorVoteCase> {};

// Reads the result in two places, the vote itself and the report, and does so before a tick can
// drop the vote.
TEST_P(MayorVoteTest, MayorCountsTwice) {
    const MayorVoteCase& c = GetParam();
    Begin(c.roles);
    Enter(RS::VotingState, kClassic, 3);
    Accuse(c.picks);
    ASSERT_TRUE(t.gameManager().Finishing());
    EXPECT_EQ(vote().playerVoted, c.condemned);
    EXPECT_EQ(t.gameData().deathReport.dead, c.condemned == -1 ? Ids{} : Ids{c.condemned});
}

// The Mayor votes first in one deal and last in the other, so his weight is tried at both ends of
// the round.
const std::vector<Role> kMayorFirst = {Role::Mayor, Role::Civilian, Role::Civilian, Role::Mafia,
                                       Role::Civilian};
const std::vector<Role> kMayorLast = {Role::Civilian, Role::Civilian, Role::Civilian, Role::Mafia,
                                      Role::Mayor};

// Five living need three votes. The Mayor and one more make 2 + 1 = 3; the Mayor alone makes 2 and
// falls short. In the third case seat 1 gets 2 + 1 and seat 3 gets 1 + 1 + 1, so both stand at
// three, and the higher seat goes.
INSTANTIATE_TEST_SUITE_P(
    Mayor, MayorVoteTest,
    ::testing::Values(MayorVoteCase{"MayorAndOneMore", kMayorLast, {{4, 3}, {1, 3}}, 3},
                      MayorVoteCase{"MayorAloneFallsShort", kMayorLast, {{4, 3}}, -1},
                      MayorVoteCase{"TwoPastTheLineHigherSeatGoes",
                                    kMayorFirst,
                                    {{0, 1}, {3, 1}, {1, 3}, {2, 3}, {4, 3}},
                                    3},
                      MayorVoteCase{"TwoPlainVotesFallShort", kMayorFirst, {{1, 3}, {2, 3}}, -1}),
    test::CaseName());

// Four of the six living vote for Cat, just over half. Between the verdict and the next tick the
// panel can still be tapped, and such a tap must not condemn, play or write again.
TEST_F(VoteTest, CondemnedPlayerGoesToTheReportAndLaterPressesDoNothing) {
    Begin(
        {Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian, Role::Mafia});
    Enter(RS::VotingState, kClassic, 3);
    Accuse({{1, 2}, {3, 2}, {4, 2}, {5, 2}});
    GameData& d = t.gameData();
    const GamePanelView& u = t.ui().panels();
    // Kept after the verdict, to be compared once the late presses are done.
    const std::string title = u.chooseTitle->text;
    const std::string text = u.chooseText->text;
    EXPECT_EQ(t.audio.played, (Clips{"acTrialStart", "acFoundGuilty"}));
    EXPECT_EQ(d.lastKilled, 2);
    EXPECT_EQ(d.deathReport.dead, Ids{2});
    EXPECT_TRUE(Alive(2)) << "the condemned must live until his report";
    EXPECT_EQ(d.deathReport.title, "Trial");
    EXPECT_EQ(d.deathReport.deathText, "Cat was found guilty by the people! Any last words?");
    EXPECT_EQ(d.deathReport.noDeathText, "Nobody was found guilty!");
    EXPECT_FALSE(d.skipIfNoDeaths);
    EXPECT_EQ(d.deathReport.cause, DeathCause::Condemned);
    EXPECT_TRUE(t.gameManager().Finishing());

    t.app.Click("chooseBottomButton");
    t.app.Click("chooseBottomButton");
    EXPECT_EQ(d.deathReport.dead, Ids{2});
    EXPECT_EQ(t.audio.played.size(), 2u);
    EXPECT_EQ(d.deathReport.deathText, "Cat was found guilty by the people! Any last words?");
    EXPECT_EQ(u.chooseTitle->text, title);
    EXPECT_EQ(u.chooseText->text, text);
    EXPECT_FALSE(u.chooseVoteDropdown->IsShown());

    // The first tick moves the machine to the report; the second starts it, which is when Cat
    // dies.
    t.app.Tick();
    t.app.Tick();
    EXPECT_EQ(t.gameManager().currentState, RS::DeathState);
    EXPECT_EQ(t.ui().panels().deathText->text,
              "Cat was found guilty by the people! Any last words?");
    EXPECT_FALSE(Alive(2));
}

// Bob gets the most votes, two, but five living need three: in the classic vote the lead alone
// does not condemn.
TEST_F(VoteTest, NoMajorityCondemnsNobody) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian});
    // A leftover from an earlier verdict, to show that a failed vote resets it to -1.
    t.gameData().lastKilled = 3;
    Enter(RS::VotingState, kClassic, 3);
    Accuse({{0, 1}, {2, 1}, {3, 4}, {4, 0}});
    GameData& d = t.gameData();
    EXPECT_EQ(t.audio.played.back(), "acTrialNobody");
    EXPECT_EQ(d.lastKilled, -1);
    EXPECT_TRUE(d.deathReport.dead.empty());
    EXPECT_EQ(d.deathReport.noDeathText, "Nobody was found guilty!");
    EXPECT_FALSE(d.skipIfNoDeaths);
    EXPECT_EQ(d.deathReport.cause, DeathCause::Condemned);
    EXPECT_TRUE(t.gameManager().Finishing());
}

// ---------------------------------------------------------------------------------------------
// The trial.

class TrialTest : public DayTest {
protected:
    // The live trial, with the same limit as the vote: it is gone once the machine has moved on.
    TrialScript& trial() {
        TrialScript* s = t.gameManager().trialScript.get();
        Need(s != nullptr, "no trial is live");
        return *s;
    }

    void EnterTrial() { Enter(RS::TrialState, kModern, 4); }

    // Accuses `accused` with one vote and skips the defence.
    void ToSentence(int32_t accused) {
        // Leaves the trial at the start of the sentence, with the phone about to go to the first
        // living player other than the accused. Deal the roles and kill the dead before calling
        // it.
        EnterTrial();
        // A player cannot name himself, so the vote comes from the first living seat that is not
        // the accused. A single vote is enough, as the trial needs the most votes and no majority.
        const int32_t voter = Living(accused).front();
        Accuse({{voter, accused}});
        Need(trial().trialState == TrialScript::defense, "nobody was accused");
        // The first press leaves the announcement and starts the defence clock; the second ends
        // the defence early.
        Press("chooseBottomButton");
        Press("countdownBottomButton");
    }

    // Every living player but the accused, in seat order, votes guilty (true) or innocent.
    void Sentence(int32_t accused, const std::map<int32_t, bool>& guilty) {
        const GamePanelView& u = t.ui().panels();
        // The accused has no say in his own sentence, and the phone passes him by.
        for (int32_t voter : Living(accused)) {
            EXPECT_EQ(u.trialText->text, "Pass the phone to " + Name(voter) + ".");
            EXPECT_FALSE(u.trialTopButton->IsShown());
            EXPECT_EQ(u.trialBottomButtonText->text, "Next");
            Press("trialBottomButton");
            Need(u.trialText->text == Name(voter) + ", vote now:", "no vote for " + Name(voter));
            EXPECT_TRUE(u.trialTopButton->IsShown());
            EXPECT_EQ(u.trialTopButtonText->text, "Innocent");
            EXPECT_EQ(u.trialBottomButtonText->text, "Guilty");
            // `guilty` must have an entry for each living voter but the accused; at() throws on a
            // missing one instead of taking it for a vote.
            Press(guilty.at(voter) ? "trialBottomButton" : "trialTopButton");
        }
    }
};

// The same as for the classic vote: the first day's trial ends on its first tick, silently, and
// has the empty report after it skipped.
TEST_F(TrialTest, FirstDayHasNoTrial) {
    Begin(Civilians(5));
    GameManager& gm = t.gameManager();
    gm.gameLoop = kModern;
    gm.currentStateID = 4;
    gm.CreateStateScript(RS::TrialState);
    t.audio.played.clear();
    t.app.Tick();
    EXPECT_EQ(gm.currentState, RS::DeathState);
    EXPECT_TRUE(t.gameData().skipIfNoDeaths);
    EXPECT_TRUE(t.audio.played.empty());
}

// The first ballot works as in the classic vote, so this looks only at the opening and at the clip
// that differs.
TEST_F(TrialTest, OpensLikeTheVoteWithItsOwnLine) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian});
    Kill({0});
    EnterTrial();
    EXPECT_EQ(t.audio.played, Clips{"acTrialFromTownHall"});
    EXPECT_EQ(t.ui().gradientLerper->nextBackground, GradientLerper::trial);
    EXPECT_EQ(t.ui().panels().chooseTitle->text, "Trial");
    EXPECT_EQ(t.ui().panels().chooseText->text, "Pass the phone to Bob.");
    Press("chooseBottomButton");
    EXPECT_EQ(Offered(), (Ids{-1, 2, 3, 4}));
    EXPECT_EQ(t.ui().panels().chooseBottomButtonText->text, "Vote");
}

struct AccuseCase : test::NamedCase {
    std::vector<Role> roles;
    Picks picks;
    int32_t accused;  // -1: the town could not agree
};

class AccusationTest : public TrialTest, public ::testing::WithParamInterface<AccuseCase> {};

// Checks both ends of the accusation: a clear leader goes on to defend himself, while a draw or no
// vote at all closes the trial at once.
TEST_P(AccusationTest, MostVotesWithoutADrawIsAccused) {
    const AccuseCase& c = GetParam();
    Begin(c.roles);
    // Set to a seat beforehand, so that the -1 expected without an accused must have been written
    // by the trial.
    t.gameData().lastKilled = 2;
    EnterTrial();
    Accuse(c.picks);
    GameData& d = t.gameData();
    const GamePanelView& u = t.ui().panels();
    // No accused: the trial goes straight to a report with nobody in it, and the skip flag is off
    // so that the town reads why.
    if (c.accused == -1) {
        EXPECT_EQ(t.audio.played.back(), "acTrialNobody");
        EXPECT_EQ(d.deathReport.title, "Trial");
        EXPECT_EQ(d.deathReport.noDeathText, "The town could not come to a consensus.");
        EXPECT_FALSE(d.skipIfNoDeaths);
        EXPECT_EQ(d.lastKilled, -1);
        EXPECT_EQ(d.deathReport.cause, DeathCause::Condemned);
        EXPECT_TRUE(d.deathReport.dead.empty());
        EXPECT_TRUE(t.gameManager().Finishing());
        return;
    }
    // An accusation condemns nobody yet: the same state runs on into the defence and the report
    // stays empty.
    EXPECT_FALSE(t.gameManager().Finishing());
    EXPECT_EQ(trial().trialState, TrialScript::defense);
    EXPECT_EQ(trial().playerVoted, c.accused);
    EXPECT_EQ(t.audio.played.back(), "acTrialDefense");
    EXPECT_EQ(u.chooseTitle->text, "Trial");
    EXPECT_EQ(u.chooseText->text,
              Name(c.accused) + " recieved the most amount of votes. Prepare to defend yourself!");
    EXPECT_EQ(u.chooseBottomButtonText->text, "Next");
    EXPECT_TRUE(d.deathReport.dead.empty());
}

const std::vector<Role> kFive = {Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian,
                                 Role::Civilian};
const std::vector<Role> kFiveMayor = {Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian,
                                      Role::Mayor};

// A lead of one vote is enough and the size of the crowd does not matter. Two, two and one is a
// draw, while two, two and three accuses the third: an earlier tie is forgotten once a seat has
// more. The Mayor's two votes beat a single one and draw with two.
INSTANTIATE_TEST_SUITE_P(
    Accusations, AccusationTest,
    ::testing::Values(AccuseCase{"AllNone", kFive, {}, -1},
                      AccuseCase{"OneVote", kFive, {{0, 3}}, 3},
                      AccuseCase{"OneVoteForTheFirstSeat", kFive, {{2, 0}}, 0},
                      AccuseCase{
                          "TwoTwoOneDraws", kFive, {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {4, 2}}, -1},
                      AccuseCase{"TwoTwoThreeGoesToTheThree",
                                 {Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian,
                                  Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian},
                                 {{1, 0}, {3, 0}, {0, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}},
                                 2},
                      AccuseCase{"LaterSeatWithMore", kFive, {{1, 0}, {0, 4}, {2, 4}}, 4},
                      AccuseCase{"MayorOutweighsOne", kFiveMayor, {{0, 2}, {4, 1}}, 1},
                      AccuseCase{"MayorDrawsWithTwo", kFiveMayor, {{0, 2}, {3, 2}, {4, 1}}, -1}),
    test::CaseName());

// Follows the defence clock through a pause to its end, stopping half a second away from changes
// of the digits.
TEST_F(TrialTest, DefenceRunsThirtySecondsUnlessPaused) {
    Begin(kFive);
    EnterTrial();
    Accuse({{0, 2}});
    ASSERT_EQ(trial().trialState, TrialScript::defense);
    Press("chooseBottomButton");
    const GamePanelView& u = t.ui().panels();
    EXPECT_TRUE(u.countdownObject->IsShown());
    EXPECT_FALSE(u.chooseObject->IsShown());
    EXPECT_EQ(u.countdownTitle->text, "Defense");
    EXPECT_EQ(u.countdownText->text, "Defend yourself Cat!");
    // No time is written until the first tick of the defence has run.
    EXPECT_EQ(u.countdownTimer->text, "");
    EXPECT_EQ(u.countdownBottomButtonText->text, "End Early");

    // 30 less 10.5 leaves 19.5 s, shown as 0:19.
    t.app.Run(TicksIn(10.5f));
    EXPECT_EQ(u.countdownTimer->text, "0:19");
    const double held = trial().defenseTimer;
    t.gameData().clock.paused = true;
    // Twice the whole defence, so a clock that ignored the pause would have run out.
    t.app.Run(TicksIn(60.0f));
    EXPECT_EQ(trial().trialState, TrialScript::defense);
    EXPECT_EQ(trial().defenseTimer, held);
    EXPECT_EQ(u.countdownTimer->text, "0:19");
    t.gameData().clock.paused = false;
    // Leaves half a second: the text reads 0:00 and the defence still stands.
    t.app.Run(TicksIn(19.0f));
    EXPECT_EQ(trial().trialState, TrialScript::defense);
    EXPECT_EQ(u.countdownTimer->text, "0:00");
    t.audio.played.clear();

    // Crosses zero and runs half a second beyond, so the sentence has to have begun.
    t.app.Run(TicksIn(1.0f));
    EXPECT_EQ(trial().trialState, TrialScript::sentence);
    EXPECT_EQ(t.audio.played, Clips{"acTrialDefenseOver"});
    EXPECT_TRUE(u.trialObject->IsShown());
    EXPECT_FALSE(u.countdownObject->IsShown());
    EXPECT_FALSE(u.trialTopButton->IsShown());
    EXPECT_EQ(PortraitOf(*u.trialPlayerPortrait), 2);
    EXPECT_EQ(u.trialText->text, "Pass the phone to Ann.");
    EXPECT_EQ(u.trialBottomButtonText->text, "Next");
    // Further ticks after the end must not play the clip a second time.
    t.app.Run(TicksIn(1.0f));
    EXPECT_EQ(t.audio.played.size(), 1u) << "the defence ended twice";
}

// Pins the end to one tick, where the test above allows a second.
TEST_F(TrialTest, DefenceEndsOnTheTickItsThirtySecondsRunOut) {
    Begin(kFive);
    EnterTrial();
    Accuse({{0, 2}});
    ASSERT_EQ(trial().trialState, TrialScript::defense);
    Press("chooseBottomButton");  // the defence begins, and runs from the next tick
    ASSERT_TRUE(trial().allowingDefense);
    t.audio.played.clear();

    // 30 s at 60 ticks a second are 1800 ticks.
    const int due = static_cast<int>(std::lround(30.0 * 60.0));
    // The limit lies 60 ticks past the due one, so a late end fails with the tick it came on.
    EXPECT_EQ(test::TicksUntil(
                  t.app, [&] { return trial().trialState == TrialScript::sentence; }, due + 60),
              due);
    EXPECT_EQ(t.audio.played, Clips{"acTrialDefenseOver"});
}

// One call may pass over ticks on which nothing changes. This checks that it still stops at the
// end of the defence and at each change of the clock, although it is asked for 6000 ticks and the
// defence takes 1800.
TEST_F(TrialTest, DefenceEndsOnItsTickThoughOneCallRunsFarPast) {
    Begin(kFive);
    EnterTrial();
    Accuse({{0, 2}});
    Press("chooseBottomButton");
    t.audio.played.clear();
    const Ticks from = t.main().frameLoop.ticks();
    // -1 stands for a defence that has not ended; the first tick found in the sentence replaces
    // it, and later ones leave it alone.
    Ticks endedOn = -1;
    std::vector<std::string> shown;
    int ticksRun = 0;
    t.app.Run(100 * 60, [&] {
        // Counts the calls of this function, which come only for ticks that are really run.
        ++ticksRun;
        if (endedOn != -1) return;
        if (trial().trialState == TrialScript::sentence) {
            endedOn = t.main().frameLoop.ticks() - from;
        } else if (shown.empty() || shown.back() != t.ui().panels().countdownTimer->text) {
            // A text is kept when it differs from the one before, so the list holds each second
            // once, in order.
            shown.push_back(t.ui().panels().countdownTimer->text);
        }
    });
    EXPECT_EQ(endedOn, 30 * 60);
    EXPECT_EQ(t.audio.played, Clips{"acTrialDefenseOver"});
    // Each second shown, from the first tick's to the last's: no tick of a change passed over.
    ASSERT_EQ(shown.size(), 30u);
    // The first tick leaves a little under 30 s, so the clock starts at 0:29 and thirty texts run
    // down to 0:00.
    EXPECT_EQ(shown.front(), "0:29");
    EXPECT_EQ(shown.back(), "0:00");
    EXPECT_LT(ticksRun, 200) << "the quiet ticks were run one by one";
}

// Ann is the accused, so the phone goes to Bob first. The early end plays the same clip as the
// clock's.
TEST_F(TrialTest, EndEarlyGoesStraightToTheSentence) {
    Begin(kFive);
    ToSentence(0);
    EXPECT_EQ(trial().trialState, TrialScript::sentence);
    EXPECT_EQ(t.audio.played.back(), "acTrialDefenseOver");
    EXPECT_EQ(PortraitOf(*t.ui().panels().trialPlayerPortrait), 0);
    EXPECT_EQ(t.ui().panels().trialText->text, "Pass the phone to Bob.");
}

// The deal, the dead, the accused, how each of the others votes (true is guilty), and whether that
// condemns.
struct SentenceCase : test::NamedCase {
    std::vector<Role> roles;
    Ids dead;
    int32_t accused;
    std::map<int32_t, bool> guilty;
    bool condemned;
};

class SentenceTest : public TrialTest, public ::testing::WithParamInterface<SentenceCase> {};

// Weighs guilty against innocent votes; a draw acquits.
TEST_P(SentenceTest, MoreGuiltyThanInnocentCondemns) {
    const SentenceCase& c = GetParam();
    Begin(c.roles);
    Kill(c.dead);
    // Seat 3 is the accused in none of the cases, so both outcomes have to write over it: the
    // accused if condemned, -1 if not.
    t.gameData().lastKilled = 3;
    ToSentence(c.accused);
    t.audio.played.clear();
    Sentence(c.accused, c.guilty);
    GameData& d = t.gameData();
    const std::string name = Name(c.accused);
    EXPECT_EQ(t.audio.played, Clips{c.condemned ? "acSentencedGuilty" : "acSentencedInnocent"});
    EXPECT_EQ(d.lastKilled, c.condemned ? c.accused : -1);
    EXPECT_EQ(d.deathReport.dead, c.condemned ? Ids{c.accused} : Ids{});
    EXPECT_TRUE(Alive(c.accused));
    EXPECT_EQ(d.deathReport.title, "Sentence");
    // Both texts are written whatever the verdict; whether the list holds a name decides which one
    // the report shows.
    EXPECT_EQ(d.deathReport.deathText, name + " was found guilty by the people! Any last words?");
    EXPECT_EQ(d.deathReport.noDeathText, name + " was found innocent by the people!");
    EXPECT_FALSE(d.skipIfNoDeaths);
    EXPECT_EQ(d.deathReport.cause, DeathCause::Condemned);
    EXPECT_FALSE(t.ui().panels().trialTopButton->IsShown());
    EXPECT_TRUE(t.gameManager().Finishing());
}

const std::vector<Role> kFiveMayorSecond = {Role::Mafia, Role::Mayor, Role::Civilian,
                                            Role::Civilian, Role::Civilian};

// Two against two acquits. A guilty vote from the Mayor makes it 3 to 2 and condemns; an innocent
// one makes it 2 to 3 and acquits. With the Mayor accused the others split two and two, and his
// double vote is not counted. With seat 2 dead, two against one condemns.
INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceTest,
    ::testing::Values(
        SentenceCase{
            "TwoTwoAcquits", kFive, {}, 0, {{1, true}, {2, true}, {3, false}, {4, false}}, false},
        SentenceCase{
            "ThreeOneCondemns", kFive, {}, 0, {{1, true}, {2, false}, {3, true}, {4, true}}, true},
        SentenceCase{"MayorGuiltyCountsTwice",
                     kFiveMayorSecond,
                     {},
                     0,
                     {{1, true}, {2, true}, {3, false}, {4, false}},
                     true},
        SentenceCase{"MayorInnocentCountsTwice",
                     kFiveMayorSecond,
                     {},
                     0,
                     {{1, false}, {2, true}, {3, true}, {4, false}},
                     false},
        SentenceCase{"AccusedMayorHasNoVote",
                     kFiveMayorSecond,
                     {},
                     1,
                     {{0, true}, {2, true}, {3, false}, {4, false}},
                     false},
        SentenceCase{"DeadHaveNoVote", kFive, {2}, 4, {{0, true}, {1, true}, {3, false}}, true}),
    test::CaseName());

// Dan is condemned by four votes to one and must outlive the verdict until his report.
TEST_F(TrialTest, CondemnedDiesAtTheReportThatFollows) {
    Begin(
        {Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian, Role::Mafia});
    ToSentence(3);
    Sentence(3, {{0, true}, {1, true}, {2, true}, {4, true}, {5, false}});
    t.app.Click("trialBottomButton");  // a late tap changes nothing
    EXPECT_EQ(t.gameData().deathReport.dead, Ids{3});
    EXPECT_TRUE(Alive(3));
    // As after the vote: one tick to reach the report at index 5, one more to start it.
    t.app.Tick();
    t.app.Tick();
    EXPECT_EQ(t.gameManager().currentState, RS::DeathState);
    EXPECT_EQ(t.gameManager().currentStateID, 5);
    EXPECT_EQ(t.ui().panels().deathTitle->text, "Sentence");
    EXPECT_EQ(t.ui().panels().deathText->text,
              "Dan was found guilty by the people! Any last words?");
    EXPECT_FALSE(Alive(3));
}

}  // namespace
}  // namespace mafia
