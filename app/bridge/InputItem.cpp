/*
 * Passes typed text to the core and mirrors the bound field's state back into the properties.
 */
#include "bridge/InputItem.h"

#include "bridge/SceneBridge.h"
#include "platform/Widgets.h"

void InputItem::setText(const QString& text) {
    // text_ is not written here: the bridge syncs after the core has had the text, and that Sync
    // emits textChanged if the core's text differs.
    bridge_.Type(name(), text);
}

void InputItem::Sync() {
    SceneItem::Sync();
    const auto* input = core<mafia::TextInput>();
    Refresh(caption_, input != nullptr ? input->caption : kNone, &InputItem::captionChanged);
    Refresh(text_, input != nullptr ? input->text : kNone, &InputItem::textChanged);
    Refresh(wholeNumber_, input != nullptr && input->wholeNumber, &InputItem::wholeNumberChanged);
    Refresh(placeholder_, input != nullptr ? input->placeholder : kNone,
            &InputItem::placeholderChanged);
    Refresh(maxLength_, input != nullptr ? static_cast<int>(input->maxLength) : 0,
            &InputItem::maxLengthChanged);
}
