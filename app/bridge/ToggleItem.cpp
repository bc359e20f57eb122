#include "bridge/ToggleItem.h"

#include "bridge/SceneBridge.h"
#include "platform/Widgets.h"

void ToggleItem::setOn(bool on) {
    bridge_.SetToggle(name(), on);
    // A refused switch leaves the cached state as it was; tell the view to read it again.
    if (on != on_) emit onChanged();
}

void ToggleItem::Sync() {
    SceneItem::Sync();
    const auto* toggle = core<mafia::Toggle>();
    Refresh(caption_, toggle != nullptr ? toggle->caption : kNone, &ToggleItem::captionChanged);
    Refresh(description_, toggle != nullptr ? toggle->description : kNone,
            &ToggleItem::descriptionChanged);
    Refresh(on_, toggle != nullptr && toggle->isOn, &ToggleItem::onChanged);
    Refresh(interactable_, toggle != nullptr && toggle->interactable,
            &ToggleItem::interactableChanged);
    Refresh(partOf_, toggle != nullptr ? toggle->partOf : kNone, &ToggleItem::partOfChanged);
}
