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
    if (!runFirstFrame || gameData->clock.now() < waitEnd) return;
    if (!countdownShowRoleScreen) return EndAbsent();
    runFirstFrame = false;
    countdownShowRoleScreen = false;
    ShowRoleScreen(roleOn);
}

Ticks NightScriptRandomizer::NextChange() const {
    return titleToRestore_ ? 1 : NightScript::NextChange();
}

void NightScriptRandomizer::skipScreensWithoutPlayers() {
    const NightStep& step = NightStepOf(roleOn);
    if (!RoleIsDone(step, *gameData)) return;
    log->Write(step.doneLog);
    roleOn = step.skipTo;
}

void NightScriptRandomizer::OpenChoice(const NightStep& step) {
    audioManager->PlayAudioClip(audioManager->Clip(*FindRole(step.role)->wakeIfPresentClip));
    if (!RoleIsPresent(step, *gameData)) return OpenAbsent();
    OpenTurn(step);
    titleToRestore_ = true;
}

void NightScriptRandomizer::OpenBlocked() {
    NightScript::OpenBlocked();
    ChoicePanel panel = shown_;
    panel.title.clear();
    Show(std::move(panel));
}

void NightScriptRandomizer::OpenAbsent() {
    ChoicePanel panel = shown_;
    panel.text = PlainText(content::kNobodyAwake);
    Show(std::move(panel));
    const float absence = random->RandomFloat(content::kShortestAbsence, content::kLongestAbsence);
    waitEnd = gameData->clock.After(WaitTicks(absence));
    runFirstFrame = true;
}

void NightScriptRandomizer::EndAbsent() {
    // As after a press; the list and the button it hides were never shown on this screen.
    CloseEyes(/*fullStop=*/true, /*keepTitle=*/false);
    MoveTo(AfterTurn(NightStepOf(roleOn)));
}

void NightScriptRandomizer::OpenDawn() {
    WakeEveryone();
    countdownShowRoleScreen = true;
    gameManager->CountNightAsRound();
}

// Every title goes, the vigilante's too.
void NightScriptRandomizer::CloseEyes(bool fullStop, bool /*keepTitle*/) {
    NightScript::CloseEyes(fullStop, /*keepTitle=*/false);
    countdownShowRoleScreen = true;
    titleToRestore_ = true;
}

}  // namespace mafia
