#include "start/RunMeasure.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The settling time before idle is measured: the screen's grow-ins have run by then.
constexpr int kSettleMs = 1000;

[[noreturn]] void Refuse(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::exit(2);
}

void PrintAndQuit(const QByteArray& line) {
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double BootTimeMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

QByteArray ReadProc(const char* path) {
    // Files of /proc say they are empty: read to the end rather than by their size.
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

double ProcessStartMs() {
    // Field 22 of /proc/self/stat is when the kernel made this process, in clock ticks since
    // the boot, on CLOCK_BOOTTIME. The name in field 2 may hold spaces and parentheses, so the
    // fields are counted from the last ')'.
    const QByteArray stat = ReadProc("/proc/self/stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    constexpr qsizetype kStartTime = 22 - 3;
    if (fields.size() <= kStartTime) Refuse("the process's start time is not in /proc/self/stat");
    const double tick = 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    // A tick is 10 ms: the start lies somewhere within it, half a tick after it on average.
    return (fields[kStartTime].toDouble() + 0.5) * tick;
}

}  // namespace

RunMeasure::RunMeasure(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--measure-start")) {
            start_ = true;
        } else if (argument == QLatin1String("--measure-memory")) {
            memory_ = true;
        } else if (argument == QLatin1String("--measure-idle")) {
            bool ok = false;
            idleSeconds_ = i + 1 < arguments.size() ? arguments[++i].toDouble(&ok) : 0;
            if (!ok || idleSeconds_ <= 0) Refuse("--measure-idle takes a number of seconds");
        }
    }
    if (int(start_) + int(memory_) + int(idleAsked()) > 1) {
        Refuse("--measure-start, --measure-memory and --measure-idle go one at a time");
    }
    if (start_) startedAt_ = ProcessStartMs();
}

void RunMeasure::Watch(QQuickWindow& window) {
    if (!start_ && !memory_ && !idleAsked()) return;
    // The threaded render loop swaps on its own thread: the time is taken there, at the swap,
    // and the rest is done on this one. More than one swap may come before the first is seen.
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (firstFrameSeen_.exchange(true)) return;
            const double sinceStart = BootTimeMs() - startedAt_;
            QMetaObject::invokeMethod(
                this, [this, sinceStart] { OnFirstFrame(sinceStart); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void RunMeasure::OnFirstFrame(double sinceStart) {
    if (start_) {
        PrintAndQuit("first frame: " + QByteArray::number(sinceStart, 'f', 1) + " ms");
    } else if (memory_) {
        PrintAndQuit("peak memory: " + QByteArray::number(PeakResidentKb()) + " kB");
    } else if (!awaitIdleScreen_) {
        IdleScreenReached();
    }
}

void RunMeasure::IdleScreenReached() {
    if (!idleAsked() || idleScreenReached_) return;
    idleScreenReached_ = true;
    QTimer::singleShot(kSettleMs, this, &RunMeasure::BeginIdle);
}

void RunMeasure::BeginIdle() {
    idleClock_.start();
    idleCpuAtBegin_ = CpuMs();
    QTimer::singleShot(static_cast<int>(idleSeconds_ * 1000), this, &RunMeasure::EndIdle);
}

void RunMeasure::EndIdle() {
    const double seconds = static_cast<double>(idleClock_.nsecsElapsed()) / 1e9;
    const double perSecond = (CpuMs() - idleCpuAtBegin_) / seconds;
    PrintAndQuit("idle cpu: " + QByteArray::number(perSecond, 'f', 3) + " ms per second");
}

long RunMeasure::PeakResidentKb() {
    for (const QByteArray& line : ReadProc("/proc/self/status").split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
