#pragma once

#include <memory>
#include <vector>

namespace mafia {

// Something the frame loop drives: Start once on its first frame, then Update every frame.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    // An Update now would change nothing: no timer, fade or shrink of its own is running. Not
    // unless it says so, so that one that does not say costs processor time, never a game.
    virtual bool Settled() const { return false; }

    bool started = false;
    bool ended = false;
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

    // One frame: pending starts, then every update, then the end-of-frame flush.
    void Tick(float deltaTime);
    void Flush();
    // A frame would change nothing: every behaviour has started and is settled. The loop's own
    // clock below counts on regardless.
    bool Settled() const;

    // Elapsed time of the last frame and the sum of all frames, in seconds.
    float deltaTime = 0.0f;
    double time = 0.0;

private:
    struct Entry {
        Behaviour* behaviour;
        std::unique_ptr<Behaviour> owned;
    };
    std::vector<Entry> entries_;
    // Something was added that has not started, or ended and is still listed.
    bool startsDue_ = false;
    bool endsDue_ = false;
};

}  // namespace mafia
