#pragma once

#include "bridge/SceneItem.h"

// A toggle. Writing `on` switches it as a press would; the core may refuse (a group that
// keeps one entry on), and `on` then signals back the state that holds.
class ToggleItem : public SceneItem {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)

public:
    using SceneItem::SceneItem;

    QString caption() const { return caption_; }

    bool on() const { return on_; }
    void setOn(bool on);
    void Sync() override;

signals:
    void captionChanged();
    void onChanged();

private:
    QString caption_;
    bool on_ = false;
};
