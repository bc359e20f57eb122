#include "bridge/SceneItem.h"

#include "platform/SceneObject.h"

SceneItem::SceneItem(const QString& name, SceneBridge& bridge)
    : QObject(nullptr), bridge_(bridge), name_(name) {}

void SceneItem::Sync() {
    Refresh(shown_, object_ != nullptr && object_->IsShown(), &SceneItem::shownChanged);
}
