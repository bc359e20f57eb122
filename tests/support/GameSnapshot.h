#pragma once

#include <string>

namespace mafia {

class App;

// What a replay must give back exactly, as one text: every shown object as the driver dumps
// it, the machine's state and round, and what the screens do not show (each player's role,
// job, look and death, the timers to the last bit).
std::string GameSnapshot(App& app);

// What moves with time that no dump shows, to the last bit: the night's and the trial's
// waits, the backgrounds' fade and the panels shrinking away. A resumed game may have lost up
// to a second of them; a replay, and a game whose ticks ran while it was settled, none.
std::string GameClocks(App& app);

}  // namespace mafia
