#pragma once

#include <string>

namespace mafia {

class App;

// What a replay must give back exactly, as one text: every shown object as the driver dumps
// it, the machine's state and round, and what the screens do not show (each player's role,
// job, look and death, the timers to the last bit).
std::string GameSnapshot(App& app);

}  // namespace mafia
