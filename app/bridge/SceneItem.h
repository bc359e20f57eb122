#pragma once

#include <QObject>
#include <QString>

namespace mafia {
class SceneObject;
}
class SceneBridge;

// The front end's view of one named scene object of the core. It caches what it last showed
// and, on Sync, signals only what has changed since. The core object may come and go (a new
// main screen after a game); the item stays, bound to whatever object has its name.
class SceneItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    SceneItem(const QString& name, SceneBridge& bridge);

    QString name() const { return name_; }
    bool shown() const { return shown_; }

    void Bind(mafia::SceneObject* object) { object_ = object; }
    mafia::SceneObject* object() const { return object_; }
    virtual void Sync();

signals:
    void shownChanged();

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

    SceneBridge& bridge_;

private:
    QString name_;
    mafia::SceneObject* object_ = nullptr;
    bool shown_ = false;
};
