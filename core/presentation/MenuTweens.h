#pragma once

#include "platform/ScaleTween.h"
#include "platform/Widgets.h"

namespace mafia {

// The grow-ins that need no timing of their own: the front end plays them each time the
// object is shown.

// A button that unfolds sideways from no width: 0.2 s, ease-out-sine, after `delay`; buttons
// with growing delays unfold one after another.
void buttonScaleIn(SceneObject& button, float delay = 0.0f);
// An object that grows from nothing over `time` after `delay`.
void objectScaleIn(SceneObject& object, float delay = 0.0f, float time = 0.5f,
                   Easing tweenOutType = Easing::OutBack);
// A button that swaps one menu for another: the new menu's animated objects grow in.
void buttonNewMenu(Button& button, SceneObject& objectToHide, SceneObject& objectToShow);

}  // namespace mafia
