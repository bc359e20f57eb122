#include "bridge/SceneItem.h"

#include "platform/SceneObject.h"

namespace {

TweenView ViewOf(const mafia::SceneObject* object) {
    if (object == nullptr || !object->tween) return {};
    const mafia::ScaleTween& t = *object->tween;
    return {true,
            t.fromX,
            t.fromY,
            t.delay,
            t.time,
            QString::fromStdString(mafia::EasingName(t.grow)),
            QString::fromStdString(mafia::EasingName(t.shrink))};
}

}  // namespace

SceneItem::SceneItem(const QString& name, SceneBridge& bridge)
    : QObject(nullptr), bridge_(bridge), name_(name) {}

void SceneItem::Sync() {
    // The tween before `shown`: a view that starts its grow on `shown` reads what it grows by.
    Refresh(tween_, ViewOf(object_), &SceneItem::tweenChanged);
    Refresh(shrinking_, object_ != nullptr && object_->tween && object_->tween->shrinking,
            &SceneItem::shrinkingChanged);
    Refresh(shown_, object_ != nullptr && object_->IsShown(), &SceneItem::shownChanged);
}
