#pragma once

#include <cstdint>

#include "autoplay/RandomPlayer.h"

namespace mafia {

class App;

// Random play's player as the tests play whole games with it: straight for a game of `mode`
// and through it, its time in the game's own ticks so that its journal replays it, its draws
// from `seed`; the same seed over the same app gives the same game.
autoplay::RandomPlayer TestPlayer(autoplay::Mode mode, uint32_t seed);

// Plays until a side has won (the machine stands on the end screen's state) or `steps` have
// been played; true when a side has won.
bool PlayUntilWon(autoplay::RandomPlayer& player, App& app, int steps);

}  // namespace mafia
