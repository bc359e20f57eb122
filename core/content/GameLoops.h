#pragma once

#include <vector>

#include "content/RoundScripts.h"

namespace mafia::content {

// Each mode's cycle of round states. Every state that produces deaths (a night, the vote,
// the trial) is followed directly by a death report, which runs the win check.
std::vector<RoundScripts> ClassicLoop();
std::vector<RoundScripts> ModernLoop();
std::vector<RoundScripts> RandomizerLoop();
// The states before and after a loop: entry 0 for a game of secret roles alone, entry 1 for
// one that also deals public jobs.
std::vector<RoundScripts> StartScreens();
std::vector<RoundScripts> EndScreens();

}  // namespace mafia::content
