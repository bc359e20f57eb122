#pragma once

#include <array>
#include <cstdint>

#include "platform/Color.h"
#include "platform/FrameLoop.h"

namespace mafia {

// One full-screen background: its gradient is drawn multiplied by `color`, so opaque white
// shows it and transparent white hides it.
struct BackgroundPicture {
    Color color{1.0f, 1.0f, 1.0f, 0.0f};
};

// Cross-fades the background that tells the phase at a glance. Each frame closes a fixed share
// of the distance, whatever the frame's length.
class GradientLerper : public Behaviour {
public:
    enum BackgroundType : int32_t { red = 0, day = 1, trial = 2, night = 3, morning = 4 };

    GradientLerper();

    BackgroundPicture redBackground;
    BackgroundPicture dayBackground;
    BackgroundPicture trialBackground;
    BackgroundPicture nightBackground;
    BackgroundPicture morningBackground;
    float lerpSpeed = 0.3f;
    BackgroundType currentBackground = red;
    BackgroundType nextBackground = red;
    BackgroundPicture* currentBackgroundImage = nullptr;
    BackgroundPicture* nextBackgroundImage = nullptr;
    bool lerpGradient = false;

    void updateGradient(BackgroundType btype);
    // The background object of a type; null for a value outside the five.
    BackgroundPicture* Background(BackgroundType btype);
    void Update() override;
    // A fade moves every tick.
    Ticks NextChange() const override { return lerpGradient ? 1 : kNever; }
};

}  // namespace mafia
