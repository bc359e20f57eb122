#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/RoundScripts.h"
#include "flow/RoundState.h"
#include "model/Role.h"
#include "platform/FrameLoop.h"
#include "presentation/GamePanels.h"

namespace mafia {

class ButtonManager;
class DebugLog;
class GameJournal;
class RandomSource;
class RolesScript;
class DiscussionScript;
class VotingScript;
class TrialScript;
class NightScript;
class SheriffScript;
class WinnerScript;
class DeathScript;
class RoleDoubleRoleScript;
class DayPeriodScript;
class TownHallScript;
class NightScriptRandomizer;

// The round-state machine: runs the mode's game loop one state object at a time, counts the
// passes in `GameData.roundNumber`, forwards the game panels' buttons to the current state,
// and keeps the player choice list.
class GameManager : public Behaviour {
public:
    using RoundScripts = mafia::RoundScripts;
    using enum mafia::RoundScripts;
    // Makes a new, unwired object of one state class.
    using StateFactory = std::function<std::unique_ptr<RoundState>()>;

    GameManager(FrameLoop& frameLoop, DebugLog& log);

    UIManager* uiManager = nullptr;
    ButtonManager* menuManager = nullptr;
    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;
    // The states' source of chance; wired with the other references.
    RandomSource* random = nullptr;
    // Told when a side has won, which ends the game's journal.
    GameJournal* journal = nullptr;
    // Others read the loop fields but move them only through ChooseLoop, StartGame and
    // InterruptWithDeathReport; a round state says it is done by FinishState.
    // -2: a game is about to start; -1: the first state is current; else the loop entry reached.
    int32_t currentStateID = 0;
    std::vector<RoundScripts> gameLoop;
    RoundScripts currentState = RoleState;
    RoundScripts firstState = RoleState;
    RoundScripts endState = RoleState;
    StateRef<RolesScript> roleScript;
    StateRef<DiscussionScript> discussionScript;
    StateRef<VotingScript> votingScript;
    StateRef<TrialScript> trialScript;
    StateRef<NightScript> nightScript;
    StateRef<SheriffScript> sheriffScript;
    StateRef<WinnerScript> winScreenScript;
    StateRef<DeathScript> deathScript;
    StateRef<RoleDoubleRoleScript> roleDoubleScript;
    StateRef<DayPeriodScript> dayPeriodScript;
    StateRef<TownHallScript> townHallScript;
    StateRef<NightScriptRandomizer> nightScriptRandomizer;

    // A value without a factory creates nothing, and the game then stands where it is.
    void RegisterState(RoundScripts state, StateFactory factory);

    // The set-up's choice of mode: its loop, the state shown once before the loop begins and
    // the one shown when a side has won.
    void ChooseLoop(const std::vector<RoundScripts>& loop, RoundScripts first, RoundScripts end);
    // The first state begins on the next tick.
    void StartGame();
    // Replaces the running day period by the death report; once the report is done, the loop
    // runs the interrupted period again from its start.
    void InterruptWithDeathReport();

    // The current state is done: the next one begins on the next tick.
    void FinishState() { moveToNextState = true; }
    // The machine does not move on at the next tick after all: for a host that enters a state
    // by hand and means it to stay.
    void StandStill() { moveToNextState = false; }
    // A state has finished and the machine has not moved on yet.
    bool Finishing() const { return moveToNextState; }
    // A round besides the one the loop counts as it wraps: a night that calls every role, held
    // or not, counts one as everybody wakes, so that the day after the first night is not
    // round 0 any more.
    void CountNightAsRound();
    // The role panel the end state shows: who won, as the win check found it.
    const RolePanel& EndOfGame() const { return endOfGame_; }

    void Update() override;
    Ticks NextChange() const override { return moveToNextState ? 1 : kNever; }
    void CreateStateScript(RoundScripts state);
    void DestroyStateScript(RoundScripts state);
    // Replaces the current state (and any sheriff state) by `roundscript`; the loop position
    // stays where it is.
    void OverrideGameLoop(RoundScripts roundscript);
    // The panels' buttons, for the current state while it is running.
    void topButtonPressed();
    void BottomButtonPressed();

    // The entries of the player choice list. Leaves out `excludePlayer` (or nobody for -1), the
    // holders of `excludeRole` (`None`: nobody; `ALLMAFIA`: the whole Mafia faction) and the
    // dead, and may begin with a "None" entry, id -1.
    std::vector<ChoiceEntry> ChoiceEntries(int32_t excludePlayer, Role excludeRole,
                                           bool optionNone) const;
    // The id of the entry switched on (-1 for "None", 0 if none is on); empties and hides
    // the list.
    int32_t PlayerVotedFor();

    // Whether a side has won after a death report: if so the role panel announces it, its
    // line plays, and the end state replaces the current one.
    bool CheckWinStates();
    // The Jester is dead, and the death report just finished was the town condemning him, at
    // the trial or the classic vote.
    bool JesterWasExecuted() const;

    // The live object of a state class, or null; null for values outside the twelve.
    RoundState* LiveState(RoundScripts state) const;

private:
    RoundState** Slot(RoundScripts state);
    bool AcceptsPresses(const RoundState* state) const;

    bool moveToNextState = false;
    RolePanel endOfGame_;
    FrameLoop& frameLoop_;
    DebugLog& log_;
    std::array<StateFactory, kRoundScriptsCount> factories_;
};

}  // namespace mafia
