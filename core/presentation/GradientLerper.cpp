#include "presentation/GradientLerper.h"

#include <algorithm>

namespace mafia {
namespace {

void MoveTowards(Color& c, const Color& target, float share) {
    c.r += (target.r - c.r) * share;
    c.g += (target.g - c.g) * share;
    c.b += (target.b - c.b) * share;
    c.a += (target.a - c.a) * share;
}

constexpr Color kShown{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

GradientLerper::GradientLerper() {
    // The red background is the one on show when the screen opens.
    redBackground.color = kShown;
    currentBackgroundImage = &redBackground;
    nextBackgroundImage = &redBackground;
}

BackgroundPicture* GradientLerper::Background(BackgroundType btype) {
    switch (btype) {
        case red:
            return &redBackground;
        case day:
            return &dayBackground;
        case trial:
            return &trialBackground;
        case night:
            return &nightBackground;
        case morning:
            return &morningBackground;
    }
    return nullptr;
}

void GradientLerper::updateGradient(BackgroundType btype) {
    if (btype == nextBackground || Background(btype) == nullptr) return;
    // A fade still running is cut short: the one that was leaving goes at once, so that
    // only two backgrounds ever show.
    if (lerpGradient && currentBackgroundImage != nullptr) currentBackgroundImage->color = kHidden;
    currentBackground = nextBackground;
    nextBackground = btype;
    currentBackgroundImage = Background(currentBackground);
    nextBackgroundImage = Background(nextBackground);
    lerpGradient = true;
}

void GradientLerper::Update() {
    if (!lerpGradient) return;
    const float share = std::clamp(lerpSpeed, 0.0f, 1.0f);
    MoveTowards(nextBackgroundImage->color, kShown, share);
    MoveTowards(currentBackgroundImage->color, kHidden, share);
    if (nextBackgroundImage->color.a >= 0.98f) {
        currentBackgroundImage->color = kHidden;
        nextBackgroundImage->color = kShown;
        lerpGradient = false;
    }
}

}  // namespace mafia
