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
    // Drawn in greys, as a dead player's face is.
    Q_PROPERTY(bool greyed READ greyed WRITE setGreyed NOTIFY greyedChanged)

public:
    explicit PortraitView(QQuickItem* parent = nullptr);

    QObject* portrait() const;
    void setPortrait(QObject* portrait);
    bool greyed() const { return greyed_; }
    void setGreyed(bool greyed);
    void paint(QPainter* painter) override;

    // The face of `layers` at `side` pixels square, in greys if `greyed`; shared by every view
    // of the same look.
    static QImage Render(const PortraitItem& portrait, int side, bool greyed = false);

signals:
    void portraitChanged();
    void greyedChanged();

private:
    QPointer<PortraitItem> portrait_;
    bool greyed_ = false;
};
