#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// Ticks the core about 60 times a second with the time that really passed. Tests switch it
// to manual and step time themselves, so that no test ever sleeps.
class FrameDriver : public QObject {
    Q_OBJECT

public:
    // `frame` runs one frame of the given length; `advance` runs as many frames as the given
    // time holds.
    FrameDriver(std::function<void(double)> frame, std::function<void(double)> advance,
                QObject* parent = nullptr);

    void Start();
    void SetManual(bool manual);
    bool manual() const { return manual_; }
    // In manual mode: advance `seconds` of game time at once.
    void Step(double seconds);

    // The longest frame the core is given; a phone waking from sleep must not skip a night.
    static constexpr double kLongestFrame = 0.1;

signals:
    void stepped();

private:
    void OnTimer();

    std::function<void(double)> frame_;
    std::function<void(double)> advance_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool manual_ = false;
};
