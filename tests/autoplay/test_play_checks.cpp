// The checks of random play: each rule reports when a state breaks it, and a state that keeps
// the rules passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/PlayChecks.h"

namespace mafia::autoplay {
namespace {

// The panel arrays of an Observation are indexed by number, so the enum values are cast once here.
constexpr std::size_t kRole = static_cast<std::size_t>(GamePanel::Role);
constexpr std::size_t kChoose = static_cast<std::size_t>(GamePanel::Choose);
constexpr std::size_t kDeath = static_cast<std::size_t>(GamePanel::Death);
constexpr std::size_t kCountdown = static_cast<std::size_t>(GamePanel::Countdown);

// Game time runs at 60 frames a second here, so Frames(2) is a wait of 2/60, about 0.033 seconds.
// The division is done in double; whole numbers would give 0.
Step Frames(long frames) {
    return Step::Wait(static_cast<double>(frames) / 60.0, frames);
}

// Both arrays are cleared before one entry is set, so calling this on a state that already shows a
// panel moves it to the new one instead of leaving two on show.
void ShowOnly(Observation& o, std::size_t panel) {
    o.panels.fill(false);
    o.panelsUp.fill(false);
    o.panels[panel] = true;
    o.panelsUp[panel] = true;
}

// Five players: Ann of the Mafia, Bob the doctor, Cat, Dan the disabler, Eve the detective;
// the role panel up, round 1.
Observation InGame() {
    Observation o;
    o.gameMenu = true;
    ShowOnly(o, kRole);
    // Seat numbers in the lists below are indexes into this order: 0 Ann, 1 Bob, 2 Cat, 3 Dan, 4
    // Eve. Reordering the players would change what the cases mean.
    o.players = {{"Ann", Role::Mafia, true, false, ""},
                 {"Bob", Role::Doctor, true, false, ""},
                 {"Cat", Role::Civilian, true, false, ""},
                 {"Dan", Role::Disabler, true, false, ""},
                 {"Eve", Role::Detective, true, false, ""}};
    o.roundNumber = 1;
    // This has to agree with the five players above, or the rule on the table's size is broken
    // before a case has changed anything.
    o.record.playerNumber = 5;
    o.record.stateStarted = true;
    return o;
}

// A choice list on the choose panel, woken by `clip`, offering `ids` with entry `on` on.
Observation Choosing(const std::string& clip, std::vector<int32_t> ids, std::size_t on = 0) {
    Observation o = InGame();
    ShowOnly(o, kChoose);
    o.lastClip = clip;
    o.listShown = true;
    // `on` is a position in `ids`, not a seat: with ids {-1, 0, 1, 2, 3, 4} and `on` 3, the entry
    // switched on is seat 2, Cat. The default 0 switches on the first entry, which is "None" in
    // lists that open with -1.
    for (std::size_t i = 0; i < ids.size(); ++i) o.list.push_back({ids[i], i == on});
    return o;
}

// A checker that has seen the names confirmed and the first frames of the game go by.
class CheckerTest : public ::testing::Test {
protected:
    // Runs before each test body. A test that needs another roster calls Start again, which begins
    // a new game on the same checker.
    void SetUp() override { Start(InGame()); }

    // A new game begun with the names confirmed, the first frames to `shown`.
    void Start(const Observation& shown) {
        checker.BeginGame();
        Observation names;
        names.namesMenu = true;
        Observation game = shown;
        // The game's first state has no panel up yet; the two frames that follow bring `shown`.
        // The checker must let this pass although a missing panel is a fault later, as the NoPanel
        // case shows.
        game.panels.fill(false);
        game.panelsUp.fill(false);
        // A failed ASSERT leaves Start alone, not the test that called it, so a test calling Start
        // itself would run on after the failure.
        ASSERT_FALSE(checker.AfterStep(Step::Click("PlayerNamesDecided"), names, game));
        ASSERT_FALSE(checker.AfterStep(Frames(2), game, shown));
        ASSERT_TRUE(checker.gameStarted());
    }

    // The rule `step` broke going from `before` to `now`, or "" for none.
    std::string Broken(const Step& step, const Observation& before, const Observation& now) {
        // This is more than a query: the checker remembers what it is shown, such as the last save
        // or a fired shot, so the order of calls within a test matters.
        const std::optional<Violation> v = checker.AfterStep(step, before, now);
        return v ? v->rule : "";
    }

