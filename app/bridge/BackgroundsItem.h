/*
 * Holds five opacities for QML bindings and tells of changes through one shared signal.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace mafia {
class GradientLerper;
}

// The five full-screen backgrounds' opacities, frame by frame as the core fades them.
class BackgroundsItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read as Ui.backgrounds")
    Q_PROPERTY(double red READ red NOTIFY changed)
    Q_PROPERTY(double day READ day NOTIFY changed)
    Q_PROPERTY(double trial READ trial NOTIFY changed)
    Q_PROPERTY(double night READ night NOTIFY changed)
    Q_PROPERTY(double morning READ morning NOTIFY changed)

public:
    using QObject::QObject;

    double red() const { return opacity_[0]; }
    double day() const { return opacity_[1]; }
    double trial() const { return opacity_[2]; }
    double night() const { return opacity_[3]; }
    double morning() const { return opacity_[4]; }

    // SceneBridge::Sync calls this only while the main screen is on, so until then the starting
    // values below stand.
    void Sync(const mafia::GradientLerper& lerper);

signals:
    void changed();

private:
    // The getters read by position: red, day, trial, night, morning. Red alone starts opaque.
    double opacity_[5] = {1, 0, 0, 0, 0};
};
