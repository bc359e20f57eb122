#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>

class PortraitItem;

// Draws a player's face: each SVG layer of the look tinted by multiplying its colours, the
// layers stacked bottom to top. Finished faces are cached per look and size.
class PortraitView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* portrait READ portrait WRITE setPortrait NOTIFY portraitChanged)

public:
    explicit PortraitView(QQuickItem* parent = nullptr);

    QObject* portrait() const;
    void setPortrait(QObject* portrait);
    void paint(QPainter* painter) override;

    // The face of `layers` at `side` pixels square; shared by every view of the same look.
    static QImage Render(const PortraitItem& portrait, int side);

signals:
    void portraitChanged();

private:
    QPointer<PortraitItem> portrait_;
};