    // GoogleTest builds a new fixture for each test, so nothing the checker remembers passes from
    // one test or case to another.
    PlayChecker checker;
};

// One way to break one rule. `breakIt` edits a healthy pair of states and the step between them,
// and `rule` must match the reported text exactly.
struct BrokenCase {
    const char* name;
    std::function<void(Observation& before, Observation& now, Step& step)> breakIt;
    const char* rule;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which CheckerTest
// already brings.
class EachRuleReports : public CheckerTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(EachRuleReports, WhenItsStateIsBroken) {
    // Untouched, these two equal states and a one-frame wait break nothing, as
    // AStateThatKeepsTheRulesPasses confirms, so a report comes from the edit. The case fails as
    // well if another rule is reported in place of the expected one.
    Observation before = InGame();
    Observation now = InGame();
    Step step = Frames(1);
    GetParam().breakIt(before, now, step);
    EXPECT_EQ(Broken(step, before, now), GetParam().rule);
}

const char* kOnePanel =
    "during a game and unpaused, exactly one of the five game panels (or, at the "
    "end, the story) is shown";
const char* kLeftOut = "a choice list never offers whom the rules leave out";
const char* kRoster = "the roster stays as dealt for the whole game";
const char* kReport = "a death report names each of its dead once, each at the table";
const char* kShot =
    "a running day period offers the shot while, and only while, a living sheriff has not shot";

// A day period running with Eve, the detective, made the sheriff.
void DayWithSheriff(Observation& o, bool offered) {
    ShowOnly(o, kCountdown);
    o.countdownTitle = "Day";
    o.countdownTimer = "2:59";
    o.shootOffered = offered;
    // Eve is dealt as the detective in InGame, so a case using this gives her the sheriff's role
    // in the other state too. Otherwise the step itself would change a role.
    o.players[4].role = Role::Sheriff;
}

const BrokenCase kBrokenCases[] = {
    BrokenCase{"TwoPanels",
               [](Observation&, Observation& now, Step&) { now.panels[kDeath] = true; }, kOnePanel},
    BrokenCase{"NoPanel", [](Observation&, Observation& now, Step&) { now.panels.fill(false); },
               kOnePanel},
    BrokenCase{"StoryBeforeTheEnd",
               [](Observation&, Observation& now, Step&) {
                   now.panels.fill(false);
                   // The panels are off because the story takes their place; with one still up,
                   // the case would show two things at once.
                   now.storyShown = true;
               },
               "the story is told only once the game is over"},
    BrokenCase{"PanelUnderThePause",
               [](Observation&, Observation& now, Step&) { now.paused = true; },
               "the pause screen covers the game"},
    BrokenCase{"DeadPlayerOffered",
               [](Observation& before, Observation& now, Step&) {
                   // Choosing replaces the whole state, so it has to come before the edit to Cat.
                   // She is dead in `before` too, which leaves no death in this step to report and
                   // just the offer of seat 2 at fault.
                   now = Choosing("acMafiaOpenEyes", {-1, 1, 2, 4});
                   now.players[2].alive = false;
                   before.players[2].alive = false;
               },
               "a choice list never offers a dead player"},
    BrokenCase{"MafiaOfferedToTheMafia",
               [](Observation&, Observation& now, Step&) {
                   // Seat 3 is the fault: Dan the disabler counts as Mafia. Ann, seat 0, is
                   // rightly absent.
                   now = Choosing("acIfMafiaOpenEyes", {-1, 1, 2, 3, 4});
               },
               "the Mafia are never offered a Mafia member"},
    BrokenCase{"DetectiveOfferedHimself",
               [](Observation&, Observation& now, Step&) {
                   // Seat 4 is Eve, the detective herself.
                   now = Choosing("acDetectiveOpenEyes", {0, 1, 2, 3, 4});
               },
               kLeftOut},
    BrokenCase{"VoterOfferedHimself",
               [](Observation&, Observation& now, Step&) {
                   now = Choosing("acTrialStart", {-1, 0, 1, 2, 3, 4});
                   // The title tells the checker whose vote it is; Cat is seat 2, which the list
                   // offers.
                   now.chooseTitle = "Cat, vote to put on trial:";
               },
               kLeftOut},
    BrokenCase{"SheriffListWithNone",
               [](Observation&, Observation& now, Step&) {
                   // The sheriff's list that passes in TheSheriffShootsOnce has no -1 entry: he
                   // cannot choose nobody.
                   now = Choosing("acDiscussionStart", {-1, 0, 1, 2, 3, 4});
                   now.chooseTitle = "Sheriff, choose who you want to shoot:";
               },
               kLeftOut},
    BrokenCase{"PlayerMissingFromTheList",
               [](Observation&, Observation& now, Step&) {
                   // Seat 2 is skipped although Cat is alive.
                   now = Choosing("acLookoutOpenEyes", {-1, 0, 1, 3, 4});
               },
               "a choice list offers, in seat order, everyone the rules "
               "allow"},
    BrokenCase{"ListNobodyAskedFor",
               [](Observation&, Observation& now, Step&) {
                   // The list itself is complete; the fault is the clip, which calls on nobody to
                   // choose.
                   now = Choosing("acCloseEyes", {-1, 0, 1, 2, 3, 4});
               },
               "a choice list is shown only for a choice the rules ask "
               "for"},
    BrokenCase{"StrangerOnTheList",
               [](Observation&, Observation& now, Step&) {
                   // Five players sit at seats 0 to 4, so 5 is the first number past the table.
                   now = Choosing("acVigilanteOpenEyes", {-1, 0, 1, 2, 3, 4, 5});
               },
               "a choice list offers only players at the table"},
    BrokenCase{"VoteOfNobodyAlive",
               [](Observation&, Observation& now, Step&) {
                   now = Choosing("acTrialStart", {-1, 0, 1, 2, 3, 4});
                   now.chooseTitle = "Zed, vote to put on trial:";
               },
               "a vote's list belongs to a living voter"},
    BrokenCase{"RosterChanges",
               [](Observation&, Observation& now, Step&) {
                   now.players.pop_back();
                   // The table's size is lowered along with the roster, to 4, which is still an
                   // allowed size. That leaves the lost player as the fault, not a mismatch of the
                   // two counts.
                   now.record.playerNumber = 4;
               },
               "the roster stays as dealt for the whole game"},
    BrokenCase{"DeathOutsideAReport",
               [](Observation&, Observation& now, Step&) { now.players[2].alive = false; },
               "only a death report clears an alive flag, one player "
               "a screen"},
    BrokenCase{"ReportNamesSomeoneElse",
               [](Observation&, Observation& now, Step&) {
                   ShowOnly(now, kDeath);
                   // A death panel is up, but it names Bob while the flag cleared is Cat's.
                   now.deathText = "Bob was found dead this morning!";
                   now.players[2].alive = false;
               },
               "only a death report clears an alive flag, one player "
               "a screen"},
    BrokenCase{"TwoDeathsOnOneScreen",
               [](Observation&, Observation& now, Step&) {
                   ShowOnly(now, kDeath);
                   // Both dead are named, so the number of deaths on the one screen is what breaks
                   // the rule.
                   now.deathText = "Bob and Cat";
                   now.players[1].alive = false;
                   now.players[2].alive = false;
               },
               "only a death report clears an alive flag, one player "
               "a screen"},
    BrokenCase{"DeadComeBack",
               [](Observation& before, Observation&, Step&) { before.players[4].alive = false; },
               "the dead stay dead"},
    BrokenCase{"RoundGoesBack", [](Observation&, Observation& now, Step&) { now.roundNumber = 0; },
               "roundNumber never goes down"},
    BrokenCase{"TimerRunsWhilePaused",
               [](Observation& before, Observation& now, Step&) {
                   for (Observation* o : {&before, &now}) {
                       o->paused = true;
                       // A paused game shows no panels; leaving them up would break the rule on
                       // the pause screen instead. Both states are paused, so this is a step
                       // within the pause, not the press that begins it.
                       o->panels.fill(false);
                   }
                   before.countdownTimer = "1:30";
                   now.countdownTimer = "1:29";
               },
               "while the game is paused, time stands still"},
    BrokenCase{"NarrationWhilePaused",
               [](Observation& before, Observation& now, Step&) {
                   for (Observation* o : {&before, &now}) {
                       o->paused = true;
                       o->panels.fill(false);
                   }
                   now.clipsThisStep = 1;
               },
               "while the game is paused, time stands still"},
    BrokenCase{"PhoneHandedToTheDead",
               [](Observation& before, Observation& now, Step&) {
                   // Cat is dead on both sides of the step, so nothing but handing her the phone
                   // is wrong.
                   before.players[2].alive = false;
                   now.players[2].alive = false;
                   now.roleText = "Pass the phone to Cat.";
               },
               "the phone is handed only to a living player"},
    BrokenCase{"ShotWithoutASheriff",
               [](Observation& before, Observation& now, Step&) {
                   DayWithSheriff(now, true);
                   before.players[4].role = Role::Sheriff;
                   // DayWithSheriff sets the role but not the alive flag, so Eve is made dead by
                   // hand in both states. The shot is offered though no living sheriff is left.
                   before.players[4].alive = false;
                   now.players[4].alive = false;
               },
               kShot},
    BrokenCase{"NoShotForTheSheriff",
               [](Observation& before, Observation& now, Step&) {
                   before.players[4].role = Role::Sheriff;
                   DayWithSheriff(now, false);
               },
               kShot},
    BrokenCase{"ShotDuringTheDefence",
               [](Observation& before, Observation& now, Step&) {
                   before.players[4].role = Role::Sheriff;
                   DayWithSheriff(now, true);
                   // Set after the helper, which writes "Day". A living sheriff who has not shot
                   // still gets no offer during the defence.
                   now.countdownTitle = "Defense";
               },
               kShot},
    BrokenCase{"WrongWinner",
               [](Observation&, Observation& now, Step&) {
                   // All five are alive, so the Mafia have not won. The title with "Menu" on the
                   // bottom button is one way an end is recognised; WrongWinnerOnTheEndState uses
                   // the machine's state instead.
                   now.roleTitle = "Mafia Win";
                   now.roleBottomText = "Menu";
               },
               "the outcome announced is the first that holds"},
    BrokenCase{"LoversBeforeCivilians",
               [](Observation& before, Observation& now, Step&) {
                   // Bob the Lover and Cat whom he loves are the
                   // last two, and no Mafia member is left: both
                   // outcomes hold, and the lovers' comes first.
                   for (std::size_t i : {0u, 3u, 4u}) {
                       before.players[i].alive = false;
                       now.players[i].alive = false;
                   }
                   for (Observation* o : {&before, &now}) {
                       // Bob's new role and the two love flags go into both states, so the roster
                       // does not appear to change during the step.
                       o->players[1].role = Role::Lover;
                       o->players[1].love = true;
                       o->players[2].love = true;
                   }
                   now.roleTitle = "Civilians Win";
                   now.roleBottomText = "Menu";
               },
               "the outcome announced is the first that holds"},
    BrokenCase{"UnknownEnd",
               [](Observation&, Observation& now, Step&) {
                   now.roleTitle = "Town Wins";
                   now.roleBottomText = "Menu";
               },
               "the end screen names one of the six outcomes"},
    BrokenCase{"LeftWithoutOutcome",
               [](Observation&, Observation& now, Step& step) {
                   // A default state drops the whole game at once. `before` announced no outcome,
                   // so this press leaves a game that had not ended.
                   now = Observation{};
                   now.mainMenu = true;
                   step = Step::Click("roleBottomButton");
               },
               "every game ends with one of the six outcomes or by Quit"},
    BrokenCase{"MachineOutsideItsLoop",
               [](Observation&, Observation& now, Step&) {
                   now.record.gameLoop = {RoundScripts::NightState, RoundScripts::DeathState};
                   // The state's number counts from 0: a loop of two states has 0 and 1, and 2 is
                   // one past its end.
                   now.record.currentStateID = 2;
               },
               "the machine stands within its game loop"},
    BrokenCase{"RosterOfAnotherTable",
               [](Observation&, Observation& now, Step&) { now.record.playerNumber = 6; },
               "a roster seats the table its set-up asked for, of 4 to 15"},
    BrokenCase{"ReportNamesADeadPlayerTwice",
               [](Observation&, Observation& now, Step&) {
                   now.deadPlayers = {2, 2};
               },
               kReport},
    BrokenCase{"ReportNamesAStranger",
               [](Observation&, Observation& now, Step&) { now.deadPlayers = {5}; }, kReport},
    BrokenCase{"RoleChanged",
               [](Observation&, Observation& now, Step&) { now.players[2].role = Role::Mayor; },
               kRoster},
    BrokenCase{"NameChanged",
               [](Observation&, Observation& now, Step&) { now.players[2].name = "Zed"; }, kRoster},
    BrokenCase{"JobChanged",
               [](Observation&, Observation& now, Step&) { now.players[2].job = "Baker"; },
               kRoster},
    BrokenCase{"NoRoster", [](Observation&, Observation& now, Step&) { now.players.clear(); },
               kRoster},
    BrokenCase{"PlayerOfferedTwice",
               [](Observation&, Observation& now, Step&) {
                   now = Choosing("acMafiaOpenEyes", {-1, 1, 2, 2, 4});
               },
               "a choice list offers each player once"},
    BrokenCase{"LoverOutlivesHisLove",
               [](Observation& before, Observation& now, Step&) {
                   for (Observation* o : {&before, &now}) {
                       o->players[1].love = true;
                       o->players[2].love = true;
                   }
                   ShowOnly(now, kDeath);
                   // Cat's own death is properly reported, one name and one flag. The fault is
                   // that Bob, who shares the love flag with her, stays alive.
                   now.deathText = "Cat was found dead this morning!";
                   now.players[2].alive = false;
               },
               "lovers die together"},
    BrokenCase{"PlayGoesOnPastAWonGamesReport",
               [](Observation& before, Observation& now, Step&) {
                   // Ann and Dan, the Mafia, are dead: the civilians have won.
                   for (Observation* o : {&before, &now}) {
                       o->players[0].alive = false;
                       o->players[3].alive = false;
                   }
                   // The rule is tied to leaving the death report: the machine moves on to the
                   // discussion where the end was due.
                   before.record.currentState = RoundScripts::DeathState;
                   now.record.currentState = RoundScripts::DiscussionState;
               },
               "a death report that leaves the game won ends it"},
    BrokenCase{"WrongWinnerOnTheEndState",
               [](Observation&, Observation& now, Step&) {
                   now.record.currentState = RoundScripts::WinScreenState;
                   // No "Menu" button is set here; the win screen's state alone is enough for the
                   // title to be judged.
                   now.roleTitle = "Mafia Win";
               },
               "the outcome announced is the first that holds"},
    BrokenCase{"TwoFrequenciesAtOnce",
               [](Observation&, Observation& now, Step&) {
                   now.setUpShown = true;
                   now.setUp.mode = Mode::Randomizer;
                   now.setUp.toggles = {{"randomizerLowToggle", true},
                                        {"randomizerMediumToggle", false},
                                        {"randomizerHighToggle", true}};
               },
               "the randomizer's frequencies are switched on one at a time"},
    BrokenCase{"ShownControlRefused",
               [](Observation&, Observation&, Step& step) {
                   step = Step::Click("roleBottomButton");
                   // A refusal text on a step that did not expect one means a visible control
                   // turned the input away.
                   step.refusal = "roleBottomButton is not shown";
               },
               "a control on show takes input"},
    BrokenCase{"LockedControlTookInput",
               [](Observation&, Observation&, Step& step) {
                   step.kind = Step::Kind::Toggle;
                   step.name = "modernDoctorPublicToggle";
                   // The opposite of the case above: a refusal was expected, and `refusal` is left
                   // empty because the control accepted the toggle.
                   step.expectRefusal = true;
               },
               "a control that cannot be used now refuses input"},
};

INSTANTIATE_TEST_SUITE_P(Rules, EachRuleReports, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // This becomes part of the test's name, so GoogleTest needs it to be
                             // unique among the cases and made of letters and digits.
                             return info.param.name;
                         });

TEST_F(CheckerTest, AStateThatKeepsTheRulesPasses) {
    EXPECT_EQ(Broken(Frames(1), InGame(), InGame()), "");
    // The Mafia's list in its right form: "None" and seats 1, 2 and 4, without Ann and Dan.
    const Observation list = Choosing("acMafiaOpenEyes", {-1, 1, 2, 4});
    EXPECT_EQ(Broken(Frames(1), InGame(), list), "");
    Observation report = InGame();
    ShowOnly(report, kDeath);
    report.deathText = "Cat was found dead this morning!";
    report.players[2].alive = false;
    EXPECT_EQ(Broken(Frames(1), list, report), "");
}

TEST_F(CheckerTest, AVoterMayBeAnyLivingPlayerOfHisName) {
    // Three players are called Cat: seats 1 and 4 alive, seat 2 dead. Leaving out seat 1 makes
    // that player the voter; a checker that settled on seat 4 would call the list wrong.
    Observation vote = Choosing("acTrialStart", {-1, 0, 3, 4});
    vote.players[1].name = "Cat";
    vote.players[4].name = "Cat";
    vote.players[2].alive = false;
    Observation named = vote;
    named.listShown = false;
    // The changed names and the death differ from the game SetUp began, so a new game is started
    // with them as dealt.
    Start(named);
    vote.chooseTitle = "Cat, vote to put on trial:";
    EXPECT_EQ(Broken(Frames(1), named, vote), "");
}

// The doctor's list leaves out whom he saved last, nights later and after a "None"; the
// disabler's whom he blocked last. The checker learns both from the presses it sees.
TEST_F(CheckerTest, RemembersTheLastSaveAndTheLastBlock) {
    // Position 3 is seat 2, so Cat is the one saved when the button is pressed. Nobody was saved
    // before, so every living player may be offered.
    const Observation doctor = Choosing("acDoctorOpenEyes", {-1, 0, 1, 2, 3, 4}, 3);
    ASSERT_EQ(Broken(Frames(1), InGame(), doctor), "");
    Observation after = doctor;
    after.listShown = false;
    ASSERT_EQ(Broken(Step::Click("chooseBottomButton"), doctor, after), "");
    const Observation none = Choosing("acDoctorOpenEyes", {-1, 0, 1, 3, 4});
    ASSERT_EQ(Broken(Frames(1), after, none), "") << "Cat, saved last, is left out";
    // Position 0 is on, so this press confirms "None". It must not wipe the memory of Cat.
    ASSERT_EQ(Broken(Step::Click("chooseBottomButton"), none, after), "");
    EXPECT_EQ(Broken(Frames(1), after, Choosing("acIfDoctorOpenEyes", {-1, 0, 1, 2, 3, 4})),
              kLeftOut)
        << "a None since does not make Cat a choice again";

    // Position 3 is seat 4 here, so Eve is blocked. Seats 0 and 3 are missing because they are
    // Mafia.
    const Observation disabler = Choosing("acDisablerOpenEyes", {-1, 1, 2, 4}, 3);
    ASSERT_EQ(Broken(Frames(1), after, disabler), "");
    ASSERT_EQ(Broken(Step::Click("chooseBottomButton"), disabler, after), "");
    // The same list that passed before the block is now wrong, since it still offers Eve; the next
    // line drops her and passes.
    EXPECT_EQ(Broken(Frames(1), after, Choosing("acDisablerOpenEyes", {-1, 1, 2, 4})), kLeftOut);
    EXPECT_EQ(Broken(Frames(1), after, Choosing("acDisablerOpenEyes", {-1, 1, 2})), "");
}

// The shot is offered until the sheriff has fired, which the checker sees him do.
TEST_F(CheckerTest, TheSheriffShootsOnce) {
    Observation day = InGame();
    DayWithSheriff(day, true);
    // Eve has to be the sheriff from the deal on, so the game SetUp began with her as detective is
    // replaced.
    Start(day);
    Observation aiming = Choosing("acDiscussionStart", {0, 1, 2, 3});
    aiming.chooseTitle = "Sheriff, choose who you want to shoot:";
    aiming.players[4].role = Role::Sheriff;
    ASSERT_EQ(Broken(Step::Click("countdownTopButton"), day, aiming), "");
    Observation shot = aiming;
    shot.listShown = false;
    // This press, with the sheriff's list showing, is what tells the checker that the shot is
    // spent. Opening the list, one step earlier, does not fire it.
    ASSERT_EQ(Broken(Step::Click("chooseBottomButton"), aiming, shot), "");
    // The offer passed at the start of this test; it is the remembered shot that makes the same
    // day state wrong now.
    EXPECT_EQ(Broken(Frames(1), shot, day), kShot);
    DayWithSheriff(day, false);
    EXPECT_EQ(Broken(Frames(1), shot, day), "");
}

TEST_F(CheckerTest, AGameEndsByItsOutcomeOrAQuitAndNothingElse) {
    Observation end = InGame();
    // Everyone but Ann is marked dead and Dan is then brought back, leaving two Mafia members. The
    // deaths stand in both states of the next step, so it has none to report.
    for (std::size_t i = 1; i < end.players.size(); ++i) end.players[i].alive = false;
    end.players[3].alive = true;  // Ann and Dan, both of the Mafia
    Observation shown = end;
    shown.roleTitle = "Mafia Win";
    shown.roleBottomText = "Menu";
    // The outcome has to be seen before the press on the button, or going to the menu would count
    // as leaving without one.
    ASSERT_EQ(Broken(Frames(1), end, shown), "");
    Observation menu;
    menu.mainMenu = true;
    ASSERT_EQ(Broken(Step::Click("roleBottomButton"), shown, menu), "");
    EXPECT_TRUE(checker.gameOver());
    EXPECT_EQ(checker.outcome(), Outcome::MafiaWin);

    // The same checker is used for a second game, so the win just recorded must not carry over
    // into it.
    checker.BeginGame();
    Observation names;
    names.namesMenu = true;
    ASSERT_EQ(Broken(Step::Click("PlayerNamesDecided"), names, InGame()), "");
    Observation paused = InGame();
    paused.paused = true;
    paused.panels.fill(false);
    ASSERT_EQ(Broken(Step::Click("PauseButton"), InGame(), paused), "");
    // Reaching the main menu with no outcome announced is allowed here because the press was on
    // the pause menu's Quit.
    ASSERT_EQ(Broken(Step::Click("pauseMenuQuit"), paused, menu), "");
    EXPECT_EQ(checker.outcome(), Outcome::Quit);
}

TEST_F(CheckerTest, AWonGameGoesNoFurther) {
    Observation won = InGame();
    for (std::size_t i : {1u, 2u, 4u}) won.players[i].alive = false;
    Observation end = won;
    end.record.currentState = RoundScripts::WinScreenState;
    end.roleTitle = "Mafia Win";
    ASSERT_EQ(Broken(Frames(1), won, end), "");
    // Standing still on the win screen is allowed; the next check fails because the machine leaves
    // it for the night.
    ASSERT_EQ(Broken(Frames(1), end, end), "");
    Observation night = end;
    night.record.currentState = RoundScripts::NightState;
    EXPECT_EQ(Broken(Frames(1), end, night), "a game goes no further once it is won");
}

TEST_F(CheckerTest, AGameHasOneOutcome) {
    Observation end = InGame();
    for (std::size_t i : {1u, 2u, 4u}) end.players[i].alive = false;
    Observation shown = end;
    shown.roleTitle = "Mafia Win";
    shown.roleBottomText = "Menu";
    ASSERT_EQ(Broken(Frames(1), end, shown), "");
    Observation changed = shown;
    // The survivors are the same and just the title changes, so the report must come from the
    // outcome remembered a step earlier.
    changed.roleTitle = "Nobody Wins";
    EXPECT_EQ(Broken(Frames(1), shown, changed), "a game has one outcome");
}

TEST(GameStartTest, ConfirmingTheNamesOpensTheGame) {
    PlayChecker checker;
    checker.BeginGame();
    Observation names;
    names.namesMenu = true;
    // Both states are the names menu, so the press led nowhere. Start cannot be used for this,
    // since it asserts that the game opens.
    const std::optional<Violation> v =
        checker.AfterStep(Step::Click("PlayerNamesDecided"), names, names);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->rule, "confirming the names starts the game");
}

TEST(BoundedGameTest, AGameThatDoesNotEndBreaksTheRules) {
    // The argument bounds the number of steps a game may take, kept small so that the limit is
    // soon reached.
    PlayChecker checker(5);
    checker.BeginGame();
    Observation menu;
    menu.mainMenu = true;
    std::optional<Violation> v;
    // The loop stops at the first report, which must come by the fifth step. The menu never
    // changes, so the bound is the rule left to break.
    for (int i = 0; i < 5 && !v; ++i) v = checker.AfterStep(Frames(1), menu, menu);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->rule, "a game ends with an outcome or a Quit within a bounded number of steps");
}

}  // namespace
}  // namespace mafia::autoplay
