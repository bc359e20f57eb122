/*
 * Builds a seeded random player and lets it act on the app until the win state or the step limit.
 */
#include "support/RandomGame.h"

#include "flow/GameManager.h"
#include "screens/App.h"

namespace mafia {
namespace {

bool Won(App& app) {
    return app.onMainScreen() &&
           app.main().gameManager.currentState == RoundScripts::WinScreenState;
}

}  // namespace

autoplay::RandomPlayer TestPlayer(autoplay::Mode mode, uint32_t seed) {
    autoplay::RandomPlayer player({.inTicks = true, .straight = true});
    player.BeginGame(seed, mode, /*stayInMode=*/true);
    return player;
}

bool PlayUntilWon(autoplay::RandomPlayer& player, App& app, int steps) {
    autoplay::Step step;
    // The win is tested before each step, so a game already won gets no further input.
    for (int i = 0; i < steps && !Won(app); ++i) player.Play(app, step);
    return Won(app);
}

}  // namespace mafia
