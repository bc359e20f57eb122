#pragma once

#include <string>

#include "platform/FrameLoop.h"
#include "platform/Scene.h"

namespace mafia {

// What every screen of the app has: its tree of objects and the frame loop of its behaviours.
class Screen {
public:
    explicit Screen(std::string name) : scene(std::move(name)) {}
    virtual ~Screen() = default;

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Scene scene;
    FrameLoop frameLoop;

    // One tick, ending with the end-of-frame flush.
    void Tick() {
        frameLoop.Tick();
        scene.Flush();
    }
    // The screen's first frame, in which no time passes.
    void Open() {
        frameLoop.Open();
        scene.Flush();
    }
    // Ticks until a tick would next change anything on this screen; kNever when none would.
    Ticks NextChange() const { return frameLoop.NextChange(); }
    bool Settled() const { return frameLoop.Settled(); }
    // The end of an input's handling: ended objects go.
    void Flush() {
        frameLoop.Flush();
        scene.Flush();
    }
};

}  // namespace mafia
