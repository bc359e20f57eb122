#pragma once

#include <memory>
#include <vector>

#include "platform/Ticks.h"

namespace mafia {

class FrameLoop;
class GameClock;

// Something the frame loop drives: Start once on its first frame, then Update every frame.
// Time is read from a clock (the loop's own ticks, or the game's clock), never handed over.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void Start() {}
    virtual void Update() {}
    // Ticks until an Update would next change by itself anything seen, heard or held: 1 for
    // the next tick, kNever when nothing would change until the next input. 1 unless it says
    // otherwise, so that one that does not say costs processor time, never a game.
    virtual Ticks NextChange() const { return 1; }
    // An Update now would change nothing: no timer, fade or shrink of its own is running.
    // NextChange is never; a behaviour may say so more cheaply, meaning the same, since every
    // tick asks it.
    virtual bool Settled() const { return NextChange() == kNever; }

    // Ticks the loop that runs it has run; 0 before it is in one.
    Ticks LoopTicks() const;

    bool started = false;
    bool ended = false;

private:
    friend class FrameLoop;
    const FrameLoop* loop_ = nullptr;
};

// Runs behaviours frame by frame. A behaviour added during a frame starts on the next one;
// one that is ended gets no further calls and, if the loop owns it, is freed when the frame
// (or the input being handled) is over, so it may end itself from inside its own handler.
class FrameLoop {
public:
    // The loop does not own a registered behaviour; its owner must outlive the loop's use of it.
    void Register(Behaviour& behaviour);
    // The loop owns an adopted behaviour and frees it once it is ended.
    Behaviour& Adopt(std::unique_ptr<Behaviour> behaviour);
    void End(Behaviour& behaviour);
    // The loop runs `clock` with its ticks; the clock must outlive the loop's use of it.
    void Drive(GameClock& clock);

    // One tick: the clocks, then pending starts, then every update, then the end-of-frame
    // flush.
    void Tick();
    // A screen's first frame, in which no time passes: starts and updates, the clocks left.
    void Open();
    // `ticks` ticks that change nothing (fewer than NextChange says): the clocks alone run.
    void Skip(Ticks ticks);
    void Flush();
    // Ticks until a tick would next change anything: the least that its behaviours say, 1
    // while one is still to start.
    Ticks NextChange() const;
    // A frame would change nothing: every behaviour has started and is settled. The loop's own
    // tick count runs on regardless.
    bool Settled() const;

    // Ticks run, skipped ones included.
    Ticks ticks() const { return ticks_; }

private:
    void Frame();

    struct Entry {
        Behaviour* behaviour;
        std::unique_ptr<Behaviour> owned;
    };
    std::vector<Entry> entries_;
    std::vector<GameClock*> clocks_;
    Ticks ticks_ = 0;
    // Something was added that has not started, or ended and is still listed.
    bool startsDue_ = false;
    bool endsDue_ = false;
};

}  // namespace mafia
