// What the night that calls every role does differently from the one that calls the roles in
// play.
#include "night/NightScriptRandomizer.h"

#include "content/GameTexts.h"
#include "content/Waits.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "night/NightSteps.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"

namespace mafia {

void NightScriptRandomizer::Start() {
    // No screen is passed over before the first: the mafia's always opens the night.
    BeginNight();
}

void NightScriptRandomizer::Update() {
    // Whatever title a screen showed stands for one frame at most.
    if (titleToRestore_) {
        titleToRestore_ = false;
        ChoicePanel panel = shown_;
        panel.title = kTitle;
        Show(std::move(panel));
    }
    NightScript::Update();
}

Ticks NightScriptRandomizer::NextChange() const {
    return titleToRestore_ ? 1 : NightScript::NextChange();
}

void NightScriptRandomizer::skipScreensWithoutPlayers() {
    // Only a role whose last night is over is passed over, and the screen after it is not.
    const NightStep& step = NightStepOf(roleOn);
    if (RoleIsDone(step, *gameData)) log->Write(step.doneLog);
    NightScript::skipScreensWithoutPlayers();
}

void NightScriptRandomizer::OpenChoice(const NightStep& step) {
    NightScript::OpenChoice(step);
    if (RoleIsPresent(step, *gameData)) titleToRestore_ = true;
}

ClipId NightScriptRandomizer::WakeLine(const NightStep& step) const {
    return *FindRole(step.role)->wakeIfPresentClip;
}

void NightScriptRandomizer::OpenBlocked() {
    NightScript::OpenBlocked();
    ChoicePanel panel = shown_;
    panel.title.clear();
    Show(std::move(panel));
}

void NightScriptRandomizer::OpenDawn() {
    WakeEveryone();
    gameManager->CountNightAsRound();
}

// Every title goes, the vigilante's too.
void NightScriptRandomizer::CloseEyes(bool fullStop, bool /*keepTitle*/) {
    NightScript::CloseEyes(fullStop, /*keepTitle=*/false);
    titleToRestore_ = true;
}

}  // namespace mafia
