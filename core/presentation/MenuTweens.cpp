/*
 * Stores tween values and a click handler on scene objects. Nothing moves here, since each
 * function only writes data that is used later.
 */
#include "presentation/MenuTweens.h"

namespace mafia {

void buttonScaleIn(SceneObject& button, float delay) {
    // With fromY at 1 the height stays full, so only the width grows.
    button.tween = ScaleTween{.fromX = 0.0f,
                              .fromY = 1.0f,
                              .delay = delay,
                              .time = 0.2f,
                              .grow = Easing::OutSine,
                              .shrink = Easing::InSine};
}

void objectScaleIn(SceneObject& object, float delay, float time, Easing tweenOutType) {
    object.tween = ScaleTween{.fromX = 0.0f,
                              .fromY = 0.0f,
                              .delay = delay,
                              .time = time,
                              .grow = tweenOutType,
                              .shrink = Easing::InBack};
}

void buttonNewMenu(Button& button, SceneObject& objectToHide, SceneObject& objectToShow) {
    // The handler keeps the addresses of both objects, so they must still exist whenever the
    // button is pressed.
    button.onClick = [hide = &objectToHide, show = &objectToShow] {
        hide->SetActive(false);
        show->SetActive(true);
    };
}

}  // namespace mafia
