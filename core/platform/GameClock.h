#pragma once

#include "platform/Ticks.h"

namespace mafia {

// The game's own clock: it counts the ticks run while the game is not paused, so that a timer
// is the tick of this clock it ends on and a pause stops every timer at once. The frame loop
// that drives it runs it each tick.
class GameClock {
public:
    Ticks now() const { return now_; }
    // The game is paused: the clock stands.
    bool paused = false;

    // `ticks` ticks of the frame loop have run.
    void Run(Ticks ticks) {
        ranLastTick_ = !paused;
        if (!paused) now_ += ticks;
    }
    // The tick a wait of `length` ticks begun now ends on, its first tick the next this clock
    // counts.
    Ticks After(Ticks length) const { return now_ + length; }
    // The same for a wait begun inside a tick before its owner's update of that tick (in a
    // behaviour's Start): that tick is its first, if the clock counted it.
    Ticks AfterFromThisTick(Ticks length) const { return now_ + length - (ranLastTick_ ? 1 : 0); }
    // Ticks of the frame loop until this clock reads `tick`: kNever while it stands, none once
    // it is there.
    Ticks Until(Ticks tick) const {
        if (tick <= now_) return 0;
        return paused ? kNever : tick - now_;
    }

private:
    Ticks now_ = 0;
    bool ranLastTick_ = false;
};

}  // namespace mafia
