/*
 * Runs a countdown that the three kinds of day period share, each supplying its words, sound,
 * background and length through Describe. Start sets the panel and loads the time into
 * gameData->cTime; Update takes each frame off it, redraws the panel and ends the period at zero.
 * The bottom button reaches the same End, while the top button swaps in the sheriff's state
 * without moving the loop position. Settled has to agree with Update about when a frame would
 * change nothing.
 */
#include "day/TimedPeriodScript.h"

#include <cmath>

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {

namespace {

long long WholeSeconds(double seconds) {
    return static_cast<long long>(std::floor(seconds > 0.0 ? seconds : 0.0));
}

}  // namespace

// For 3725.8 seconds, whole is 3725, which gives 1 hour, 62 % 60 = 2 minutes and 5 seconds:
// "1:02:05". Minutes are padded only when hours stand before them.
std::string TimedPeriodScript::TimeText(double seconds) {
    const long long whole = WholeSeconds(seconds);
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long secs = whole % 60;
    const std::string tail = (secs < 10 ? ":0" : ":") + std::to_string(secs);
    if (hours == 0) return std::to_string(minutes) + tail;
    return std::to_string(hours) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes) + tail;
}

void TimedPeriodScript::Start() {
    const Period p = Describe();
    uiManager->resetGameUIs();
    uiManager->countdownObject->SetActive(true);
    log->Write(p.startLine);
    // The button is set either way, so a state left by an earlier period cannot linger.
    if (gameData->PlayerWithRoleAlive(Role::Sheriff) != -1 && !gameData->sheriffHasShot) {
        uiManager->countdownTopButtonText->text = "Shoot (Sheriff Only)";
        uiManager->countdownTopButton->SetActive(true);
    } else {
        uiManager->countdownTopButton->SetActive(false);
    }
    gameData->cTime = p.length;
    roundedAway_ = 0.0;
    audioManager->PlayAudioClip(*p.clip);
    uiManager->gradientLerper->updateGradient(
        static_cast<GradientLerper::BackgroundType>(p.background));
}

void TimedPeriodScript::Update(float deltaTime) {
    if (over_) return;
    if (!gameData->paused) CountDown(deltaTime);
    // Drawn while paused too, so a changed setting or time still reaches the panel.
    Show(Describe());
    if (gameData->cTime <= 0.0) {
        log->Write("Discussion time is up.");
        End();
    }
}

bool TimedPeriodScript::Settled() const {
    if (over_) return true;
    // Time must be left as well, because Update ends a period at zero even when paused.
    return gameData->paused && gameData->cTime > 0.0 && Shows(Describe());
}

void TimedPeriodScript::Show(const Period& p) {
    uiManager->countdownBottomButtonText->text = "End Early";
    uiManager->countdownTitle->text = p.title;
    uiManager->countdownText->text = p.text;
    // timerSecond_ starts at -1, which WholeSeconds never returns, so the first frame always
    // builds the text.
    if (const long long second = WholeSeconds(gameData->cTime); second != timerSecond_) {
        timerSecond_ = second;
        timerText_ = TimeText(gameData->cTime);
    }
    uiManager->countdownTimer->text = timerText_;
}

bool TimedPeriodScript::Shows(const Period& p) const {
    return uiManager->countdownBottomButtonText->text == "End Early" &&
           uiManager->countdownTitle->text == p.title && uiManager->countdownText->text == p.text &&
           uiManager->countdownTimer->text == TimeText(gameData->cTime);
}

// Carries the rounding error from frame to frame. If cTime can only move in steps of 1/64 s, a
// frame of 0.0167 s takes off 0.0156, and the missing 0.0010 is added to the next step.
void TimedPeriodScript::CountDown(float deltaTime) {
    const double step = static_cast<double>(deltaTime) + roundedAway_;
    const double left = gameData->cTime - step;
    // While more than a frame is left the two times are within a factor of two, so their
    // difference is exact: what the step really took off.
    roundedAway_ = step - (gameData->cTime - left);
    gameData->cTime = left;
}

void TimedPeriodScript::End() {
    uiManager->countdownTimer->text.clear();
    uiManager->countdownTopButton->SetActive(false);
    gameManager->moveToNextState = true;
    // Stops Update from writing the timer text again after it has been cleared.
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
    // Only round 0 is shortened: a setting of 300 seconds gives 150 there and 300 afterwards.
    const double length = gameData->DisscussionTime * (gameData->roundNumber == 0 ? 0.5 : 1.0);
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
