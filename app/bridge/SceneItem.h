#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "platform/ScaleTween.h"

namespace mafia {
class SceneObject;
}
class SceneBridge;

// How the core says an object grows in when shown and shrinks away when closed, as the view
// plays it; all zero and empty for an object without one.
struct TweenView {
    bool tweened = false;
    double fromX = 0;
    double fromY = 0;
    double delay = 0;
    double time = 0;
    QString grow;
    QString shrink;
    bool operator==(const TweenView&) const = default;
};

// A text of the core as last shown: kept as the core wrote it, so that a look at an unchanged
// core compares two std::strings and converts nothing.
struct CoreText {
    std::string core;
    QString shown;
};

// The front end's view of one named scene object of the core. It caches what it last read of
// the core and, on Sync, signals only what has changed since; what has not changed is compared
// in the core's own form and never converted again. The core object may come and go (a new
// main screen after a game); the item stays, bound to whatever object has its name.
class SceneItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The tween's values change together, so one signal serves them.
    Q_PROPERTY(bool tweened READ tweened NOTIFY tweenChanged)
    Q_PROPERTY(double tweenFromX READ tweenFromX NOTIFY tweenChanged)
    Q_PROPERTY(double tweenFromY READ tweenFromY NOTIFY tweenChanged)
    Q_PROPERTY(double tweenDelay READ tweenDelay NOTIFY tweenChanged)
    Q_PROPERTY(double tweenTime READ tweenTime NOTIFY tweenChanged)
    // Names of QML's Easing curves ("OutBack").
    Q_PROPERTY(QString growEasing READ growEasing NOTIFY tweenChanged)
    Q_PROPERTY(QString shrinkEasing READ shrinkEasing NOTIFY tweenChanged)
    // A shrink is running; the core hides the object once it has had its delay and time.
    Q_PROPERTY(bool shrinking READ shrinking NOTIFY shrinkingChanged)

public:
    SceneItem(const QString& name, SceneBridge& bridge);

    QString name() const { return name_; }
    bool shown() const { return shown_; }
    bool tweened() const { return tween_.tweened; }
    double tweenFromX() const { return tween_.fromX; }
    double tweenFromY() const { return tween_.fromY; }
    double tweenDelay() const { return tween_.delay; }
    double tweenTime() const { return tween_.time; }
    QString growEasing() const { return tween_.grow; }
    QString shrinkEasing() const { return tween_.shrink; }
    bool shrinking() const { return shrinking_; }

    void Bind(mafia::SceneObject* object) { object_ = object; }
    mafia::SceneObject* object() const { return object_; }
    virtual void Sync();

signals:
    void shownChanged();
    void tweenChanged();
    void shrinkingChanged();

protected:
    template <class T>
    const T* core() const {
        return dynamic_cast<const T*>(object_);
    }
    // Stores `now` and emits `changed` when it differs from what was shown.
    template <class V, class Self>
    void Refresh(V& shownValue, const V& now, void (Self::*changed)()) {
        if (shownValue == now) return;
        shownValue = now;
        emit(static_cast<Self*>(this)->*changed)();
    }
    template <class Self>
    void Refresh(CoreText& text, const std::string& now, void (Self::*changed)()) {
        if (text.core == now) return;
        text.core = now;
        text.shown = QString::fromStdString(now);
        emit(static_cast<Self*>(this)->*changed)();
    }
    // Keeps `now` as the core's value last read; true when it differs from the one before.
    template <class V>
    static bool Changed(V& last, const V& now) {
        if (last == now) return false;
        last = now;
        return true;
    }
    // What a text reads while no object is bound.
    static const std::string kNone;

    SceneBridge& bridge_;

private:
    QString name_;
    mafia::SceneObject* object_ = nullptr;
    bool shown_ = false;
    std::optional<mafia::ScaleTween> coreTween_;
    TweenView tween_;
    bool shrinking_ = false;
};
