// What the app costs between two frames and after a press, over the real QML offscreen with a
// fifteen-player game, and what it costs the processor while nobody touches it.
//
//   bridge_bench [benchmark flags]       the tick in the night and the day, and the presses
//   bridge_bench --idle [setup|still|empty|field]
//                                        processor time over 10 s with the real frame timer on
//                                        the classic set-up, and what to hold it against
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bridge/CoreHost.h"
#include "bridge/ToggleItem.h"
#include "day/TimedPeriodScript.h"
#include "flow/GameManager.h"
#include "flow/RolesScript.h"
#include "model/GameData.h"
#include "night/NightScript.h"
#include "platform/SeededRandom.h"
#include "presentation/UIManager.h"
#include "support/InMemoryServices.h"

Q_IMPORT_QML_PLUGIN(MafiaGMPlugin)

namespace {

constexpr int kPlayers = 15;

// The app as the phone runs it, over memory, with its window offscreen; time moves only when
// a benchmark moves it.
struct Table : mafia::InMemoryServices {
    Table() {
        host.frames.SetManual(true);
        host.bridge.ServeTo(engine);
        engine.load(QUrl(QStringLiteral("qrc:/MafiaGM/Main.qml")));
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (window != nullptr) window->show();
        QCoreApplication::processEvents();
    }

    bool Click(const char* name) { return host.bridge.Click(QString::fromLatin1(name)); }
    bool Type(const std::string& name, const std::string& text) {
        return host.bridge.Type(QString::fromStdString(name), QString::fromStdString(text));
    }
    // Steps until `done` holds, a minute of game time at most.
    template <class Done>
    bool StepUntil(Done done) {
        for (int i = 0; i < 3600 && !done(); ++i) host.frames.Step(1);
        return done();
    }
    // The choice list as QML draws it.
    QQuickItem* Choices() const {
        return window != nullptr ? window->findChild<QQuickItem*>("chooseVoteDropdownContent")
                                 : nullptr;
    }
    // What the press changed, laid out: the bindings ran with the press, the list makes or
    // drops its rows as it is polished.
    void LayOut() {
        QCoreApplication::processEvents();
        // As the app's event loop does when control comes back to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QQuickItem* list = Choices()) list->ensurePolished();
    }

