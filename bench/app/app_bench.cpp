// app_bench: what the app costs through its real QML, offscreen: the peak memory of a scripted
// fifteen-player game, the median tick of the game's night and day, and the median press on a
// list of fifteen to the frame that shows it. --quick measures each once (a check that it runs).
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "ScriptedGame.h"
#include "start/RunMeasure.h"
#include "ui/UiFixture.h"

namespace {

double MedianUs(std::vector<double> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// `times` runs of `once`, each timed alone; `between` runs untimed after each.
std::vector<double> TimeEach(int times, const std::function<void()>& once,
                             const std::function<void()>& between) {
    std::vector<double> samples;
    for (int i = 0; i < times; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        once();
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        between();
    }
    return samples;
}

void Report(const char* what, const std::vector<double>& samples) {
    std::printf("%s: %.1f us (median of %zu)\n", what, MedianUs(samples), samples.size());
}

int Fail(const char* what) {
    std::fprintf(stderr, "app_bench: %s\n", what);
    return 1;
}

// The game is ticked as the frame driver ticks it; Qt's events are handled between ticks.
std::vector<double> TimeTicks(UiFixture& ui, int times) {
    return TimeEach(
        times, [&ui] { ui.host().frames.Step(1); }, [] { QCoreApplication::processEvents(); });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    UiFixture::SetUpApplication();
    const bool quick = argc == 2 && std::strcmp(argv[1], "--quick") == 0;
    if (argc > 1 && !quick) {
        std::fprintf(stderr, "usage: app_bench [--quick]\n");
        return 2;
    }
    const int ticks = quick ? 1 : 600;
    const int presses = quick ? 1 : 200;

    {
        UiFixture ui;
        ScriptedGame game(ui);
        if (!game.Deal(1) || !game.PlayUntil([&game] { return game.Over(); })) {
            return Fail("the scripted game did not reach its end");
        }
        const QString end =
            ui.host().bridge.get(QStringLiteral("roleTitle"))->property("text").toString();
        std::printf("game: %d players, %d presses, %s\n", ScriptedGame::kPlayers, game.presses(),
                    qPrintable(end));
        std::printf("peak memory: %ld kB\n", RunMeasure::PeakResidentKb());
    }
    {
        UiFixture ui;
        ScriptedGame game(ui);
        // A long discussion, so that the day's ticks all fall within it.
        if (!game.Deal(30) || !game.PlayUntil([&game] { return game.Choosing(); })) {
            return Fail("the scripted game did not reach the Mafia's choice");
        }
        Report("tick night", TimeTicks(ui, ticks));
        // A tap on another player of the list, then back on the first (on since the list showed),
        // each to the frame drawn after it.
        int entry = 1;
        bool chosen = true;
        const std::vector<double> samples = TimeEach(
            presses,
            [&] {
                chosen = chosen && game.Choose(entry);
                QCoreApplication::processEvents();
                (void)ui.window()->grabWindow();
            },
            [&entry] { entry = 1 - entry; });
        if (!chosen) return Fail("a player could not be chosen");
        Report("press to frame", samples);
        if (!game.PlayUntil([&game] { return game.Shown(QStringLiteral("countdownTimer")); })) {
            return Fail("the scripted game did not reach the day");
        }
        Report("tick day", TimeTicks(ui, ticks));
    }
    return 0;
}
