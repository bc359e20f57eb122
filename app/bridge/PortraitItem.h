#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "bridge/SceneItem.h"

// One layer of a face as the front end draws it: a picture id and its multiply tint.
struct PortraitLayerView {
    QString picture;
    QColor tint;
    bool operator==(const PortraitLayerView&) const = default;
};

// A player's face: its layers from the bottom up. `look` names the whole face, so that
// drawings can be cached per face.
class PortraitItem : public SceneItem {
    Q_OBJECT
    Q_PROPERTY(QString look READ look NOTIFY lookChanged)
    // Whose face it is, for a screen reader.
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerNameChanged)
    // The core marks the face of a dead player where the living stand beside him.
    Q_PROPERTY(bool dead READ dead NOTIFY deadChanged)

public:
    using SceneItem::SceneItem;

    QString look() const { return look_; }
    QString playerName() const { return playerName_; }
    bool dead() const { return dead_; }
    const QList<PortraitLayerView>& layers() const { return layers_; }
    void Sync() override;

signals:
    void lookChanged();
    void playerNameChanged();
    void deadChanged();

private:
    QList<PortraitLayerView> layers_;
    QString look_;
    QString playerName_;
    bool dead_ = false;
};
