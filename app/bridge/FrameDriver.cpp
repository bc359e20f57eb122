/*
 * Turns clock time into whole ticks for the core. Start, Wake and leaving manual mode all go
 * through Run, and the timer then calls Frame until the core settles or manual mode stops it.
 */
#include "bridge/FrameDriver.h"

#include <algorithm>

FrameDriver::FrameDriver(std::function<void(mafia::Ticks)> advance, std::function<bool()> settled,
                         Clock clock, QObject* parent)
    : QObject(parent),
      advance_(std::move(advance)),
      settled_(std::move(settled)),
      clock_(std::move(clock)) {
    // In nanoseconds from one start: milliseconds from each call would lose a little of
    // every tick to rounding.
    if (!clock_) {
        steady_.start();
        clock_ = [this] { return steady_.nsecsElapsed(); };
    }
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::Frame);
}

void FrameDriver::Start() {
    if (!manual_) Run();
}

void FrameDriver::Run() {
    lastCall_ = clock_();
    timer_.start();
}

void FrameDriver::SetManual(bool manual) {
    manual_ = manual;
    if (manual_) {
        timer_.stop();
    } else {
        Run();
    }
}

void FrameDriver::Wake() {
    // A running timer is left alone, since Run would move lastCall_ to now and lose the time since
    // the last frame.
    if (manual_ || timer_.isActive() || settled_()) return;
    Run();
}

void FrameDriver::Frame() {
    constexpr qint64 kPerTick = 1'000'000'000;
    const qint64 now = clock_();
    const qint64 elapsed = std::min(now - lastCall_, kLongestCatchUp);
    lastCall_ = now;
    // A 16 ms frame adds 960,000,000, which gives 0 ticks; a second makes 1,920,000,000, so one
    // tick runs and 920,000,000 is carried.
    carried_ += elapsed * mafia::kTicksPerSecond;
    const qint64 ticks = carried_ / kPerTick;
    carried_ %= kPerTick;
    advance_(ticks);
    emit stepped();
    if (settled_()) timer_.stop();
}

void FrameDriver::Step(mafia::Ticks ticks) {
    advance_(ticks);
    emit stepped();
}
