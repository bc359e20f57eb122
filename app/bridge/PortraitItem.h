#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QString>
#include <array>

#include "bridge/SceneItem.h"
#include "presentation/playerPortrait.h"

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
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString look READ look NOTIFY lookChanged)
    // Whose face it is, for a screen reader.
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerNameChanged)
    // The core marks the face of a dead player where the living stand beside him.
    Q_PROPERTY(bool dead READ dead NOTIFY deadChanged)

public:
    using SceneItem::SceneItem;

    QString look() const { return look_; }
    QString playerName() const { return playerName_.shown; }
    bool dead() const { return dead_; }
    const QList<PortraitLayerView>& layers() const { return layers_; }
    void Sync() override;

signals:
    void lookChanged();
    void playerNameChanged();
    void deadChanged();

private:
    static constexpr std::size_t kLayers = 9;
    // The core's layers as last read, bottom to top, to be converted only when they change.
    std::array<mafia::PortraitLayer, kLayers> coreLayers_;
    QList<PortraitLayerView> layers_;
    QString look_;
    CoreText playerName_;
    bool dead_ = false;
};
