#include "day/TimedPeriodScript.h"

#include <cmath>

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {

std::string TimedPeriodScript::TimeText(float seconds) {
    const double t = seconds;
    const auto minutes = static_cast<long long>(std::floor(std::fmod(t / 60.0, 60.0)));
    const auto secs = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    return std::to_string(minutes) + (secs < 10 ? ":0" : ":") + std::to_string(secs);
}

void TimedPeriodScript::Start() {
    const Period p = Describe();
    uiManager->resetGameUIs();
    uiManager->countdownObject->SetActive(true);
    log->Write(p.startLine);
    if (gameData->PlayerWithRoleAlive(Role::Sheriff) != -1 && !gameData->sheriffHasShot) {
        uiManager->countdownTopButtonText->text = "Shoot (Sheriff Only)";
        uiManager->countdownTopButton->SetActive(true);
    } else {
        uiManager->countdownTopButton->SetActive(false);
    }
    gameData->cTime = p.length;
    audioManager->PlayAudioClip(*p.clip);
    uiManager->gradientLerper->updateGradient(
        static_cast<GradientLerper::BackgroundType>(p.background));
}

void TimedPeriodScript::Update(float deltaTime) {
    if (over_) return;
    const Period p = Describe();
    uiManager->countdownBottomButtonText->text = "End Early";
    if (!gameData->paused) gameData->cTime -= deltaTime;
    uiManager->countdownTitle->text = p.title;
    uiManager->countdownText->text = p.text;
    uiManager->countdownTimer->text = TimeText(gameData->cTime);
    if (gameData->cTime <= 0.0f) {
        log->Write("Discussion time is up.");
        End();
    }
}

void TimedPeriodScript::End() {
    uiManager->countdownTimer->text.clear();
    uiManager->countdownTopButton->SetActive(false);
    gameManager->moveToNextState = true;
    over_ = true;
}

void TimedPeriodScript::TopButton() {
    gameManager->OverrideGameLoop(GameManager::SheriffState);
}

void TimedPeriodScript::BottomButton() {
    log->Write("Skipping discussion.");
    End();
}

TimedPeriodScript::Period DiscussionScript::Describe() const {
    const float length = gameData->DisscussionTime * (gameData->roundNumber == 0 ? 0.5f : 1.0f);
    return {"Starting Discussion period.", length, &audioManager->acDiscussionStart,
            GradientLerper::day,           "Day",  ""};
}

TimedPeriodScript::Period DayPeriodScript::Describe() const {
    return {"Starting Day period.",
            gameData->DisscussionTime,
            &audioManager->acDiscussionStart,
            GradientLerper::day,
            "Day",
            "Feel free to walk around the room and talk to groups or specific people at this "
            "time."};
}

TimedPeriodScript::Period TownHallScript::Describe() const {
    return {"Starting Town hall meeting.",
            gameData->TownHallTime,
            &audioManager->acTownHallStarting,
            GradientLerper::trial,
            "Town Hall",
            "Discuss as a group"};
}

}  // namespace mafia
