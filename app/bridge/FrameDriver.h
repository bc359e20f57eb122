#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/Ticks.h"

// Measures the time that really passes, about 60 times a second, in whole nanoseconds, and
// hands the core the whole ticks of 1/60 s it makes, carrying what makes no whole tick to the
// next frame in integers, so that no time is lost or made up however long the run. While the core
// is settled (its ticks would change nothing) the timer sleeps, until Wake says that input has
// come; the time asleep is handed to nobody. Tests switch it to manual and step time themselves, so
// that no test ever sleeps.
class FrameDriver : public QObject {
    Q_OBJECT

public:
    // Nanoseconds since some fixed moment; the driver's own steady clock unless a test gives one.
    using Clock = std::function<qint64()>;

    // `advance` runs the given ticks; `settled` says when the core's ticks would change
    // nothing until the next input.
    FrameDriver(std::function<void(mafia::Ticks)> advance, std::function<bool()> settled,
                Clock clock = {}, QObject* parent = nullptr);

    void Start();
    void SetManual(bool manual);
    bool manual() const { return manual_; }
    // In manual mode: advance `ticks` of game time at once.
    void Step(mafia::Ticks ticks);
    // Input has been given: the timer runs again from now if the core has anything to run.
    void Wake();
    // The timer runs.
    bool awake() const { return timer_.isActive(); }
    // What the timer does each time it fires: the time since the last frame to the core, then
    // to sleep if the core has settled.
    void Frame();

    // The most time one call hands the core: a phone waking from sleep must not skip a night,
    // nor run a long stretch of ticks on the GUI thread before it draws again.
    static constexpr qint64 kLongestCatchUp = 100'000'000;  // ns: six ticks

signals:
    void stepped();

private:
    void Run();

    std::function<void(mafia::Ticks)> advance_;
    std::function<bool()> settled_;
    Clock clock_;
    QElapsedTimer steady_;
    QTimer timer_;
    qint64 lastCall_ = 0;
    // Nanoseconds times 60 that made no whole tick yet: a tick is 10^9 of them.
    qint64 carried_ = 0;
    bool manual_ = false;
};
