/*
 * Draws a portrait by painting its SVG layers onto one square image and putting that image in the
 * middle of the item. A new portrait, a change in its look or a switch to grey only asks for a
 * repaint; `paint` then works out the size in device pixels and gets the face from `Render`.
 * `Render` answers from a cache shared by the views, or builds the face layer by layer, tinting
 * each layer before it is stacked and greying the finished whole. Both the parsed pictures and the
 * finished faces live in one holder, made on first use and emptied when the application object
 * goes.
 */
#include "portrait/PortraitView.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <memory>
#include <unordered_map>

#include "bridge/PortraitItem.h"

namespace {

// The pictures and the finished faces that every view shares, kept for the whole run and let
// go as the application ends, while Qt that made them is still there: none of it is left for
// the leak checker to find.
struct Drawings {
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> pictures;
    // Each face is inserted at the default cost of 1, so the limit is 64 faces whatever their
    // size; beyond it the least recently used are dropped.
    QCache<QString, QImage> faces{64};
};

std::unique_ptr<Drawings>& SharedDrawings() {
    static std::unique_ptr<Drawings> drawings;
    return drawings;
}

Drawings& Shared() {
    std::unique_ptr<Drawings>& drawings = SharedDrawings();
    if (!drawings) {
        drawings = std::make_unique<Drawings>();
        qAddPostRoutine([] { SharedDrawings().reset(); });
    }
    return *drawings;
}

// A picture that fails to load stays in the map as an invalid renderer, so it gives null each time
// without being read again. The map owns the result.
QSvgRenderer* Picture(const QString& id) {
    auto& pictures = Shared().pictures;
    auto it = pictures.find(id);
    if (it == pictures.end()) {
        auto picture = std::make_unique<QSvgRenderer>(QStringLiteral(":/portrait/%1.svg").arg(id));
        it = pictures.emplace(id, std::move(picture)).first;
    }
    return it->second->isValid() ? it->second.get() : nullptr;
}

// Multiplies every pixel by `tint`; premultiplied colours stay premultiplied.
void Tint(QImage& image, const QColor& tint) {
    const float tr = tint.redF(), tg = tint.greenF(), tb = tint.blueF(), ta = tint.alphaF();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0) continue;
            // The tint's alpha scales the colours too, or they could exceed the new alpha: red 100
            // at alpha 200, under a tint of half red and half alpha, becomes red 25 at alpha 100.
            line[x] = qRgba(static_cast<int>(static_cast<float>(qRed(p)) * tr * ta),
                            static_cast<int>(static_cast<float>(qGreen(p)) * tg * ta),
                            static_cast<int>(static_cast<float>(qBlue(p)) * tb * ta),
                            static_cast<int>(static_cast<float>(qAlpha(p)) * ta));
        }
    }
}

// Each pixel's colour as its grey of the same lightness; premultiplied greys stay premultiplied.
void Desaturate(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int grey = qGray(p);
            line[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
}

}  // namespace

PortraitView::PortraitView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

QObject* PortraitView::portrait() const {
    return portrait_;
}

void PortraitView::setPortrait(QObject* portrait) {
    // An object of another type casts to null and so clears the portrait.
    auto* item = qobject_cast<PortraitItem*>(portrait);
    if (item == portrait_) return;
    if (portrait_) disconnect(portrait_, nullptr, this, nullptr);
    portrait_ = item;
    if (portrait_) connect(portrait_, &PortraitItem::lookChanged, this, [this] { update(); });
    emit portraitChanged();
    update();
}

void PortraitView::setGreyed(bool greyed) {
    if (greyed == greyed_) return;
    greyed_ = greyed;
    emit greyedChanged();
    update();
}

QImage PortraitView::Render(const PortraitItem& portrait, int side, bool greyed) {
    QCache<QString, QImage>& faces = Shared().faces;
    const QString key = portrait.look() + QString::number(side) + (greyed ? u'g' : u'c');
    if (const QImage* cached = faces.object(key)) return *cached;

    QImage face(side, side, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter stack(&face);
    for (const PortraitLayerView& layer : portrait.layers()) {
        QSvgRenderer* picture = Picture(layer.picture);
        if (picture == nullptr) continue;
        // Each layer gets an image of its own, since tinting the shared one would also recolour
        // the layers beneath.
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        picture->render(&painter, QRectF(0, 0, side, side));
        painter.end();
        Tint(drawn, layer.tint);
        stack.drawImage(0, 0, drawn);
    }
    stack.end();
    if (greyed) Desaturate(face);
    // The cache owns this copy, which shares its pixels with the image returned.
    faces.insert(key, new QImage(face));
    return face;
}

void PortraitView::paint(QPainter* painter) {
    if (!portrait_ || portrait_->layers().isEmpty()) return;
    // A portrait nobody has drawn a player on yet has no pictures for its features.
    for (const PortraitLayerView& layer : portrait_->layers()) {
        if (layer.picture.isEmpty()) return;
    }
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded down to whole device pixels: a 33 by 40 item at ratio 1.5 gives side 49, drawn about
    // 32.67 units wide, so one image pixel covers one device pixel.
    const int side = static_cast<int>(std::min(width(), height()) * ratio);
    if (side <= 0) return;
    const QImage face = Render(*portrait_, side, greyed_);
    const qreal logical = side / ratio;
    painter->drawImage(QRectF((width() - logical) / 2, (height() - logical) / 2, logical, logical),
                       face);
}
