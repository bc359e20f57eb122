#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <atomic>

class QQuickWindow;

// What a run measures of itself when asked on its command line, for the benchmarks; with none
// of these arguments it does nothing.
//   --measure-start          prints "first frame: T ms", from the process's start to the first
//                            frame swapped, and exits
//   --measure-memory         prints "peak memory: N kB" (VmHWM) after the first frame, and exits
//   --measure-idle SECONDS   once the screen to measure is on and a second has passed, prints
//                            "idle cpu: X ms per second" (user and system time, every thread)
//                            over SECONDS, and exits
// The app and an empty Qt Quick window both use it, so that their figures compare.
class RunMeasure : public QObject {
    Q_OBJECT

public:
    // A bad argument is reported on standard error and the run exits with 2 at once.
    explicit RunMeasure(const QStringList& arguments);

    bool idleAsked() const { return idleSeconds_ > 0; }
    // With --measure-idle: the idle screen is not the first one; wait for IdleScreenReached().
    void AwaitIdleScreen() { awaitIdleScreen_ = true; }
    void Watch(QQuickWindow& window);
    // The screen to be measured idle is on.
    void IdleScreenReached();

    // The most memory this process has held resident, in kB; -1 where the system does not say.
    static long PeakResidentKb();

private:
    void OnFirstFrame(double sinceStart);
    void BeginIdle();
    void EndIdle();

    bool start_ = false;
    // When the kernel started this process, in milliseconds on CLOCK_BOOTTIME.
    double startedAt_ = 0;
    bool memory_ = false;
    double idleSeconds_ = 0;
    bool awaitIdleScreen_ = false;
    // Set on the render thread where there is one.
    std::atomic<bool> firstFrameSeen_{false};
    bool idleScreenReached_ = false;
    QElapsedTimer idleClock_;
    double idleCpuAtBegin_ = 0;
};
