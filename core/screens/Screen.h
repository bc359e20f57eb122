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

    // One frame, ending with the end-of-frame flush.
    void Tick(float deltaTime) {
        frameLoop.Tick(deltaTime);
        scene.Flush();
    }
    // Ticks would change nothing on this screen.
    bool Settled() const { return frameLoop.Settled(); }
    // The end of an input's handling: ended objects go.
    void Flush() {
        frameLoop.Flush();
        scene.Flush();
    }
};

}  // namespace mafia
