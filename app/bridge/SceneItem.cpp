/*
 * Reads what scene objects of every kind share, the tween and whether they are shown, into the
 * properties QML binds to. Subclasses call this Sync first and then refresh their own values.
 */
#include "bridge/SceneItem.h"

#include "platform/SceneObject.h"

namespace {

TweenView ViewOf(const std::optional<mafia::ScaleTween>& tween) {
    if (!tween) return {};
    const mafia::ScaleTween& t = *tween;
    return {true,
            t.fromX,
            t.fromY,
            t.delay,
            t.time,
            QString::fromStdString(mafia::EasingName(t.grow)),
            QString::fromStdString(mafia::EasingName(t.shrink))};
}

}  // namespace

const std::string SceneItem::kNone;

SceneItem::SceneItem(const QString& name, SceneBridge& bridge)
    : QObject(nullptr), bridge_(bridge), name_(name) {}

void SceneItem::Sync() {
    // The tween before `shown`: a view that starts its grow on `shown` reads what it grows by.
    static const std::optional<mafia::ScaleTween> kNoTween;
    if (Changed(coreTween_, object_ != nullptr ? object_->tween : kNoTween)) {
        Refresh(tween_, ViewOf(coreTween_), &SceneItem::tweenChanged);
        // Kept apart from the tween's view, so a shrink that starts with the other values
        // unchanged emits shrinkingChanged alone.
        Refresh(shrinking_, coreTween_ && coreTween_->shrinking, &SceneItem::shrinkingChanged);
    }
    Refresh(shown_, object_ != nullptr && object_->IsShown(), &SceneItem::shownChanged);
}
