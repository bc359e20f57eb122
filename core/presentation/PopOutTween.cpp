/*
 * Keeps an object's tween in step with the panel's timing fields and times its shrink. hideObject
 * raises the shrinking flag and sets the countdown, Update runs it down by frame time, and
 * disableObject clears the flag, hides the target and calls OnShrunk.
 */
#include "presentation/PopOutTween.h"

namespace mafia {

PopOutTween::PopOutTween(SceneObject& object, SceneObject& disable)
    : objectToDisable(&disable), object_(object) {
    Publish();
}

void PopOutTween::Publish() {
    // The whole tween is replaced below, so a shrink under way must be carried over.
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
    Publish();
    object_.tween->shrinking = true;
    shrinkLeft_ = delay + time;
}

void PopOutTween::disableObject() {
    if (object_.tween) object_.tween->shrinking = false;
    shrinkLeft_ = 0.0;
    objectToDisable->SetActive(false);
    OnShrunk();
}

void PopOutTween::Update(float deltaTime) {
    if (!object_.tween || !object_.tween->shrinking) return;
    shrinkLeft_ -= deltaTime;
    if (shrinkLeft_ <= 0.0) disableObject();
}

}  // namespace mafia
