#pragma once

#include "platform/FrameLoop.h"
#include "platform/SceneObject.h"

namespace mafia {

// A panel that pops in each time it is shown and shrinks away when closed: closing it starts
// the shrink, and `objectToDisable` is hidden once the shrink has run its delay and time.
class PopOutTween : public Behaviour {
public:
    PopOutTween(SceneObject& object, SceneObject& objectToDisable);

    float delay = 0.0f;
    float time = 0.5f;
    Easing tweenOutType = Easing::OutBack;
    Easing tweenInType = Easing::InBack;
    SceneObject* objectToDisable;

    // The close button's operation.
    void hideObject();
    // The end of the shrink.
    void disableObject();
    void Update(float deltaTime) override;
    bool Settled() const override { return !object_.tween || !object_.tween->shrinking; }

protected:
    // What the end of the shrink does besides hiding `objectToDisable`.
    virtual void OnShrunk() {}

private:
    // The values the front end animates by; written whenever they may have changed.
    void Publish();

    SceneObject& object_;
    double shrinkLeft_ = 0.0;
};

}  // namespace mafia
