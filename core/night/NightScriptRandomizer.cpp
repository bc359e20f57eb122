// What the randomizer night does differently from the classic one.
#include "night/NightScriptRandomizer.h"

#include "content/Waits.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "night/NightSteps.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/UIManager.h"

namespace mafia {

void NightScriptRandomizer::Start() {
    // No screen is passed over before the first: the mafia's always opens the night.
    BeginNight();
}

void NightScriptRandomizer::Update() {
    // Every frame: whatever a screen writes in the title stands for one frame at most.
    uiManager->chooseTitle->text = "Night";
    if (!runFirstFrame || gameData->clock.now() < waitEnd) return;
    if (!countdownShowRoleScreen) return EndAbsent();
    runFirstFrame = false;
    countdownShowRoleScreen = false;
    ShowRoleScreen(roleOn);
}

Ticks NightScriptRandomizer::NextChange() const {
    return uiManager->chooseTitle->text == "Night" ? NightScript::NextChange() : 1;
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
}

void NightScriptRandomizer::OpenAbsent() {
    uiManager->chooseText->text = "Nobody should have their eyes open.";
    const float absence = random->RandomFloat(content::kShortestAbsence, content::kLongestAbsence);
    waitEnd = gameData->clock.After(WaitTicks(absence));
    runFirstFrame = true;
}

void NightScriptRandomizer::EndAbsent() {
    // As after a press; the list and the button it hides were never shown on this screen.
    CloseEyes(/*fullStop=*/true, /*keepTitle=*/false);
    MoveTo(AfterTurn(NightStepOf(roleOn)));
}

void NightScriptRandomizer::OpenBlocked() {
    NightScript::OpenBlocked();
    uiManager->chooseTitle->text.clear();
}

void NightScriptRandomizer::OpenDawn() {
    WakeEveryone();
    countdownShowRoleScreen = true;
    // Besides the machine's count when the loop wraps: the day after the first night is not
    // round 0 any more.
    ++gameData->roundNumber;
}

// Every title goes, the vigilante's too.
void NightScriptRandomizer::CloseEyes(bool fullStop, bool /*keepTitle*/) {
    NightScript::CloseEyes(fullStop, /*keepTitle=*/false);
    countdownShowRoleScreen = true;
}

}  // namespace mafia
