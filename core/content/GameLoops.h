#pragma once

#include <vector>

#include "content/RoundScripts.h"

namespace mafia::content {

// Each mode's cycle of round states. Every state that produces deaths (a night, the vote,
// the trial) is followed directly by a death report, which runs the win check.
std::vector<RoundScripts> ClassicLoop();
std::vector<RoundScripts> ModernLoop();
std::vector<RoundScripts> RandomizerLoop();
// Entry 0 belongs to classic games, entry 1 to modern and randomizer games.
std::vector<RoundScripts> StartScreens();
std::vector<RoundScripts> EndScreens();

}  // namespace mafia::content