    mafia::SeededRandom random{7};
    CoreHost host{For(random)};
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

// A classic game of fifteen, three of them Mafia, most town roles on, every role read; the
// night has fallen when it returns true. `minutes` is the day's discussion.
bool DealFifteen(Table& t, int minutes) {
    bool ok = t.Click("playButtonPressed") && t.Click("ClassicPlayButton") &&
              t.Type("playerNumberInput", std::to_string(kPlayers)) &&
              t.Type("mafiaNumberInput", "3") && t.Type("timeNumberInput", std::to_string(minutes));
    for (const char* toggle : {"doctorToggle", "detectiveToggle", "sheriffToggle", "mayorToggle",
                               "lookoutToggle", "loverToggle", "jesterToggle"}) {
        ok = ok && t.host.bridge.SetToggle(QString::fromLatin1(toggle), true);
    }
    ok = ok && t.Click("StartGameClassicButton");
    for (int i = 0; i < kPlayers; ++i) {
        ok = ok && t.Type("playerNamesList[" + std::to_string(i) + "].playerName",
                          "Player " + std::to_string(i));
    }
    ok = ok && t.Click("PlayerNamesDecided");
    mafia::GameManager& gm = t.host.app.main().gameManager;
    ok = ok && t.StepUntil([&] { return gm.roleScript && gm.roleScript->started; });
    for (int i = 0; ok && i < 2 * kPlayers; ++i) ok = t.Click("roleBottomButton");
    return ok && t.StepUntil([&] { return gm.nightScript && gm.nightScript->started; });
}

// The night with the Mafia's choice of fifteen on show.
bool ReachTheMafiasChoice(Table& t) {
    const mafia::GamePanelView& ui = t.host.app.main().uiManager.panels();
    return DealFifteen(t, 3) && t.StepUntil([&] { return ui.chooseBottomButton->IsShown(); });
}

// One tick of the app: the core's, then the bridge's look at it.
void BM_NightTick15(benchmark::State& state) {
    Table t;
    if (!ReachTheMafiasChoice(t)) return state.SkipWithError("the night never came");
    for (auto _ : state) t.host.frames.Step(1);
}
BENCHMARK(BM_NightTick15)->Unit(benchmark::kMicrosecond);

// The day's discussion counts down, its clock changing each second.
void BM_DayTick15(benchmark::State& state) {
    Table t;
    mafia::GameManager& gm = t.host.app.main().gameManager;
    const mafia::GamePanelView& ui = t.host.app.main().uiManager.panels();
    // A long day, so that the clock never runs out under the benchmark.
    bool ok = DealFifteen(t, 600) && t.StepUntil([&] { return ui.chooseBottomButton->IsShown(); });
    // The Mafia, then every other role, passes; then the morning's deaths are read.
    for (int i = 0; ok && i < 40 && !(gm.discussionScript && gm.discussionScript->started); ++i) {
        if (ui.chooseBottomButton->IsShown()) ok = t.Click("chooseBottomButton");
        if (ui.deathBottomButton->IsShown()) ok = t.Click("deathBottomButton");
        // A state that is done gives way to the next over two ticks.
        t.host.frames.Step(2);
        t.StepUntil([&] {
            return ui.chooseBottomButton->IsShown() || ui.deathBottomButton->IsShown() ||
                   (gm.discussionScript && gm.discussionScript->started);
        });
    }
    if (!ok || !gm.discussionScript) return state.SkipWithError("the day never came");
    for (auto _ : state) t.host.frames.Step(1);
}
BENCHMARK(BM_DayTick15)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A player picked in the list: one row chosen, the one before let go.
void BM_PickPress15(benchmark::State& state) {
    Table t;
    if (!ReachTheMafiasChoice(t)) return state.SkipWithError("the night never came");
    t.LayOut();
    const auto rows = static_cast<int>(
        t.host.app.main().uiManager.panels().chooseVoteDropdownContent->children.size());
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % rows;
        auto* entry = qobject_cast<ToggleItem*>(
            t.host.bridge.get(QStringLiteral("chooseVoteDropdownContent[%1]").arg(row)));
        if (entry == nullptr) return state.SkipWithError("no such row");
        const auto start = Clock::now();
        entry->setOn(true);
        t.LayOut();
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_PickPress15)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The Mafia's confirm: the list of fifteen goes, and the table is told to close its eyes.
// Between two confirms the list is opened again, untimed.
void BM_ConfirmPress15(benchmark::State& state) {
    Table t;
    if (!ReachTheMafiasChoice(t)) return state.SkipWithError("the night never came");
    mafia::NightScript& night = *t.host.app.main().gameManager.nightScript.get();
    for (auto _ : state) {
        night.roleOn = mafia::NightScript::mafiaScreen;
        night.ShowRoleScreen(mafia::NightScript::mafiaScreen);
        t.host.bridge.Sync();
        t.LayOut();
        const auto start = Clock::now();
        if (!t.Click("chooseBottomButton")) return state.SkipWithError("the confirm was refused");
        t.LayOut();
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_ConfirmPress15)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The list of fifteen comes back, as the next voter's Next brings it.
void BM_ListOpens15(benchmark::State& state) {
    Table t;
    if (!ReachTheMafiasChoice(t)) return state.SkipWithError("the night never came");
    mafia::NightScript& night = *t.host.app.main().gameManager.nightScript.get();
    for (auto _ : state) {
        if (!t.Click("chooseBottomButton")) return state.SkipWithError("the confirm was refused");
        t.LayOut();
        const auto start = Clock::now();
        night.roleOn = mafia::NightScript::mafiaScreen;
        night.ShowRoleScreen(mafia::NightScript::mafiaScreen);
        t.host.bridge.Sync();
        t.LayOut();
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_ListOpens15)->UseManualTime()->Unit(benchmark::kMicrosecond);

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor time and frames drawn over `seconds` of the event loop, a second after the screen
// came up.
void MeasureIdle(const char* what, QQuickWindow* window, double seconds) {
    QTimer::singleShot(1000, [] { QCoreApplication::exit(); });
    QCoreApplication::exec();
    int frames = 0;
    if (window != nullptr) {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    }
    const double before = CpuSeconds();
    const auto start = Clock::now();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [] { QCoreApplication::exit(); });
    QCoreApplication::exec();
    const double cpu = CpuSeconds() - before;
    const double wall = Seconds(start);
    std::printf("idle, %s: %.2f ms of CPU a second, %.1f frames a second\n", what, cpu / wall * 1e3,
                frames / wall);
}

// `setup`: the classic set-up with the real frame timer; `still`: the same with no timer at
// all, what the screen costs by itself; `empty`: an empty Qt Quick window of the same size;
// `field`: the same with one focused text field.
int Idle(const char* what) {
    constexpr double kSeconds = 10.0;
    // An empty window, and one with nothing but a focused field whose cursor blinks, as the
    // set-up's first field does.
    const bool field = std::strcmp(what, "field") == 0;
    if (field || std::strcmp(what, "empty") == 0) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(field ? "import QtQuick\nimport QtQuick.Controls\n"
                                  "Window { width: 390; height: 844; visible: true\n"
                                  "  TextField { focus: true; width: 300 } }"
                                : "import QtQuick\n"
                                  "Window { width: 390; height: 844; visible: true }",
                          QUrl());
        std::unique_ptr<QObject> window(component.create());
        if (!window) return 1;
        MeasureIdle(field ? "a window with a focused field" : "empty window",
                    qobject_cast<QQuickWindow*>(window.get()), kSeconds);
        return 0;
    }
    Table t;
    if (t.window == nullptr || !t.Click("playButtonPressed") || !t.Click("ClassicPlayButton")) {
        return 1;
    }
    const bool timer = std::strcmp(what, "still") != 0;
    if (timer) t.host.frames.SetManual(false);
    MeasureIdle(timer ? "classic set-up" : "classic set-up, no frame timer", t.window, kSeconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    if (argc >= 2 && std::strcmp(argv[1], "--idle") == 0) {
        return Idle(argc >= 3 ? argv[2] : "setup");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
