#include "flow/GameManager.h"

#include "model/GameData.h"
#include "platform/Services.h"

namespace mafia {
namespace {

bool IsKnown(RoundScripts state) {
    const auto v = static_cast<int32_t>(state);
    return v >= 0 && v < kRoundScriptsCount;
}

}  // namespace

GameManager::GameManager(FrameLoop& frameLoop, DebugLog& log) : frameLoop_(frameLoop), log_(log) {}

void GameManager::RegisterState(RoundScripts state, StateFactory factory) {
    if (IsKnown(state)) factories_[static_cast<std::size_t>(state)] = std::move(factory);
}

RoundState** GameManager::Slot(RoundScripts state) {
    switch (state) {
        case RoleState:
            return &roleScript.object;
        case DiscussionState:
            return &discussionScript.object;
        case VotingState:
            return &votingScript.object;
        case TrialState:
            return &trialScript.object;
        case NightState:
            return &nightScript.object;
        case SheriffState:
            return &sheriffScript.object;
        case WinScreenState:
            return &winScreenScript.object;
        case DeathState:
            return &deathScript.object;
        case RoleDoubleRoleState:
            return &roleDoubleScript.object;
        case DayPeriodState:
            return &dayPeriodScript.object;
        case TownHallState:
            return &townHallScript.object;
        case NightRandomizerState:
            return &nightScriptRandomizer.object;
    }
    return nullptr;
}

RoundState* GameManager::LiveState(RoundScripts state) const {
    RoundState** slot = const_cast<GameManager*>(this)->Slot(state);
    return slot != nullptr ? *slot : nullptr;
}

void GameManager::ChooseLoop(const std::vector<RoundScripts>& loop, RoundScripts first,
                             RoundScripts end) {
    gameLoop = loop;
    firstState = first;
    endState = end;
}

void GameManager::StartGame() {
    currentStateID = -2;
    moveToNextState = true;
}

void GameManager::InterruptWithDeathReport() {
    OverrideGameLoop(DeathState);
    // Back one entry, so that the report's hand-over brings the loop to the interrupted one.
    --currentStateID;
}

void GameManager::CountNightAsRound() {
    ++gameData->roundNumber;
}

void GameManager::Update() {
    if (!moveToNextState) return;
    moveToNextState = false;
    if (gameData->roundNumber == 0 && currentStateID == -2) {
        currentStateID = -1;
        log_.Write("creating first state");
        CreateStateScript(firstState);
        return;
    }
    log_.Write("destroying current state");
    DestroyStateScript(currentState);
    ++currentStateID;
    if (currentStateID == static_cast<int32_t>(gameLoop.size())) {
        currentStateID = 0;
        ++gameData->roundNumber;
    }
    log_.Write("creating the new state");
    CreateStateScript(gameLoop[static_cast<std::size_t>(currentStateID)]);
}

void GameManager::CreateStateScript(RoundScripts state) {
    currentState = state;
    if (!IsKnown(state)) return;
    const StateFactory& factory = factories_[static_cast<std::size_t>(state)];
    if (!factory) return;
    std::unique_ptr<RoundState> created = factory();
    created->gameManager = this;
    created->uiManager = uiManager;
    created->gameData = gameData;
    created->audioManager = audioManager;
    created->log = &log_;
    created->random = random;
    *Slot(state) = created.get();
    frameLoop_.Adopt(std::move(created));
}

void GameManager::DestroyStateScript(RoundScripts state) {
    RoundState** slot = Slot(state);
    if (slot == nullptr || *slot == nullptr) return;
    frameLoop_.End(**slot);
    *slot = nullptr;
}

// Ends the state that is current, not the one at the loop position: after the sheriff's shot
// the position has been moved back one, and a win at that death report must end the report.
void GameManager::OverrideGameLoop(RoundScripts roundscript) {
    log_.Write("attempting to override the loop");
    DestroyStateScript(currentState);
    DestroyStateScript(SheriffState);
    CreateStateScript(roundscript);
}

// Presses reach the current state only while it is running: a state made this frame has not
// set up its screen yet (the buttons on show still belong to the one before), and a state
// that has said it is done must not act again (a quick second tap on its last button).
bool GameManager::AcceptsPresses(const RoundState* state) const {
    return state != nullptr && state->started && !moveToNextState;
}

void GameManager::topButtonPressed() {
    RoundState* state = LiveState(currentState);
    if (AcceptsPresses(state)) state->TopButton();
}

void GameManager::BottomButtonPressed() {
    RoundState* state = LiveState(currentState);
    if (AcceptsPresses(state)) state->BottomButton();
}

}  // namespace mafia
