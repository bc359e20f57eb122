#pragma once

#include <string>

namespace mafia {

// The standard easing curves, named as the front end's animation library names them.
enum class Easing {
    Linear,
    InSine,
    OutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};

std::string EasingName(Easing easing);

// How an object grows into view each time it is shown, and how it shrinks away when it is
// closed. The front end plays both with its own animations; the core only keeps the values
// and times when a shrink ends, so that the object is shown until then on every front end.
struct ScaleTween {
    // The scale it grows from: (0, 0) for a panel, (0, 1) for a button that unfolds sideways.
    float fromX = 0.0f;
    float fromY = 0.0f;
    float delay = 0.0f;
    float time = 0.5f;
    Easing grow = Easing::OutBack;
    Easing shrink = Easing::InBack;
    // A shrink is running; the object is still shown until it ends.
    bool shrinking = false;

    bool operator==(const ScaleTween&) const = default;
};

}  // namespace mafia
