/*
 * Runs a panel's closing on the frame loop's ticks: hideObject marks the object's tween as
 * shrinking and fixes the end tick, Update waits for that tick, and disableObject clears the mark
 * and hides the target.
 */
#include "presentation/PopOutTween.h"

namespace mafia {

PopOutTween::PopOutTween(SceneObject& object, SceneObject& disable)
    : objectToDisable(&disable), object_(object) {
    Publish();
}

void PopOutTween::Publish() {
    // The tween is replaced whole below, so the mark of a running shrink is carried over.
    const bool shrinking = object_.tween && object_.tween->shrinking;
    object_.tween = ScaleTween{.fromX = 0.0f,
                               .fromY = 0.0f,
                               .delay = delay,
                               .time = time,
                               .grow = tweenOutType,
                               .shrink = tweenInType,
                               .shrinking = shrinking};
}

void PopOutTween::hideObject() {
    // A second press while it shrinks changes nothing.
    if (object_.tween && object_.tween->shrinking) return;
    // Takes in timings changed since construction and ensures a tween exists to mark.
    Publish();
    object_.tween->shrinking = true;
    shrinkEnd_ = LoopTicks() + WaitTicks(delay + time);
}

void PopOutTween::disableObject() {
    if (object_.tween) object_.tween->shrinking = false;
    objectToDisable->SetActive(false);
    OnShrunk();
}

void PopOutTween::Update() {
    if (!object_.tween || !object_.tween->shrinking) return;
    if (LoopTicks() >= shrinkEnd_) disableObject();
}

Ticks PopOutTween::NextChange() const {
    if (!object_.tween || !object_.tween->shrinking) return kNever;
    // An end tick already reached still asks for one tick, not zero.
    return shrinkEnd_ > LoopTicks() ? shrinkEnd_ - LoopTicks() : 1;
}

}  // namespace mafia
