/*
 * Sends a press to the core by name through the bridge, and mirrors the bound button's caption and
 * interactable flag.
 */
#include "bridge/ButtonItem.h"

#include "bridge/SceneBridge.h"
#include "platform/Widgets.h"

void ButtonItem::click() {
    bridge_.Click(name());
}

void ButtonItem::Sync() {
    SceneItem::Sync();
    const auto* button = core<mafia::Button>();
    Refresh(caption_, button != nullptr ? button->caption : kNone, &ButtonItem::captionChanged);
    Refresh(interactable_, button != nullptr && button->interactable,
            &ButtonItem::interactableChanged);
}
