/*
 * Caches a core slider's caption, value and range for QML: Sync copies them in and signals
 * differences, while writes go out through the bridge.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include "bridge/SceneItem.h"

// A slider from `minimum` to `maximum`. Writing `value` moves it as a drag would.
class SliderItem : public SceneItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minimum READ minimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum NOTIFY rangeChanged)

public:
    using SceneItem::SceneItem;

    QString caption() const { return caption_.shown; }
    double value() const { return value_; }
    // Stores nothing itself; value_ changes only in Sync.
    void setValue(double value);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void Sync() override;

signals:
    void captionChanged();
    void valueChanged();
    // Comes after valueChanged in a Sync, so handlers of that one may still read the old range.
    void rangeChanged();

private:
    CoreText caption_;
    double value_ = 0;
    double minimum_ = 0;
    // Sync without a bound slider keeps the last value and range.
    double maximum_ = 1;
};
