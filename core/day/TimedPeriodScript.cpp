#include "day/TimedPeriodScript.h"

#include <cmath>
#include "content/GameTexts.h"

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
    log->Write(p.startLine);
    sheriffMayShoot_ =
        gameData->PlayerWithRoleAlive(Role::Sheriff) != -1 && !gameData->sheriffHasShot;
    gameData->cTime = p.length;
    roundedAway_ = 0.0;
    audioManager->PlayAudioClip(*p.clip);
    uiManager->Background(static_cast<GradientLerper::BackgroundType>(p.background));
    // The clock stays empty until the first frame of the period.
    uiManager->Show(Countdown(p, ""));
}

void TimedPeriodScript::Update(float deltaTime) {
    if (over_) return;
    if (!gameData->paused) CountDown(deltaTime);
    Show(Describe());
    if (gameData->cTime <= 0.0) {
        log->Write("Discussion time is up.");
        End();
    }
}

bool TimedPeriodScript::Settled() const {
    if (over_) return true;
    return gameData->paused && gameData->cTime > 0.0 &&
           timerSecond_ == WholeSeconds(gameData->cTime);
}

CountdownPanel TimedPeriodScript::Countdown(const Period& p, std::string timer) const {
    PanelButton shoot;
    if (sheriffMayShoot_ && !over_) shoot = content::kSheriffShootButton;
    return {.title = p.title,
            .text = p.text,
            .timer = std::move(timer),
            .topButton = std::move(shoot),
            .bottomButton = content::kEndEarly};
}

void TimedPeriodScript::Show(const Period& p) {
    // The panel changes only with the second its clock reads.
    if (const long long second = WholeSeconds(gameData->cTime); second != timerSecond_) {
        timerSecond_ = second;
        timerText_ = TimeText(gameData->cTime);
        uiManager->Show(Countdown(p, timerText_));
    }
}

void TimedPeriodScript::CountDown(float deltaTime) {
    const double step = static_cast<double>(deltaTime) + roundedAway_;
    const double left = gameData->cTime - step;
    // While more than a frame is left the two times are within a factor of two, so their
    // difference is exact: what the step really took off.
    roundedAway_ = step - (gameData->cTime - left);
    gameData->cTime = left;
}

void TimedPeriodScript::End() {
    over_ = true;
    uiManager->Show(Countdown(Describe(), ""));
    gameManager->FinishState();
}

void TimedPeriodScript::TopButton() {
    gameManager->OverrideGameLoop(GameManager::SheriffState);
}

void TimedPeriodScript::BottomButton() {
    log->Write("Skipping discussion.");
    End();
}

TimedPeriodScript::Period DiscussionScript::Describe() const {
    const double length = gameData->DisscussionTime * (gameData->roundNumber == 0 ? 0.5 : 1.0);
    return {"Starting Discussion period.",
            length,
            &audioManager->acDiscussionStart,
            GradientLerper::day,
            content::kDayTitle,
            ""};
}

TimedPeriodScript::Period DayPeriodScript::Describe() const {
    return {"Starting Day period.", gameData->DisscussionTime, &audioManager->acDiscussionStart,
            GradientLerper::day,    content::kDayTitle,        content::kDayPeriodText};
}

TimedPeriodScript::Period TownHallScript::Describe() const {
    return {"Starting Town hall meeting.",     gameData->TownHallTime,
            &audioManager->acTownHallStarting, GradientLerper::trial,
            content::kTownHallTitle,           content::kTownHallText};
}

}  // namespace mafia
