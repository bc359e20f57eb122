/*
 * Exercises the flow of a game at two levels. The first tests drive a GameManager by hand through
 * a FrameLoop, over fake states that append each call to a list of events, so that the order of
 * creation, start, update, button press and destruction can be compared as text. The later tests
 * click and type through a whole TestApp, first for the list from which a player is chosen and
 * then for the role reveal. In both halves a state is made on one tick and starts on the next, so
 * the tests let frames pass before they look at it. Reading a choice back empties the list, so the
 * checks on the entries have to come before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Frame.h"
#include "Looks.h"
#include "NamedCase.h"
#include "TestApp.h"
#include "content/RoundScripts.h"
#include "flow/GameManager.h"
#include "flow/RolesScript.h"
#include "model/GameData.h"
#include "platform/FrameLoop.h"
#include "platform/MemoryServices.h"
#include "presentation/RoleReveal.h"
#include "presentation/UIManager.h"
#include "presentation/playerVoteButton.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

using RS = RoundScripts;

using test::kFrame;

// Gives back the whole list when it holds fewer than n lines, since stepping n back from the end
// would pass the beginning. A log that is too short then shows up as a plain mismatch in the
// comparison.
std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t n) {
    if (lines.size() < n) return lines;
    return {lines.end() - static_cast<std::ptrdiff_t>(n), lines.end()};
}

// ---------------------------------------------------------------------------------------------
// The round-state machine, over fake states that write down what happens to them.

class MachineTest;

// Each call is first written to the fixture's events and then handed to the hook for this kind, if
// one is set. The object holds a reference to the fixture and touches it even in its destructor,
// so the fixture's counters and maps must outlive it.
class FakeState : public RoundState {
public:
    FakeState(MachineTest& test, RS kind, std::string id);
    ~FakeState() override;

    void Start() override;
    void Update() override;
    void TopButton() override;
    void BottomButton() override;

    void Note(const std::string& what);

    MachineTest& owner;
    RS kind;
    // The kind's name and a running number, such as "NightState#2", which tells a new object from
    // an earlier one of the same kind. MachineOverrideSelfTest changes it on a live object to
    // prove that the memory is still usable.
    std::string id;
};

// What a test wants a kind of state to do, beyond being recorded. A hook left empty is skipped.
// Hooks are looked up at the moment of the call, so one may be set while the state it concerns is
// already alive.
struct Hooks {
    std::function<void(FakeState&)> onStart;
    std::function<void(FakeState&)> onUpdate;
    std::function<void(FakeState&)> onBottom;
};

// Holds a machine with a factory for each state kind but TrialState. A test calls Begin, lets two
// frames pass so that the first state exists and has started, and then moves on with Step or
// through the hooks. Nothing happens between frames except what a press or an override does at
// once.
class MachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gm.gameData = &data;
        gm.uiManager = &ui;
        // The machine only hands this pointer on; any distinct address will do.
        gm.audioManager = reinterpret_cast<AudioManager*>(&audioStandIn);
        loop.Register(gm);
        for (int32_t v = 0; v < kRoundScriptsCount; ++v) {
            const auto kind = static_cast<RS>(v);
            if (kind == RS::TrialState) continue;  // left without a factory on purpose
            // The kind is captured by value because the factory runs long after this loop has
            // ended. Each call raises the count for its kind before building the id, so the first
            // object is "#1", and a second visit to the same loop entry gives "#2".
            gm.RegisterState(kind, [this, kind] {
                const std::string id =
                    std::string(RoundScriptsName(kind)) + "#" + std::to_string(++made[kind]);
                return std::make_unique<FakeState>(*this, kind, id);
            });
        }
    }

    // Sets the loop and the first state before asking for the start. No state is made here: that
    // is left to the next frame, and the new state's own start to the frame after it.
    void Begin(std::vector<RS> gameLoop, RS first = RS::RoleState) {
        gm.gameLoop = std::move(gameLoop);
        gm.firstState = first;
        gm.StartGame();
    }
    void Frame() { loop.Tick(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // One step of the machine, and the frame on which the new state starts.
    void Step() {
        // FinishState only asks. The first of the two frames destroys the old state and creates
        // the next one, and the second frame starts and updates it. With a single frame the new
        // state would exist but have no "start" among the events.
        gm.FinishState();
        Frames(2);
    }
    // Matches the whole line, number included, so counting "NightState#1 start" leaves out the
    // start of "NightState#2".
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

public:
    // Declared before the loop that owns the states, so they outlive every state.
    std::vector<std::string> events;
    std::map<RS, Hooks> hooks;
    std::map<RS, int> made;
    // Raised by the FakeState constructor and lowered by its destructor, so it shows whether an
    // ended state was really freed and not merely dropped from the machine's view.
    int live = 0;

protected:
    // Only its address is used, as a recognisable value for the audio pointer. It must never be
    // read as an AudioManager.
    int audioStandIn = 0;
    // Members are built in the order they are declared: the game data is built from this random
    // source, and the manager further down from the loop and the log. Moving one of the sources
    // below its user would hand out an object that does not exist yet.
    ScriptedRandom random;
    MemoryLog log;
    GameData data{random};
    UIManager ui;
    FrameLoop loop;
    GameManager gm{loop, log};
};

FakeState::FakeState(MachineTest& t, RS k, std::string i) : owner(t), kind(k), id(std::move(i)) {
    ++owner.live;
}
FakeState::~FakeState() {
    --owner.live;
}
void FakeState::Note(const std::string& what) {
    // The id is read at the time of the call, so a hook that changes it also changes the lines
    // written after that.
    owner.events.push_back(id + " " + what);
}
void FakeState::Start() {
    Note("start");
    // The lookup adds an empty Hooks for a kind that has none, which tests as false and runs
    // nothing. The note is written before the hook, so a call is on record even when the hook ends
    // the state.
    if (auto& h = owner.hooks[kind].onStart) h(*this);
}
void FakeState::Update() {
    Note("update");
    if (auto& h = owner.hooks[kind].onUpdate) h(*this);
}
// Has no hook, as the machine tests only need to know whether the press arrived.
void FakeState::TopButton() {
    Note("top");
}
void FakeState::BottomButton() {
    Note("bottom");
    if (auto& h = owner.hooks[kind].onBottom) h(*this);
}

TEST_F(MachineTest, FirstTickCreatesTheFirstStateWhichStartsOnTheNextFrame) {
    // The loop is filled but the game is not started, so three frames must leave the log empty and
    // no state alive.
    gm.gameLoop = {RS::NightState, RS::DeathState};
    Frames(3);
    EXPECT_TRUE(log.lines.empty()) << "the machine moved without being asked";
    EXPECT_EQ(live, 0);

    Begin({RS::NightState, RS::DeathState}, RS::RoleDoubleRoleState);
    Frame();
    EXPECT_EQ(log.lines, std::vector<std::string>{"creating first state"});
    // The first state is not an entry of the loop, so the position is -1 while it runs. The first
    // step then brings it to 0.
    EXPECT_EQ(gm.currentStateID, -1);
    EXPECT_EQ(gm.currentState, RS::RoleDoubleRoleState);
    EXPECT_FALSE(gm.Finishing());
    EXPECT_EQ(data.roundNumber, 0);
    EXPECT_TRUE(events.empty()) << "a state made during a frame must wait for the next one";

    // The state has not started yet, so these checks show that the manager hands over its pointers
    // before Start, which may rely on them.
    RoundState* created = gm.LiveState(RS::RoleDoubleRoleState);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameManager, &gm);
    EXPECT_EQ(created->uiManager, &ui);
    EXPECT_EQ(created->gameData, &data);
    EXPECT_EQ(created->audioManager, gm.audioManager);

    // Start and the first update fall on the same frame, in this order.
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"RoleDoubleRoleState#1 start",
                                                "RoleDoubleRoleState#1 update"}));
}

// One walk of a given number of steps and where it must end: the position in the loop, the number
// of finished passes and the state found there.
struct WalkCase : test::NamedCase {
    std::vector<RS> gameLoop;
    int steps;
    int32_t id;
    int32_t round;
    RS current;
};

class MachineWalkTest : public MachineTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MachineWalkTest, StepsThroughTheLoopAndCountsThePasses) {
    const WalkCase& c = GetParam();
    Begin(c.gameLoop);
    Frames(2);
    for (int i = 0; i < c.steps; ++i) Step();

    EXPECT_EQ(gm.currentStateID, c.id);
    EXPECT_EQ(data.roundNumber, c.round);
    EXPECT_EQ(gm.currentState, c.current);
    // Every step ends the old object: one state is ever alive, and it is the current one.
    EXPECT_EQ(live, 1);
    EXPECT_NE(gm.LiveState(c.current), nullptr);
    // The count of objects made so far is also the number of the newest one. After seven steps
    // over three entries the night has come up at steps 1, 4 and 7, so the line looked for is
    // "NightState#3 start", and it must be there exactly once.
    EXPECT_EQ(Count(std::string(RoundScriptsName(c.current)) + "#" +
                    std::to_string(made[c.current]) + " start"),
              1);
    // Without a step the log has only the line for the first state, so the pair for destroying and
    // creating is checked only after a step.
    if (c.steps > 0) {
        EXPECT_EQ(Tail(log.lines, 2),
                  (std::vector<std::string>{"destroying current state", "creating the new state"}));
    }
}

const std::vector<RS> kThree = {RS::NightState, RS::DeathState, RS::DiscussionState};

// After n steps, n above zero, over L entries the position is (n - 1) % L and the round is (n - 1)
// / L. Seven steps over three entries give position 0 and round 2. With a single entry each step
// after the first is a wrap, so four steps give round 3.
INSTANTIATE_TEST_SUITE_P(
    Loops, MachineWalkTest,
    ::testing::Values(WalkCase{"FirstStateOnly", kThree, 0, -1, 0, RS::RoleState},
                      WalkCase{"FirstEntry", kThree, 1, 0, 0, RS::NightState},
                      WalkCase{"LastEntry", kThree, 3, 2, 0, RS::DiscussionState},
                      WalkCase{"WrapsToEntryZero", kThree, 4, 0, 1, RS::NightState},
                      WalkCase{"SecondWrap", kThree, 7, 0, 2, RS::NightState},
                      WalkCase{"OneEntryFirstPass", {RS::DeathState}, 1, 0, 0, RS::DeathState},
                      WalkCase{
                          "OneEntryEveryStepIsARound", {RS::DeathState}, 4, 0, 3, RS::DeathState}),
    test::CaseName());

// The night asks to finish inside its own Start. On that same frame it is ended without an update
// and the position moves from 0 to 1. It must not move by two, nor wait for a frame that would
// update the ended state.
TEST_F(MachineTest, StateThatFinishesInItsStartIsEndedAtOnceAndTheLoopMovesOneEntry) {
    hooks[RS::NightState].onStart = [](FakeState& s) { s.gameManager->FinishState(); };
    Begin(kThree);
    Frames(2);
    Step();

    EXPECT_EQ(Count("NightState#1 start"), 1);
    EXPECT_EQ(Count("NightState#1 update"), 0) << "an ended state must get no update";
    EXPECT_EQ(gm.currentStateID, 1);
    EXPECT_EQ(gm.currentState, RS::DeathState);
    EXPECT_EQ(gm.LiveState(RS::NightState), nullptr);

    // More frames show that the request was used up: if it were still pending, the position would
    // go on past 1.
    Frames(3);
    EXPECT_EQ(gm.currentStateID, 1);
    EXPECT_EQ(Count("DeathState#1 start"), 1);
    EXPECT_EQ(live, 1);
}

// Each press asks twice and the button is pressed twice before a frame runs. The requests must
// merge into one, so the position goes from -1 to 0 and not further.
TEST_F(MachineTest, AskingTwiceBeforeTheTickAdvancesOnce) {
    hooks[RS::RoleState].onBottom = [](FakeState& s) {
        s.gameManager->FinishState();
        s.gameManager->FinishState();
    };
    Begin(kThree);
    Frames(2);
    gm.BottomButtonPressed();
    gm.BottomButtonPressed();
    Frames(3);
    EXPECT_EQ(gm.currentStateID, 0);
    EXPECT_EQ(gm.currentState, RS::NightState);
    EXPECT_EQ(data.roundNumber, 0);
}

TEST_F(MachineTest, EndedStateGetsNoMoreUpdatesOrButtons) {
    Begin(kThree);
    Frames(2);
    gm.topButtonPressed();
    gm.BottomButtonPressed();
    EXPECT_EQ(Count("RoleState#1 top"), 1);
    EXPECT_EQ(Count("RoleState#1 bottom"), 1);

    Step();
    // Taken after the step, so that only an update given to the ended object could raise it during
    // the next three frames.
    const int roleUpdates = Count("RoleState#1 update");
    Frames(3);
    gm.topButtonPressed();
    gm.BottomButtonPressed();

    EXPECT_EQ(Count("RoleState#1 update"), roleUpdates);
    EXPECT_EQ(Count("RoleState#1 top"), 1);
    EXPECT_EQ(Count("RoleState#1 bottom"), 1);
    // The same presses must reach the state that took over, which rules out that the buttons
    // simply stopped working.
    EXPECT_EQ(Count("NightState#1 top"), 1);
    EXPECT_EQ(Count("NightState#1 bottom"), 1);
    EXPECT_EQ(live, 1) << "the ended state was not freed";
}

class MachineUnknownStateTest : public MachineTest,
                                public ::testing::WithParamInterface<int32_t> {};

TEST_P(MachineUnknownStateTest, MakesNothingAndTheGameStandsStill) {
    const auto value = static_cast<RS>(GetParam());
    // TrialState lies inside the range, and having no factory is the very thing its case tests, so
    // it is not registered here. The other values are offered a factory that the manager has to
    // turn down.
    if (GetParam() < 0 || GetParam() >= kRoundScriptsCount) {
        // Out of range values must be refused even when somebody tries to register them.
        gm.RegisterState(value,
                         [this] { return std::make_unique<FakeState>(*this, RS::RoleState, "x"); });
    }
    Begin({RS::NightState, value, RS::DeathState});
    Frames(2);
    Step();
    Step();

    // The machine still moves onto the entry, so position and current state name the unknown value
    // although no object stands behind them. The night before it has been destroyed, which leaves
    // none alive.
    EXPECT_EQ(gm.currentState, value);
    EXPECT_EQ(gm.currentStateID, 1);
    EXPECT_EQ(gm.LiveState(value), nullptr);
    EXPECT_EQ(live, 0);
    // With no live state the presses and frames must pass without effect: nothing is recorded and
    // the position stays where it is.
    const std::size_t before = events.size();
    gm.topButtonPressed();
    gm.BottomButtonPressed();
    Frames(5);
    EXPECT_EQ(events.size(), before);
    EXPECT_EQ(gm.currentStateID, 1);

    // Standing still is not a dead end. An outside request to finish carries the machine from
    // entry 1 to entry 2, where a normal state starts.
    Step();
    EXPECT_EQ(gm.currentState, RS::DeathState);
    EXPECT_EQ(Count("DeathState#1 start"), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, MachineUnknownStateTest,
                         ::testing::Values(static_cast<int32_t>(RS::TrialState), 12, -1, 1000));

// Tells whether the overriding state lowers the position before it finishes, and which entry must
// follow.
struct OverrideCase : test::NamedCase {
    bool lowerId;
    int32_t nextId;
    RS next;
};

class MachineOverrideTest : public MachineTest,
                            public ::testing::WithParamInterface<OverrideCase> {};

// The override comes at position 1 and leaves it there while the sheriff runs. Finishing then adds
// one, which gives 2 and the vote. If the sheriff first lowers the position to 0, the same step
// gives 1, and the discussion runs again as a new object.
TEST_P(MachineOverrideTest, OverridingStateReturnsIntoTheLoop) {
    const OverrideCase& c = GetParam();
    hooks[RS::DiscussionState].onBottom = [](FakeState& s) {
        s.gameManager->OverrideGameLoop(RS::SheriffState);
    };
    hooks[RS::SheriffState].onBottom = [&c](FakeState& s) {
        if (c.lowerId) --s.gameManager->currentStateID;
        s.gameManager->FinishState();
    };
    Begin({RS::NightState, RS::DiscussionState, RS::VotingState, RS::DeathState});
    Frames(2);
    Step();
    Step();
    ASSERT_EQ(gm.currentState, RS::DiscussionState);

    gm.BottomButtonPressed();
    // An override takes effect within the press and does not wait for a tick: the new state is
    // current and the old one can no longer be looked up as soon as the call returns. Only the new
    // state's start waits for the next frame.
    EXPECT_EQ(log.lines.back(), "attempting to override the loop");
    EXPECT_EQ(gm.currentStateID, 1);
    EXPECT_EQ(gm.currentState, RS::SheriffState);
    EXPECT_EQ(gm.LiveState(RS::DiscussionState), nullptr);
    Frame();
    EXPECT_EQ(Count("SheriffState#1 start"), 1);
    // The single update is the one from the frame on which the discussion started. The frame after
    // the override must not add another.
    const int discussionUpdates = Count("DiscussionState#1 update");
    EXPECT_EQ(discussionUpdates, 1) << "the overridden state kept running";

    gm.BottomButtonPressed();
    Frames(2);
    EXPECT_EQ(gm.currentStateID, c.nextId);
    EXPECT_EQ(gm.currentState, c.next);
    EXPECT_EQ(gm.LiveState(RS::SheriffState), nullptr);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(Count(std::string(RoundScriptsName(c.next)) + "#" + std::to_string(made[c.next]) +
                    " start"),
              1);
    EXPECT_EQ(Count("DiscussionState#1 update"), discussionUpdates);
}

INSTANTIATE_TEST_SUITE_P(
    Returns, MachineOverrideTest,
    ::testing::Values(OverrideCase{"ToTheEntryAfterTheOverriddenOne", false, 2, RS::VotingState},
                      OverrideCase{"ToTheOverriddenEntryAgain", true, 1, RS::DiscussionState}),
    test::CaseName());

// The first entry is the edge: the position goes back to -1, and the report's hand-over must
// bring it to 0 again without counting a round.
TEST_F(MachineTest, InterruptedEntryRunsAgainAfterTheDeathReport) {
    // The discussion at entry 0 is overridden by the sheriff, whose press brings in the death
    // report. The position goes from 0 to -1 at the interrupt and back to 0 when the report
    // finishes, with the round still 0.
    hooks[RS::DiscussionState].onBottom = [](FakeState& s) {
        s.gameManager->OverrideGameLoop(RS::SheriffState);
    };
    hooks[RS::SheriffState].onBottom = [](FakeState& s) {
        s.gameManager->InterruptWithDeathReport();
    };
    hooks[RS::DeathState].onBottom = [](FakeState& s) { s.gameManager->FinishState(); };
    Begin({RS::DiscussionState, RS::NightState, RS::DeathState});
    Frames(2);
    Step();
    ASSERT_EQ(gm.currentState, RS::DiscussionState);
    gm.BottomButtonPressed();
    Frame();

    gm.BottomButtonPressed();
    EXPECT_EQ(log.lines.back(), "attempting to override the loop");
    EXPECT_EQ(gm.currentState, RS::DeathState);
    // DeathState is also entry 2 of this loop, but here it comes in out of turn. The position must
    // therefore be one below the interrupted entry and not the report's own place.
    EXPECT_EQ(gm.currentStateID, -1);
    EXPECT_EQ(gm.LiveState(RS::SheriffState), nullptr);
    Frame();
    EXPECT_EQ(Count("DeathState#1 start"), 1);

    gm.BottomButtonPressed();
    Frames(2);
    EXPECT_EQ(gm.currentState, RS::DiscussionState);
    EXPECT_EQ(gm.currentStateID, 0);
    EXPECT_EQ(Count("DiscussionState#2 start"), 1) << "the interrupted entry did not start anew";
    EXPECT_EQ(data.roundNumber, 0);
    EXPECT_EQ(live, 1);
}

// One override on top of another. Both leave the position at 0, and the sheriff must be ended just
// like a state that belongs to the loop. Its one update comes from the frame between the two
// presses.
TEST_F(MachineTest, OverrideAlsoEndsALiveSheriff) {
    hooks[RS::DiscussionState].onBottom = [](FakeState& s) {
        s.gameManager->OverrideGameLoop(RS::SheriffState);
    };
    hooks[RS::SheriffState].onBottom = [](FakeState& s) {
        s.gameManager->OverrideGameLoop(RS::DeathState);
    };
    Begin({RS::DiscussionState, RS::VotingState});
    Frames(2);
    Step();
    gm.BottomButtonPressed();
    Frame();
    gm.BottomButtonPressed();
    Frames(2);

    EXPECT_EQ(gm.LiveState(RS::SheriffState), nullptr);
    EXPECT_NE(gm.LiveState(RS::DeathState), nullptr);
    EXPECT_EQ(live, 1);
    EXPECT_EQ(Count("SheriffState#1 update"), 1);
    EXPECT_EQ(gm.currentStateID, 0);
}

// The first state has no place in the loop, so an override during it must leave the position at -1
// and still replace the object.
TEST_F(MachineTest, OverrideDuringTheFirstStateReplacesIt) {
    hooks[RS::RoleState].onBottom = [](FakeState& s) {
        s.gameManager->OverrideGameLoop(RS::SheriffState);
    };
    Begin(kThree);
    Frames(2);
    gm.BottomButtonPressed();
    Frames(2);

    EXPECT_EQ(gm.currentStateID, -1);
    EXPECT_EQ(gm.currentState, RS::SheriffState);
    EXPECT_EQ(gm.LiveState(RS::RoleState), nullptr);
    EXPECT_EQ(Count("RoleState#1 update"), 1);
    EXPECT_EQ(live, 1);
}

// The handler that overrides the loop ends its own object; it must still be able to use its
// fields until it returns (run this under ASan). True: from a frame's update, false: from a
// button press.
class MachineOverrideSelfTest : public MachineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MachineOverrideSelfTest, HandlerMayUseItsOwnFieldsAfterOverriding) {
    // Appending to the id writes to the object's own string after the override has ended the
    // state, and Note reads it again. Were the object freed inside OverrideGameLoop, both would
    // touch freed memory.
    auto overrideThenUseSelf = [](FakeState& s) {
        s.gameManager->OverrideGameLoop(RS::SheriffState);
        s.id += "'";
        s.Note("after override");
    };
    Begin(kThree);
    Frames(2);
    Step();
    // The hook is set only now, after the night has had its first update. Set earlier, it would
    // fire inside Step, before the test has chosen its path.
    if (GetParam()) {
        hooks[RS::NightState].onUpdate = overrideThenUseSelf;
        Frame();
    } else {
        hooks[RS::NightState].onBottom = overrideThenUseSelf;
        gm.BottomButtonPressed();
        // In the other path the override happens inside a frame. A press comes from outside one,
        // so the test has to call Flush itself.
        loop.Flush();  // the end of the input
    }
    EXPECT_EQ(Count("NightState#1' after override"), 1);
    EXPECT_EQ(gm.LiveState(RS::NightState), nullptr);
    Frame();
    EXPECT_EQ(Count("SheriffState#1 start"), 1);
    EXPECT_EQ(live, 1);
}

// The generator gives plain booleans, so this turns them into test names that tell which path
// failed.
INSTANTIATE_TEST_SUITE_P(Paths, MachineOverrideSelfTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FromUpdate" : "FromButton"; });

// ---------------------------------------------------------------------------------------------
// A classic game through the app, stopped during the role reveal.

void StartClassic(test::TestApp& t, const std::vector<std::string>& names, int mafia = 1) {
    // Fills in the set-up form, with the player count taken from the number of names, and starts a
    // classic game. An ASSERT here returns from this helper only: a caller that must not go on
    // after a failure has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(t.app.Type("playerNumberInput", std::to_string(names.size())).ok());
    ASSERT_TRUE(t.app.Type("mafiaNumberInput", std::to_string(mafia)).ok());
    ASSERT_TRUE(t.app.Type("timeNumberInput", "3").ok());
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    // The name fields are filled after the start button is pressed, one for each player by index.
    // The names are not confirmed here, so a caller can still prepare the game before it clicks
    // PlayerNamesDecided.
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(
            t.app.Type("playerNamesList[" + std::to_string(i) + "].playerName", names[i]).ok());
    }
}

// ---------------------------------------------------------------------------------------------
// The player choice list.

const std::vector<std::string> kNine = {"Ann", "Bob", "Cat", "Dan", "Eve",
                                        "Fay", "Gus", "Hal", "Ivy"};

using test::Layers;

// Nine players, each with a role, a job and a look of his own, on the choose panel.
void SeatNine(test::TestApp& t) {
    StartClassic(t, kNine);
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    // Time for the first state to be made and to start, so that what the helper sets up next is
    // not disturbed by it.
    t.app.Advance(0.1);
    const std::array<Role, 9> roles = {Role::Civilian,  Role::Mafia,  Role::Doctor,
                                       Role::Godfather, Role::Jester, Role::Disabler,
                                       Role::Lover,     Role::Framer, Role::SerialKiller};
    const std::array<const char*, 9> jobs = {"Baker",  "Tailor",  "Barber",  "Farmer", "Potter",
                                             "Grocer", "Painter", "Cobbler", "Brewer"};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // Writes over what was dealt, so the cases can rely on fixed seats. Leaving out the whole
        // Mafia drops players 1, 3, 5 and 7, and leaves 0, 2, 4, 6 and 8.
        GameData::PlayerClass& p = t.gameData().players[i];
        p.role = roles[i];
        p.job = jobs[i];
        // A different look for everybody, so a face drawn for the wrong player shows.
        const auto v = static_cast<int32_t>(i);
        // The remainders keep each part in its range, and the different offsets keep the looks
        // apart. Players 0 and 8 both get eyes 0, but their noses are 1 and 3. The body colour
        // alone already differs for all nine, as its ten values do not repeat.
        p.eyes = v % 8;
        p.nose = (v + 1) % 6;
        p.mouth = (v + 2) % 8;
        p.brows = (v + 3) % 6;
        p.hair = (v + 4) % 8;
        p.skinColor = (v + 1) % 6;
        p.hairColor = (v + 2) % 8;
        p.bodyColor = (v + 3) % 10;
        p.backgroundColor = (v + 4) % 10;
    }
    // The states that ask for a choice do so on the choose panel.
    t.ui().resetGameUIs();
    t.Get<SceneObject>("chooseObject").SetActive(true);
}

class ChoiceListTest : public ::testing::Test {
protected:
    // Carries a failure inside the helper over to SetUp, and gtest then skips the test body
    // instead of running it on a half-built game.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SeatNine(t)); }
    // The pointers belong to the list's content object and are in the order shown. They stop being
    // entries of an open list once the choice is read back, so fetch them again after each
    // OfferChoices. A child of another type would come out as null.
    std::vector<playerVoteButton*> Entries() {
        std::vector<playerVoteButton*> out;
        for (auto& child : t.ui().panels().chooseVoteDropdownContent->children) {
            out.push_back(dynamic_cast<playerVoteButton*>(child.get()));
        }
        return out;
    }
    std::vector<int32_t> OfferedIds() {
        std::vector<int32_t> ids;
        for (playerVoteButton* e : Entries()) ids.push_back(e->playerID);
        return ids;
    }
    std::vector<bool> OnStates() {
        std::vector<bool> on;
        for (playerVoteButton* e : Entries()) on.push_back(e->isOn);
        return on;
    }

    test::TestApp t;
};

// Here -1 leaves out no player and Role::None leaves out no role. The offered ids are in list
// order, with -1 standing for the None entry. They must not be empty, because the test takes the
// first one as the entry that is on.
struct FilterCase : test::NamedCase {
    int32_t excludePlayer;
    Role excludeRole;
    bool optionNone;
    std::vector<int32_t> dead;
    std::vector<int32_t> offered;
};

class ChoiceListFilterTest : public ChoiceListTest,
                             public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ChoiceListFilterTest, OffersTheRightPlayersWithTheFirstSwitchedOn) {
    const FilterCase& c = GetParam();
    // Deaths are set before the list is made, as the choice of who is offered is made at that
    // point.
    for (int32_t id : c.dead) t.gameData().players[static_cast<std::size_t>(id)].alive = false;
    t.OfferChoices(c.excludePlayer, c.excludeRole, c.optionNone);

    EXPECT_TRUE(t.ui().panels().chooseVoteDropdown->IsShown());
    EXPECT_EQ(OfferedIds(), c.offered);
    std::vector<bool> expectedOn(c.offered.size(), false);
    expectedOn.front() = true;
    EXPECT_EQ(OnStates(), expectedOn);

    // Comes last because reading the vote also takes the entries out of the list.
    EXPECT_EQ(t.gameManager().PlayerVotedFor(), c.offered.front())
        << "an untouched list must read back as its first entry";
}

// Leaving out the Mafia and player 2 drops 1, 3, 5 and 7 as well as 2, so with None in front the
// list is -1, 0, 4, 6, 8. Where 2, 4, 6 and 8 are dead, the Mafia filter removes the remaining odd
// seats and player 0 stands alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceListFilterTest,
    ::testing::Values(
        FilterCase{"Everybody", -1, Role::None, false, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        FilterCase{"NoneComesFirst", -1, Role::None, true, {}, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        FilterCase{"WithoutPlayerZero", 0, Role::None, false, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
        FilterCase{"WithoutOneRole", -1, Role::Doctor, false, {}, {0, 1, 3, 4, 5, 6, 7, 8}},
        FilterCase{"WithoutTheDead", -1, Role::None, true, {1, 4}, {-1, 0, 2, 3, 5, 6, 7, 8}},
        FilterCase{"WithoutTheWholeMafia", -1, Role::ALLMAFIA, false, {}, {0, 2, 4, 6, 8}},
        FilterCase{"WithoutTheMafiaAndTheChooser", 2, Role::ALLMAFIA, true, {}, {-1, 0, 4, 6, 8}},
        FilterCase{"OneCivilianLeft", -1, Role::ALLMAFIA, false, {2, 4, 6, 8}, {0}},
        FilterCase{"OneCivilianLeftAndNone", -1, Role::ALLMAFIA, true, {2, 4, 6, 8}, {-1, 0}}),
    test::CaseName());

TEST_F(ChoiceListTest, EntriesShowNameJobAndFace) {
    t.OfferChoices(-1, Role::None, true);
    const std::vector<playerVoteButton*> entries = Entries();
    ASSERT_EQ(entries.size(), 10u);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(entries[i], nullptr);
        EXPECT_EQ(entries[i]->name, "chooseVoteDropdownContent[" + std::to_string(i) + "]");
        EXPECT_EQ(entries[i]->tag, "PlayerNameButton");
        EXPECT_EQ(entries[i]->Title->text, entries[i]->pName);
        EXPECT_EQ(entries[i]->Desc->text, entries[i]->job);
    }

    // The None entry has no player behind it, so it has id -1, an empty job and a hidden face.
    const playerVoteButton& none = *entries[0];
    EXPECT_EQ(none.playerID, -1);
    EXPECT_EQ(none.pName, "None");
    EXPECT_EQ(none.job, "");
    EXPECT_FALSE(none.profilepic->IsShown());

    for (std::size_t i = 1; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const playerVoteButton& e = *entries[i];
        // None takes entry 0, so entry i shows player i - 1.
        const GameData::PlayerClass& p = t.gameData().players[i - 1];
        EXPECT_EQ(e.pName, p.name);
        EXPECT_EQ(e.job, p.job);
        EXPECT_TRUE(e.profilepic->IsShown());
        // Draws the player's face on a separate portrait and compares the layers, which catches a
        // face that belongs to another seat.
        playerPortrait expected("expected");
        expected.ShowPlayer(t.gameData(), static_cast<int32_t>(i - 1));
        EXPECT_TRUE(Layers(*e.profilepic) == Layers(expected)) << "face of the wrong player";
    }
    // The loop compares the entries with the game data. These two fixed values tie the result to
    // the name typed in and the job given in the set-up as well.
    EXPECT_EQ(entries[1]->pName, "Ann");
    EXPECT_EQ(entries[9]->job, "Brewer");
}

// The entry is a position in the list and not a player id. The wanted switch position counts only
// when the toggle is set by name: a pick has no use for it.
struct PickStep {
    int entry;
    bool on;
    bool byPick;  // App::Pick, else a toggle switch by name
};

// The entry expected to be on is a position, while the result is a player id. The two differ as
// soon as None is offered or somebody is left out.
struct PickCase : test::NamedCase {
    int32_t excludePlayer;
    bool optionNone;
    std::vector<PickStep> steps;
    int onEntry;
    int32_t result;
};

class ChoiceListPickTest : public ChoiceListTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ChoiceListPickTest, ReadsBackTheEntryThatIsOn) {
    const PickCase& c = GetParam();
    t.OfferChoices(c.excludePlayer, Role::None, c.optionNone);
    for (const PickStep& s : c.steps) {
        const Status st =
            s.byPick ? t.app.Pick(s.entry)
                     : t.app.SetToggle("chooseVoteDropdownContent[" + std::to_string(s.entry) + "]",
                                       s.on);
        // A step must report success even when it tries to switch off the entry that is on. That
        // the switch stays on is checked afterwards, through the states of the whole list.
        ASSERT_TRUE(st.ok()) << st.message();
    }
    std::vector<bool> expectedOn(Entries().size(), false);
    expectedOn[static_cast<std::size_t>(c.onEntry)] = true;
    EXPECT_EQ(OnStates(), expectedOn);
    EXPECT_EQ(t.gameManager().PlayerVotedFor(), c.result);
}

// With None in front, entry 3 is player 2. Without player 4, entry 5 is player 6, but the later
// pick of entry 1 replaces it and gives player 1. With player 0 left out, an untouched list has
// entry 0 on, which is player 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceListPickTest,
    ::testing::Values(PickCase{"UntouchedWithoutPlayerZero", 0, false, {}, 0, 1},
                      PickCase{"UntouchedNone", -1, true, {}, 0, -1},
                      PickCase{"PickedEntry", -1, true, {{3, true, true}}, 3, 2},
                      PickCase{"LastPickWins", 4, false, {{5, true, true}, {1, true, true}}, 1, 1},
                      PickCase{"SwitchedOnByName", -1, false, {{6, true, false}}, 6, 6},
                      PickCase{"OnEntryCannotBeSwitchedOff", -1, true, {{0, false, false}}, 0, -1},
                      PickCase{"PickedEntryCannotBeSwitchedOff",
                               -1,
                               false,
                               {{2, true, true}, {2, false, false}},
                               2,
                               2}),
    test::CaseName());

// Reading back is a one-time act: it returns the choice, empties the content and hides the
// dropdown. The second list is shorter and has other players, so a leftover entry or switch from
// the first would show.
TEST_F(ChoiceListTest, ReadingBackEmptiesAndHidesTheListAndTheNextStartsAfresh) {
    t.OfferChoices(-1, Role::None, false);
    ASSERT_TRUE(t.app.Pick(4).ok());
    EXPECT_EQ(t.gameManager().PlayerVotedFor(), 4);
    EXPECT_TRUE(t.ui().panels().chooseVoteDropdownContent->children.empty());
    EXPECT_FALSE(t.ui().panels().chooseVoteDropdown->active);
    EXPECT_TRUE(t.app.scene().FindWithTag("PlayerNameButton").empty());
    EXPECT_FALSE(t.app.Pick(0).ok()) << "a hidden list took a pick";

    t.app.Tick();
    t.OfferChoices(0, Role::ALLMAFIA, false);
    const std::vector<playerVoteButton*> entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]->name, "chooseVoteDropdownContent[0]");
    EXPECT_EQ(OfferedIds(), (std::vector<int32_t>{2, 4, 6, 8}));
    EXPECT_EQ(OnStates(), (std::vector<bool>{true, false, false, false}))
        << "the old list's choice leaked into the new one";
    EXPECT_EQ(t.gameManager().PlayerVotedFor(), 2);
}

// Everything an entry holds that a screen, a dump or a rule could read, hidden parts too.
std::string Describe(Scene& scene, const playerVoteButton& e) {
    // Builds text instead of comparing field by field, so that two entries from different apps can
    // be checked in one go, and a failure prints the lines that differ.
    std::ostringstream out;
    // The "found" part asks whether a search by name leads to this very object. It turns false if
    // another object with the same name, such as an old entry, is met first.
    const auto object = [&](const SceneObject& o) {
        out << o.name << " tag=" << o.tag << " active=" << o.active
            << " tween=" << o.tween.has_value() << " found=" << (scene.Find(o.name) == &o)
            << " children=" << o.children.size() << "\n";
    };
    object(e);
    // The group and the handler are written only as set or not set, because their actual values
    // belong to one app and could not be compared with those of another.
    out << "on=" << e.isOn << " interactable=" << e.interactable << " caption=" << e.caption
        << " description=" << e.description << " partOf=" << e.partOf
        << " grouped=" << (e.group != nullptr) << " handler=" << bool(e.onValueChanged)
        << " pName=" << e.pName << " job=" << e.job << " id=" << e.playerID << "\n";
    for (const Label* label : {e.Title, e.Desc}) {
        object(*label);
        out << "text=" << label->text << " passTo=" << label->passTo
            << " revealed=" << label->revealed.has_value() << "\n";
    }
    const playerPortrait& face = *e.profilepic;
    object(face);
    for (const PortraitLayer& layer : Layers(face)) {
        out << layer.picture << " " << layer.color.r << "," << layer.color.g << "," << layer.color.b
            << "," << layer.color.a << "\n";
    }
    out << "player=" << face.playerName << " dead=" << face.dead << "\n";
    return out.str();
}

struct ListMade {
    int32_t excludePlayer;
    Role excludeRole;
    bool optionNone;
    // The entry picked before the list is read back; -1 for none.
    int pick = -1;
    // Read back before the next list is made; not, for a list made on top of another.
    bool readBack = true;
};

// A history of lists and the final one that is compared with a list from an untouched app.
struct RemakeCase : test::NamedCase {
    // The lists made, picked in and read back, one after the other, before the last.
    std::vector<ListMade> before;
    // Its pick is made in both apps before the final read. Its readBack flag is not looked at,
    // since the last list is read back in any case.
    ListMade last;
    // A player who dies before the last list is made; -1 for none.
    int32_t dies = -1;
};

class ChoiceListRemakeTest : public ChoiceListTest,
                             public ::testing::WithParamInterface<RemakeCase> {};

// The entries of a list are made again for the next one; none of the old list may show.
TEST_P(ChoiceListRemakeTest, AListMadeAfterOthersIsTheListMadeFirst) {
    const RemakeCase& c = GetParam();
    // Kept only to compare addresses. These pointers must not be followed later, as the entries
    // have left the list by then.
    std::vector<const playerVoteButton*> old;
    for (const ListMade& list : c.before) {
        t.OfferChoices(list.excludePlayer, list.excludeRole, list.optionNone);
        if (list.pick >= 0) {
            ASSERT_TRUE(t.app.Pick(list.pick).ok());
        }
        // Leaves the entries in place and goes straight on to the next list, which is then made on
        // top of this one.
        if (!list.readBack) continue;
        for (playerVoteButton* e : Entries()) old.push_back(e);
        t.gameManager().PlayerVotedFor();
        t.app.Tick();
    }
    if (c.dies >= 0) t.gameData().players[static_cast<std::size_t>(c.dies)].alive = false;
    t.OfferChoices(c.last.excludePlayer, c.last.excludeRole, c.last.optionNone);

    // An app that has never made a list serves as the model. The same death is applied to it, so
    // both final lists are drawn from equal players.
    test::TestApp fresh;
    ASSERT_NO_FATAL_FAILURE(SeatNine(fresh));
    if (c.dies >= 0) fresh.gameData().players[static_cast<std::size_t>(c.dies)].alive = false;
    fresh.OfferChoices(c.last.excludePlayer, c.last.excludeRole, c.last.optionNone);
    // Refers to the model's live children, which its PlayerVotedFor call empties. Everything that
    // uses it has to stand before the last line of the test.
    const auto& made = fresh.ui().panels().chooseVoteDropdownContent->children;
    const std::vector<playerVoteButton*> remade = Entries();
    ASSERT_EQ(remade.size(), made.size());
    bool anyRemade = false;
    for (std::size_t i = 0; i < remade.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* first = dynamic_cast<const playerVoteButton*>(made[i].get());
        ASSERT_NE(first, nullptr);
        ASSERT_NE(remade[i], nullptr);
        // True when an entry of the new list sits at the address of an old one, which means the
        // object was used again. Without at least one such entry, the comparison would only prove
        // that new objects look new.
        anyRemade |= std::find(old.begin(), old.end(), remade[i]) != old.end();
        EXPECT_EQ(Describe(t.app.scene(), *remade[i]), Describe(fresh.app.scene(), *first));
    }
    EXPECT_TRUE(anyRemade) << "no entry was made again: the case shows nothing";
    // An entry used again must be in the toggle group once, and entries of earlier lists must have
    // left it. Otherwise the group would have more members than the model list has entries.
    EXPECT_EQ(t.ui().panels().chooseVoteDropdownContent->group.members.size(), made.size());

    if (c.last.pick >= 0) {
        ASSERT_TRUE(t.app.Pick(c.last.pick).ok());
        ASSERT_TRUE(fresh.app.Pick(c.last.pick).ok());
    }
    EXPECT_EQ(OnStates(), [&] {
        std::vector<bool> on;
        for (const auto& e : made) on.push_back(dynamic_cast<const Toggle&>(*e).isOn);
        return on;
    }());
    EXPECT_EQ(t.gameManager().PlayerVotedFor(), fresh.gameManager().PlayerVotedFor());
}

// In LongShortLong the lists have ten, four and nine entries: None and all nine players, then
// players 0, 4, 6 and 8, then None and everybody but player 0. The last list therefore needs more
// entries than the one just before it showed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceListRemakeTest,
    ::testing::Values(
        // The first entry was None, its face hidden and blank; now it is a player's.
        RemakeCase{"NoneThenPlayers", {{-1, Role::None, true, 3}}, {-1, Role::None, false}},
        // A player's face and name where None now stands.
        RemakeCase{"PlayersThenNone", {{-1, Role::None, false, 5}}, {-1, Role::None, true, 2}},
        // Entries left on the shelf by a short list are made again by a long one.
        RemakeCase{"LongShortLong",
                   {{-1, Role::None, true, 9}, {2, Role::ALLMAFIA, false, 1}},
                   {0, Role::None, true, 4}},
        // A list made twice over before it was read back leaves twice the entries.
        RemakeCase{"BuiltTwiceOver",
                   {{-1, Role::None, false, -1, false}, {-1, Role::Doctor, true, 6}},
                   {-1, Role::ALLMAFIA, true, 3}},
        // The dead leave the list; the entries that showed them show the living.
        RemakeCase{"AfterADeath", {{-1, Role::None, false, 8}}, {1, Role::None, false, 0}, 4}),
    test::CaseName());

TEST_F(ChoiceListTest, EmptyListReadsBackAsZero) {
    // Only player 0 stays alive, and the list is made without him, so nobody is left to offer. The
    // 0 read back is then what an empty list gives and not a choice of player 0.
    for (std::size_t i = 1; i < t.gameData().players.size(); ++i) {
        t.gameData().players[i].alive = false;
    }
    t.OfferChoices(0, Role::None, false);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(t.gameManager().PlayerVotedFor(), 0);
    EXPECT_FALSE(t.ui().panels().chooseVoteDropdown->active);
}

// Quitting (or closing the app) while a vote is open frees the list with its entries still in
// it; the entries must not reach back into the freed list (run this under ASan).
TEST(ChoiceListLifetime, QuittingMidVoteFreesTheOpenListCleanly) {
    test::TestApp t;
    StartClassic(t, {"Ann", "Bob", "Cat", "Dan"});
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    t.app.Advance(0.1);
    t.ui().resetGameUIs();
    t.Get<SceneObject>("chooseObject").SetActive(true);
    t.OfferChoices(-1, Role::None, true);
    // Four players and None. The list is left open and unread, so the entries are still in it when
    // the game is quit.
    ASSERT_EQ(t.ui().panels().chooseVoteDropdownContent->children.size(), 5u);

    ASSERT_TRUE(t.app.Click("PauseButton").ok());
    ASSERT_TRUE(t.app.Click("pauseMenuQuit").ok());
    EXPECT_TRUE(t.menus().MainMenu->IsShown());
    EXPECT_TRUE(t.ui().panels().chooseVoteDropdownContent->children.empty());
    EXPECT_FALSE(t.ui().panels().chooseVoteDropdown->active);
}

// ---------------------------------------------------------------------------------------------
// The role reveal.

const std::string kCivilianReveal =
    "You are a Civilian.\n\nFaction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: "
    "none.";
const std::string kMafiaReveal =
    "You are a Member of the Mafia.\n\nFaction: Mafia.\n\nGoal: kill all civilians.\n\n"
    "Abilities: Can murder people during the night.";

class RoleRevealTest : public ::testing::Test {
protected:
    // Four players; the scripted deal makes Cat (player 2) the Mafia member: ten look draws a
    // player, then one seat draw for the Mafia card.
    void Start(RS first = RS::RoleState) {
        // Forty zeros cover ten look draws for each of four players, so the 2 behind them is the
        // seat draw and falls on Cat. Another draw before the deal, or a different number of
        // players, would shift the 2 to the wrong place.
        t.random.ints.assign(40, 0);
        t.random.ints.push_back(2);
        StartClassic(t, {"Ann", "Bob", "Cat", "Dan"});
        // Must come before the names are confirmed, since that click sets the machine going with
        // whatever first state is set.
        t.gameManager().firstState = first;
        ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    }
    std::string Text() { return t.ui().panels().roleText->text; }
    std::string Caption() { return t.ui().panels().roleBottomButtonText->text; }

    test::TestApp t;
};

TEST_F(RoleRevealTest, StartClearsTheGameScreenAndAsksForTheFirstPlayer) {
    Start();
    t.app.Tick();  // the machine makes the state
    ASSERT_NE(t.gameManager().LiveState(RS::RoleState), nullptr);
    // The panels are opened after the state was made and before it starts, so it must be its start
    // that closes them again.
    t.Get<SceneObject>("chooseObject").SetActive(true);
    t.Get<SceneObject>("deathObject").SetActive(true);
    t.app.Tick();  // and it starts

    EXPECT_TRUE(t.ui().panels().roleObject->IsShown());
    EXPECT_FALSE(t.ui().panels().chooseObject->active);
    EXPECT_FALSE(t.ui().panels().deathObject->active);
    EXPECT_EQ(t.ui().panels().roleTitle->text, "Roles");
    EXPECT_EQ(Text(), "Pass the phone to Ann.");
    EXPECT_EQ(Caption(), "Show Role");
    EXPECT_EQ(Tail(t.log.lines, 2),
              (std::vector<std::string>{"creating first state", "starting role state."}));
}

// Each player takes two presses, one to show the role and one to hand the phone on. Four players
// make eight, with Cat's role on the fifth press. The last press has nobody left to hand over to,
// so it clears the text and asks the machine to finish.
TEST_F(RoleRevealTest, PhoneGoesRoundAndTheEighthPressFinishes) {
    Start();
    t.app.Advance(0.1);
    ASSERT_EQ(t.gameData().players[2].role, Role::Mafia);

    struct Press {
        std::string text;
        std::string caption;
    };
    const std::vector<Press> presses = {
        {kCivilianReveal, "Next"}, {"Pass the phone to Bob.", "Show Role"},
        {kCivilianReveal, "Next"}, {"Pass the phone to Cat.", "Show Role"},
        {kMafiaReveal, "Next"},    {"Pass the phone to Dan.", "Show Role"},
        {kCivilianReveal, "Next"}, {"", "Next"},
    };
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        // Checked before each press, so that the eighth is shown to be the one that finishes and
        // no earlier one is.
        ASSERT_FALSE(t.gameManager().Finishing());
        ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
        EXPECT_EQ(Text(), presses[i].text);
        EXPECT_EQ(Caption(), presses[i].caption);
        EXPECT_EQ(t.ui().panels().roleTitle->text, "Roles");
        // The next player must not see the last one's role set apart over his hand-over.
        EXPECT_EQ(RevealedRoleOn(*t.ui().panels().roleText).has_value(),
                  presses[i].text.starts_with("You"));

        // Nobody may skip a player with the other button.
        t.gameManager().topButtonPressed();
        EXPECT_EQ(Text(), presses[i].text);
        EXPECT_EQ(Caption(), presses[i].caption);
    }
    EXPECT_TRUE(t.gameManager().Finishing());
    EXPECT_EQ(t.log.lines.back(), "Moving on from rolescript");

    // One tick is enough to end the reveal and enter the loop at position 0. Its round is still 0,
    // as no pass has been completed.
    t.app.Tick();
    EXPECT_EQ(t.gameManager().currentStateID, 0);
    EXPECT_EQ(t.gameManager().currentState, RS::NightState);
    EXPECT_EQ(t.gameManager().LiveState(RS::RoleState), nullptr);
    EXPECT_EQ(t.gameData().roundNumber, 0);
}

struct RevealCase : test::NamedCase {
    RS first;
    std::string text;
    std::string role;  // the words set apart
};

class RoleRevealTextTest : public RoleRevealTest,
                           public ::testing::WithParamInterface<RevealCase> {};

TEST_P(RoleRevealTextTest, ShowsTheRoleOfThePlayerHoldingThePhone) {
    const RevealCase& c = GetParam();
    Start(c.first);
    t.app.Advance(0.1);
    ASSERT_NE(t.gameManager().LiveState(c.first), nullptr);
    // Set after the deal, so the text must take the job from the game data when it is shown.
    // Player 0 gets a different job, so reading the wrong seat would show "Baker".
    t.gameData().players[2].job = "Carpenter";
    t.gameData().players[0].job = "Baker";

    // Presses 1, 3 and 5 show roles, so the fifth shows that of player 2, who was dealt the Mafia
    // card.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(t.ui().panels().roleTitle->text, "Roles");
    EXPECT_EQ(Caption(), "Next");
    const std::optional<RevealedRoleParts> parts = RevealedRoleOn(*t.ui().panels().roleText);
    ASSERT_TRUE(parts);
    // The three parts must join up to the full text with nothing lost or doubled, so a screen that
    // draws them separately shows the same words.
    EXPECT_EQ(parts->lead + parts->role + parts->rest, c.text);
    EXPECT_EQ(parts->role, c.role);
    EXPECT_EQ(parts->side, "mafia");
}

// The first text ends the role with a full stop, which counts as part of the words set apart. In
// the second text a line break follows the role, so there is no stop.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RoleRevealTextTest,
    ::testing::Values(RevealCase{"SecretRoleOnly", RS::RoleState, kMafiaReveal,
                                 "Member of the Mafia."},
                      RevealCase{"PublicJobAndSecretRole", RS::RoleDoubleRoleState,
                                 "To the public you are a: Carpenter\n and your private role is: "
                                 "Member of the Mafia\n\nFaction: Mafia.\n\nGoal: kill all "
                                 "civilians.\n\nAbilities: Can murder people during the night.",
                                 "Member of the Mafia"}),
    test::CaseName());

struct RevealSideCase : test::NamedCase {
    Role role;
    const char* words;
    const char* side;
};

class RoleRevealSideTest : public RoleRevealTest,
                           public ::testing::WithParamInterface<RevealSideCase> {};

// The side the role plays for, which the screen colours it by, is the one the set-up groups it
// under; the Lover's faction is the town's, but he plays for himself.
TEST_P(RoleRevealSideTest, TheRoleStandsApartWithTheSideItPlaysFor) {
    const RevealSideCase& c = GetParam();
    Start();
    t.app.Advance(0.1);
    // The role is changed after the reveal has started but before the first press, which shows
    // player 0. The press must therefore read the role afresh.
    t.gameData().players[0].role = c.role;
    ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
    const std::optional<RevealedRoleParts> parts = RevealedRoleOn(*t.ui().panels().roleText);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->lead, "You are a ");
    EXPECT_EQ(parts->role, c.words);
    EXPECT_EQ(parts->side, c.side);
}

// The words are those shown on screen and not the names in the code: SerialKiller has to appear as
// two words, and each has the full stop of the sentence it ends.
INSTANTIATE_TEST_SUITE_P(
    Roles, RoleRevealSideTest,
    ::testing::Values(RevealSideCase{"Civilian", Role::Civilian, "Civilian.", "town"},
                      RevealSideCase{"Doctor", Role::Doctor, "Doctor.", "town"},
                      RevealSideCase{"Godfather", Role::Godfather, "Godfather.", "mafia"},
                      RevealSideCase{"Disabler", Role::Disabler, "Disabler.", "mafia"},
                      RevealSideCase{"Lover", Role::Lover, "Lover.", "independent"},
                      RevealSideCase{"SerialKiller", Role::SerialKiller, "Serial Killer.",
                                     "independent"}),
    test::CaseName());

}  // namespace
}  // namespace mafia
