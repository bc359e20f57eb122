#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

constexpr int kPlayers = 15;

std::string EntryName(int i) {
    return "playerNamesList[" + std::to_string(i) + "].playerName";
}

// A full classic table: fifteen players, three Mafia of whom one is the Godfather, and most
// town roles, so the deal has collisions to redraw. The app opens on the main menu, so the
// set-up is reached as a host reaches it.
bool SetUpClassic(App& app) {
    OpenClassicSetUp(app);
    bool ok = app.Type("playerNumberInput", std::to_string(kPlayers)).ok() &&
              app.Type("mafiaNumberInput", "3").ok() && app.Type("timeNumberInput", "3").ok();
    for (const char* toggle : {"doctorToggle", "detectiveToggle", "sheriffToggle", "mayorToggle",
                               "lookoutToggle", "loverToggle", "jesterToggle", "godfatherToggle"}) {
        ok = ok && app.SetToggle(toggle, true).ok();
    }
    ok = ok && app.Click("StartGameClassicButton").ok();
    for (int i = 0; i < kPlayers; ++i) {
        ok = ok && app.Type(EntryName(i), "Player " + std::to_string(i)).ok();
    }
    ok = ok && app.Click("PlayerNamesDecided").ok();
    // One frame makes the role reveal, the next starts it.
    app.Tick();
    app.Tick();
    return ok && app.main().gameManager.LiveState(RoundScripts::RoleState) != nullptr;
}

// How long a headless reveal takes: set-up, names and every player's role, through the app.
void BM_ClassicSetUpAndReveal15(benchmark::State& state) {
    SeededRandom random(7);
    InMemoryServices services;
    for (auto _ : state) {
        App app{services.For(random)};
        if (!SetUpClassic(app)) {
            state.SkipWithError("the set-up did not reach the role reveal");
            break;
        }
        for (int i = 0; i < kPlayers; ++i) {
            app.Click("roleBottomButton");  // show the role
            app.Click("roleBottomButton");  // pass the phone on
        }
        if (!app.main().gameManager.Finishing()) {
            state.SkipWithError("the reveal did not finish");
            break;
        }
        benchmark::DoNotOptimize(app.main().gameData.players.data());
        services.log.lines.clear();
    }
}
BENCHMARK(BM_ClassicSetUpAndReveal15)->Unit(benchmark::kMicrosecond);

// The choice list the night and the vote are built on: made for fifteen, then read back.
void BM_PlayerChoiceList15(benchmark::State& state) {
    SeededRandom random(7);
    InMemoryServices services;
    App app{services.For(random)};
    if (!SetUpClassic(app)) {
        state.SkipWithError("the set-up did not reach the role reveal");
        return;
    }
    GameManager& manager = app.main().gameManager;
    for (auto _ : state) {
        app.main().uiManager.Show(ChoicePanel{.list = manager.ChoiceEntries(-1, Role::None, true)});
        benchmark::DoNotOptimize(manager.PlayerVotedFor());
        app.main().Flush();  // the read-back ends the entries; this frees them
    }
}
BENCHMARK(BM_PlayerChoiceList15)->Unit(benchmark::kMicrosecond);

// One frame of a game screen waiting for a tap (the first role reveal).
void BM_IdleGameFrame(benchmark::State& state) {
    SeededRandom random(7);
    InMemoryServices services;
    App app{services.For(random)};
    if (!SetUpClassic(app)) {
        state.SkipWithError("the set-up did not reach the role reveal");
        return;
    }
    for (auto _ : state) {
        app.Tick();
        benchmark::ClobberMemory();
    }
    services.log.lines.clear();
}
BENCHMARK(BM_IdleGameFrame);

// A whole random game of each mode, its time in the game's own ticks as the tests play it:
// every tick run (0) or the quiet ones passed over (1).
void BM_RandomGameInTicks(benchmark::State& state) {
    const auto mode = static_cast<autoplay::Mode>(state.range(0));
    uint32_t seed = 0;
    for (auto _ : state) {
        ++seed;
        SeededRandom random(seed);
        InMemoryServices services;
        App app{services.For(random)};
        app.jumps = state.range(1) != 0;
        autoplay::RandomPlayer player = TestPlayer(mode, seed % 20 + 1);
        benchmark::DoNotOptimize(PlayUntilWon(player, app, 4000));
    }
}
BENCHMARK(BM_RandomGameInTicks)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"mode", "jumps"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mafia
