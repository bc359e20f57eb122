#pragma once

#include <string>

#include "flow/RoundState.h"
#include "presentation/GamePanels.h"

namespace mafia {

struct AudioClip;

// A stretch of the day on the countdown panel: the group talks until the time is up or they
// end it early; while the sheriff lives and has not fired, he may interrupt it to shoot.
class TimedPeriodScript : public RoundState {
public:
    void Start() override;
    void Update() override;
    // The tick the shown second next changes, or the time is up; never while over, or paused
    // with the panel's clock already showing the time left.
    Ticks NextChange() const override;
    // The same as NextChange being never, without counting the ticks: asked every tick.
    bool Settled() const override;
    void TopButton() override;
    void BottomButton() override;

    // Minutes and seconds ("2:30", "0:09"), hours first from an hour on ("1:05:09"); whole
    // seconds, rounded down, none below zero.
    static std::string TimeText(double seconds);
    // What was left of `length` seconds after `counted` ticks of kFloatTick, as earlier
    // builds' clocks held and showed it.
    static double SecondsLeft(double length, Ticks counted);
    // Ticks from `counted` until the whole second shown of SecondsLeft changes, or until
    // `last`, the tick the time is up on, if that comes first.
    static Ticks UntilNextSecond(double length, Ticks counted, Ticks last);

protected:
    struct Period {
        const char* startLine;
        double length;
        const AudioClip* clip;
        int background;
        const char* title;
        const char* text;
    };
    virtual Period Describe() const = 0;

private:
    // The countdown panel with its clock reading `timer`, and the sheriff's button while he may
    // still shoot and the period runs.
    CountdownPanel Countdown(const Period& p, std::string timer) const;
    // Shows the panel whenever the whole second left has changed since it was last shown.
    void Show(const Period& p);
    // The time left and the panel's clock are as the clock's ticks make them.
    bool ShowsTimeLeft() const;
    void End();
    // Ticks of the game's clock the period has counted.
    Ticks Counted() const;
    // The period's length and its ticks, and the tick of the game's clock it ends on.
    double length_ = 0.0;
    Ticks ticks_ = 0;
    Ticks end_ = 0;
    // Once the time is up the period waits, silent, for the machine to move on.
    bool over_ = false;
    // Whether the sheriff's button is offered, as the period began.
    bool sheriffMayShoot_ = false;
    // The timer's text and the whole second the panel's clock reads, made anew only when the
    // second changes; -1 before the first frame.
    std::string timerText_;
    long long timerSecond_ = -1;
};

// The classic day's discussion; half as long on the first day.
class DiscussionScript : public TimedPeriodScript {
protected:
    Period Describe() const override;
};

// The modern day, spent walking round and talking in groups.
class DayPeriodScript : public TimedPeriodScript {
protected:
    Period Describe() const override;
};

// The meeting where the whole town talks before the trial.
class TownHallScript : public TimedPeriodScript {
protected:
    Period Describe() const override;
};

}  // namespace mafia
