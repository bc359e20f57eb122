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
    void Update() override;
    // Nothing to do but on the tick the shrink ends, on the loop's own ticks: a pause does
    // not stop it.
    Ticks NextChange() const override;

protected:
    // What the end of the shrink does besides hiding `objectToDisable`.
    virtual void OnShrunk() {}

private:
    // The values the front end animates by; written whenever they may have changed.
    void Publish();

    SceneObject& object_;
    // The tick of the frame loop the shrink ends on.
    Ticks shrinkEnd_ = 0;
};

}  // namespace mafia
