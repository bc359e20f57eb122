// The night's screens as the table of NightSteps.cpp gives them: what skips them, the waits,
// and the presses.
#include "night/NightScript.h"

#include "content/Waits.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "night/NightSteps.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {
namespace {

constexpr const char* kTextA = "Set the phone in the middle and close your eyes.";
constexpr const char* kTextB = "Set the phone in the middle and close your eyes";

}  // namespace

void NightScript::Start() {
    BeginNight();
    uiManager->chooseTitle->text = "Night";
    skipScreensWithoutPlayers();
}

void NightScript::BeginNight() {
    uiManager->resetGameUIs();
    uiManager->chooseObject->SetActive(true);
    audioManager->PlayAudioClip(audioManager->acTurningNightTime);
    uiManager->gradientLerper->updateGradient(GradientLerper::night);
    doctorSavingID = -1;
    disablerID = -1;
    framedID = -1;
    uiManager->chooseBottomButton->SetActive(false);
    uiManager->chooseText->text = "Place the phone in the middle.";
    audioManager->StartMusic();
    runFirstFrame = true;
    roleOn = mafiaScreen;
    // Begun in the night's Start, before its first update: this tick counts.
    waitEnd = gameData->clock.AfterFromThisTick(WaitTicks(content::kFirstWait));
    visitors.assign(gameData->players.size(), {});
    gameData->story.NightFell();
}

void NightScript::Update() {
    if (!runFirstFrame) return;
    if (gameData->clock.now() >= waitEnd) {
        runFirstFrame = false;
        ShowRoleScreen(roleOn);
    }
}

Ticks NightScript::NextChange() const {
    if (!runFirstFrame) return kNever;
    return gameData->clock.Until(waitEnd);
}

void NightScript::skipScreensWithoutPlayers() {
    for (;;) {
        const NightStep& step = NightStepOf(roleOn);
        if (RoleIsPresent(step, *gameData) && !RoleIsDone(step, *gameData)) return;
        roleOn = step.skipTo;
    }
}

bool NightScript::Blocked(Role role) const {
    return gameData->PlayerWithRole(role) == disablerID;
}

void NightScript::ShowRoleScreen(nightScreen screen) {
    const NightStep& step = NightStepOf(screen);
    switch (step.kind) {
        case NightStep::Kind::Choice:
            return OpenChoice(step);
        case NightStep::Kind::Result:
            return;  // entered by a press, never by the wait
        case NightStep::Kind::Dawn:
            return OpenDawn();
        case NightStep::Kind::Morning:
            return OpenMorning();
    }
}

void NightScript::OpenChoice(const NightStep& step) {
    audioManager->PlayAudioClip(audioManager->Clip(*FindRole(step.role)->wakeClip));
    OpenTurn(step);
}

void NightScript::OpenTurn(const NightStep& step) {
    if (step.blockable && Blocked(step.role)) return OpenBlocked();
    uiManager->chooseBottomButton->SetActive(true);
    int32_t excluded = -1;
    if (step.excludePlayer == NightStep::Excluded::LastBlocked) {
        excluded = gameData->disablerLastDisabledId;
    } else if (step.excludePlayer == NightStep::Excluded::LastSaved) {
        excluded = gameData->doctorLastSaveId;
    }
    gameManager->createPlayerVoteList(excluded, step.excludeRole, step.optionNone);
    uiManager->chooseBottomButtonText->text = step.button;
    uiManager->chooseTitle->text = step.title;
    uiManager->chooseText->text.clear();
}

void NightScript::OpenBlocked() {
    uiManager->chooseBottomButton->SetActive(true);
    uiManager->chooseBottomButtonText->text = "Next";
    uiManager->chooseText->text = "You were role blocked by the mafia.";
}

void NightScript::OpenDawn() {
    WakeEveryone();
    uiManager->chooseTitle->text = "Morning";
}

void NightScript::WakeEveryone() {
    audioManager->PlayAudioClip(audioManager->acEverybodyOpen);
    runFirstFrame = true;
    roleOn = morningScreen;
    waitEnd = gameData->clock.After(WaitTicks(content::kBeforeMorning));
    uiManager->chooseText->text = "Everybody wake up!";
    audioManager->StopMusic();
    uiManager->chooseVoteDropdown->SetActive(false);
    uiManager->chooseBottomButton->SetActive(false);
}

void NightScript::OpenMorning() {
    uiManager->chooseBottomButton->SetActive(true);
    uiManager->chooseBottomButtonText->text = "Next";
    uiManager->chooseVoteDropdown->SetActive(false);
    MorningResolution();
}

void NightScript::ShowFinding(const std::string& text) {
    uiManager->chooseVoteDropdown->SetActive(false);
    if (!text.empty()) uiManager->chooseText->text = text;
    uiManager->chooseBottomButtonText->text = "Next";
}

void NightScript::CloseEyes(bool fullStop, bool keepTitle) {
    audioManager->PlayAudioClip(audioManager->acCloseEyes);
    uiManager->chooseVoteDropdown->SetActive(false);
    uiManager->chooseText->text = fullStop ? kTextA : kTextB;
    if (!keepTitle) uiManager->chooseTitle->text.clear();
    uiManager->chooseBottomButton->SetActive(false);
    waitEnd = gameData->clock.After(WaitTicks(content::kBetweenRoles));
    runFirstFrame = true;
}

void NightScript::MoveTo(nightScreen screen) {
    roleOn = screen;
    skipScreensWithoutPlayers();
}

void NightScript::BottomButton() {
    const NightStep& step = NightStepOf(roleOn);
    const bool blocked = step.blockable && Blocked(step.role);
    switch (step.kind) {
        case NightStep::Kind::Choice:
            if (step.pressLog != nullptr) log->Write(step.pressLog);
            if (blocked) {
                gameData->story.TurnBlocked(step.role, disablerID);
                CloseEyes(step.fullStop, step.keepTitle);
                return MoveTo(step.skipTo);
            }
            if (step.find != nullptr) {
                // The holder reads what he learnt; he is put to sleep by the next press.
                ShowFinding((this->*step.find)(gameManager->PlayerVotedFor()));
                return MoveTo(step.next);
            }
            (this->*step.act)(gameManager->PlayerVotedFor());
            CloseEyes(step.fullStop, step.keepTitle);
            return MoveTo(step.next);
        case NightStep::Kind::Result:
            if (!blocked) CloseEyes(step.fullStop, step.keepTitle);
            return MoveTo(step.next);
        case NightStep::Kind::Dawn:
        case NightStep::Kind::Morning:
            return MoveTo(step.next);
    }
}

}  // namespace mafia
