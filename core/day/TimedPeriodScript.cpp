/*
 * Runs a talking period on the game clock's ticks and shows the time left in whole seconds. Start
 * fixes the length and the end tick, Update redraws when the shown second changes, and End,
 * reached by time or by the button, finishes the state. NextChange and Settled tell beforehand
 * whether Update will have something to do, so they must use the same arithmetic as Update. The
 * Describe overrides at the end supply the texts, sound and length.
 */
#include "day/TimedPeriodScript.h"

#include <algorithm>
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

// Negative time reads as 0, so the result is never -1, the value timerSecond_ holds before the
// first frame.
long long WholeSeconds(double seconds) {
    return static_cast<long long>(std::floor(seconds > 0.0 ? seconds : 0.0));
}

}  // namespace

std::string TimedPeriodScript::TimeText(double seconds) {
    const long long whole = WholeSeconds(seconds);
    const long long hours = whole / 3600;
    // For 3909 seconds: 1 hour, 65 % 60 = 5 minutes and 9 seconds, giving 1:05:09. Minutes are
    // padded only behind hours.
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
    length_ = p.length;
    ticks_ = CountdownTicks(p.length);
    // Begun before the period's first update: this tick counts.
    end_ = gameData->clock.AfterFromThisTick(ticks_);
    audioManager->PlayAudioClip(*p.clip);
    uiManager->Background(static_cast<GradientLerper::BackgroundType>(p.background));
    // The clock stays empty until the first frame of the period.
    uiManager->Show(Countdown(p, ""));
}

void TimedPeriodScript::Update() {
    if (over_) return;
    gameData->cTime = SecondsLeft(length_, Counted());
    Show(Describe());
    // The end is judged by whole ticks, so rounding in the seconds cannot move it.
    if (gameData->clock.now() >= end_) {
        log->Write("Discussion time is up.");
        End();
    }
}

Ticks TimedPeriodScript::NextChange() const {
    if (over_) return kNever;
    // The time left as the next update would write it; the clock moves before that update.
    if (!ShowsTimeLeft()) return 1;
    // Tested after the check above, so a period paused with a stale clock still gets one update.
    if (gameData->clock.paused) return kNever;
    return UntilNextSecond(length_, Counted(), ticks_);
}

bool TimedPeriodScript::Settled() const {
    return over_ || (gameData->clock.paused && ShowsTimeLeft());
}

bool TimedPeriodScript::ShowsTimeLeft() const {
    const double left = SecondsLeft(length_, Counted());
    // Exact comparison of doubles works here because Update fills cTime from the same function and
    // the same counts.
    return gameData->cTime == left && timerSecond_ == WholeSeconds(left);
}

Ticks TimedPeriodScript::Counted() const {
    // With ticks_ 100, end_ 250 and the clock at 180, 70 ticks are left and 30 counted.
    return ticks_ - (end_ - gameData->clock.now());
}

double TimedPeriodScript::SecondsLeft(double length, Ticks counted) {
    return length - static_cast<double>(counted) * kFloatTick;
}

Ticks TimedPeriodScript::UntilNextSecond(double length, Ticks counted, Ticks last) {
    if (counted >= last) return 1;
    const long long shown = WholeSeconds(SecondsLeft(length, counted));
    // Below one second the text stays at 0, so the next event is the end itself.
    if (shown == 0) return last - counted;
    // A guess from the division, then put right by the same arithmetic the clock shows by.
    auto changes = [&](Ticks at) { return WholeSeconds(SecondsLeft(length, at)) != shown; };
    // Say a tick were 0.25 s, with length 30 and counted 1: 29 is shown and the guess is (30 - 29)
    // / 0.25 = 4. Exactly 29.0 is left there, still 29, so the loop steps to 5 and the result is
    // 4.
    auto at = static_cast<Ticks>((length - static_cast<double>(shown)) / kFloatTick);
    // The early return for counted >= last keeps the lower bound from passing the upper, which
    // std::clamp requires.
    at = std::clamp<Ticks>(at, counted + 1, last);
    while (at > counted + 1 && changes(at - 1)) --at;
    while (at < last && !changes(at)) ++at;
    return at - counted;
}

CountdownPanel TimedPeriodScript::Countdown(const Period& p, std::string timer) const {
    PanelButton shoot;
    if (sheriffMayShoot_ && !over_) shoot = content::kSheriffShootButton;
    std::vector<SeatEntry> seats;
    seats.reserve(gameData->players.size());
    for (std::size_t seat = 0; seat < gameData->players.size(); ++seat) {
        const PlayerClass& player = gameData->players[seat];
        seats.push_back(
            {.player = static_cast<int32_t>(seat), .name = player.name, .alive = player.alive});
    }
    return {.title = p.title,
            .text = p.text,
            .timer = std::move(timer),
            .topButton = std::move(shoot),
            .bottomButton = content::kEndEarly,
            .seats = std::move(seats)};
}

void TimedPeriodScript::Show(const Period& p) {
    // The panel changes only with the second its clock reads.
    if (const long long second = WholeSeconds(gameData->cTime); second != timerSecond_) {
        timerSecond_ = second;
        timerText_ = TimeText(gameData->cTime);
        uiManager->Show(Countdown(p, timerText_));
    }
}

void TimedPeriodScript::End() {
    // Set first, so that the panel below drops the sheriff's button and later updates do nothing.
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
    // A setting of 180 seconds gives 90 on the first day, round 0.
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
