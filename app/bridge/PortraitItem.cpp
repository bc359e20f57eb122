/*
 * Mirrors a core portrait's name, dead flag and layers, and builds from the layers one text key
 * for the whole face.
 */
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
    // With no portrait bound, the last face, name and dead flag stay as they were.
    if (portrait == nullptr) return;
    Refresh(playerName_, portrait->playerName, &PortraitItem::playerNameChanged);
    Refresh(dead_, portrait->dead, &PortraitItem::deadChanged);
    // Bottom to top: the hair's back behind the head, its front over the face.
    const std::array<const mafia::PortraitLayer*, kLayers> layers = {
        &portrait->background, &portrait->hairBack, &portrait->body,
        &portrait->face,       &portrait->mouth,    &portrait->nose,
        &portrait->eyes,       &portrait->eyeBrows, &portrait->hairFront};
    bool changed = false;
    for (std::size_t i = 0; i < kLayers; ++i)
        changed = Changed(coreLayers_[i], *layers[i]) || changed;
    if (!changed) return;
    QList<PortraitLayerView> now;
    for (const mafia::PortraitLayer& layer : coreLayers_) {
        now.append({QString::fromStdString(layer.picture), ToQColor(layer.color)});
    }
    if (now == layers_) return;
    layers_ = now;
    QString look;
    for (const PortraitLayerView& layer : layers_) {
        // A picture "hair" in opaque red adds "hair=#ffff0000;", alpha first.
        look += layer.picture + u'=' + layer.tint.name(QColor::HexArgb) + u';';
    }
    look_ = look;
    emit lookChanged();
}
