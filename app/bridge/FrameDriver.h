#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// Measures the time that really passes, about 60 times a second, and hands it to the core,
// which runs it in fixed ticks of 1/60 s and carries what makes no whole tick to the next
// call. Tests switch it to manual and step time themselves, so that no test ever sleeps.
class FrameDriver : public QObject {
    Q_OBJECT

public:
    // `advance` runs the whole ticks that the given time, with what was carried, holds.
    explicit FrameDriver(std::function<void(double)> advance, QObject* parent = nullptr);

    void Start();
    void SetManual(bool manual);
    bool manual() const { return manual_; }
    // In manual mode: advance `seconds` of game time at once.
    void Step(double seconds);

    // The most time one call hands the core: a phone waking from sleep must not skip a night,
    // nor run a long stretch of ticks on the GUI thread before it draws again.
    static constexpr double kLongestCatchUp = 0.1;

signals:
    void stepped();

private:
    void OnTimer();

    std::function<void(double)> advance_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastCall_ = 0;
    bool manual_ = false;
};
