#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstddef>

class CoreHost;
class RunMeasure;

// With --measure-idle, the app is measured idle on the classic set-up, reached as a person
// reaches it: Continue on the volume warning, Close on the notice of what is new if it shows,
// Play, Classic. Each press goes through the bridge, as a button's tap does, once the button
// shows and half a second after the one before. It looks on its own timer, not on the frames:
// the frames need not come while nothing moves.
class IdleRoad : public QObject {
public:
    IdleRoad(CoreHost& host, RunMeasure& measure);

private:
    void Look();
    bool Shown(const char* name) const;
    void Press(const char* name);

    CoreHost& host_;
    RunMeasure& measure_;
    QTimer look_;
    QElapsedTimer sinceLastPress_;
    std::size_t next_ = 0;
    bool noticeClosed_ = false;
};
