/*
 * Gives QML a button's caption and pressable state from copies kept here, each with its own change
 * signal.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include "bridge/SceneItem.h"

// A button: its caption, whether it can be pressed, and the press.
class ButtonItem : public SceneItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged)

public:
    using SceneItem::SceneItem;

    QString caption() const { return caption_.shown; }
    bool interactable() const { return interactable_; }
    Q_INVOKABLE void click();
    void Sync() override;

signals:
    void captionChanged();
    void interactableChanged();

private:
    CoreText caption_;
    // Starts false, so an item made before the core has its object does not offer itself for
    // pressing.
    bool interactable_ = false;
};
