#pragma once

#include <QtQml/qqmlregistration.h>
#include "bridge/SceneItem.h"

// A toggle. Writing `on` switches it as a press would; the core may refuse (a group that
// keeps one entry on, a toggle that cannot be switched now), and `on` then signals back the
// state that holds.
class ToggleItem : public SceneItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    // A line under the caption on what switching it on means; empty for none.
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged)
    // The name of the toggle this one qualifies and is drawn with; empty for one on its own.
    Q_PROPERTY(QString partOf READ partOf NOTIFY partOfChanged)

public:
    using SceneItem::SceneItem;

    QString caption() const { return caption_.shown; }
    QString description() const { return description_.shown; }

    bool on() const { return on_; }
    void setOn(bool on);
    bool interactable() const { return interactable_; }
    QString partOf() const { return partOf_.shown; }
    void Sync() override;

signals:
    void captionChanged();
    void descriptionChanged();
    void onChanged();
    void interactableChanged();
    void partOfChanged();

private:
    CoreText caption_;
    CoreText description_;
    bool on_ = false;
    bool interactable_ = false;
    CoreText partOf_;
};
