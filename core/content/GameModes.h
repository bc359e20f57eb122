#pragma once

#include <array>

namespace mafia::content {

// The ways a game is played, in the mode chooser's order. Everything else a mode is, from its
// chooser button to its deal and its loop, is its row of the mode table (setup/ModeTable.cpp).
enum class GameMode { Classic, Modern, Randomizer };
inline constexpr std::array<GameMode, 3> kGameModes = {GameMode::Classic, GameMode::Modern,
                                                       GameMode::Randomizer};

}  // namespace mafia::content
