#include "bridge/PortraitItem.h"

#include "presentation/playerPortrait.h"

namespace {

QColor ToQColor(const mafia::Color& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

}  // namespace

void PortraitItem::Sync() {
    SceneItem::Sync();
    const auto* portrait = core<mafia::playerPortrait>();
    if (portrait == nullptr) return;
    Refresh(playerName_, QString::fromStdString(portrait->playerName),
            &PortraitItem::playerNameChanged);
    Refresh(dead_, portrait->dead, &PortraitItem::deadChanged);
    QList<PortraitLayerView> now;
    // Bottom to top: the hair's back behind the head, its front over the face.
    for (const mafia::PortraitLayer* layer :
         {&portrait->background, &portrait->hairBack, &portrait->body, &portrait->face,
          &portrait->mouth, &portrait->nose, &portrait->eyes, &portrait->eyeBrows,
          &portrait->hairFront}) {
        now.append({QString::fromStdString(layer->picture), ToQColor(layer->color)});
    }
    if (now == layers_) return;
    layers_ = now;
    QString look;
    for (const PortraitLayerView& layer : layers_) {
        look += layer.picture + u'=' + layer.tint.name(QColor::HexArgb) + u';';
    }
    look_ = look;
    emit lookChanged();
}
