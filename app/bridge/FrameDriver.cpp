#include "bridge/FrameDriver.h"

#include <algorithm>

FrameDriver::FrameDriver(std::function<void(double)> frame, std::function<void(double)> advance,
                         QObject* parent)
    : QObject(parent), frame_(std::move(frame)), advance_(std::move(advance)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::OnTimer);
}

void FrameDriver::Start() {
    if (manual_) return;
    clock_.start();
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
    const double elapsed = static_cast<double>(clock_.restart()) / 1000.0;
    frame_(std::min(elapsed, kLongestFrame));
    emit stepped();
}

void FrameDriver::Step(double seconds) {
    advance_(seconds);
    emit stepped();
}
