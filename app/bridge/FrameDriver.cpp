#include "bridge/FrameDriver.h"

#include <algorithm>

FrameDriver::FrameDriver(std::function<void(double)> advance, QObject* parent)
    : QObject(parent), advance_(std::move(advance)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::OnTimer);
}

void FrameDriver::Start() {
    if (manual_) return;
    clock_.start();
    lastCall_ = 0;
    timer_.start();
}

void FrameDriver::SetManual(bool manual) {
    manual_ = manual;
    if (manual_) {
        timer_.stop();
    } else {
        Start();
    }
}

void FrameDriver::OnTimer() {
    // In nanoseconds from one start: milliseconds from each call would lose a little of
    // every tick to rounding.
    const qint64 now = clock_.nsecsElapsed();
    const double elapsed = static_cast<double>(now - lastCall_) / 1e9;
    lastCall_ = now;
    advance_(std::min(elapsed, kLongestCatchUp));
    emit stepped();
}

void FrameDriver::Step(double seconds) {
    advance_(seconds);
    emit stepped();
}
