#pragma once

#include <stdexcept>

#include "screens/App.h"

namespace mafia {

// From the main menu to the classic set-up, as a host would go: Play, then Classic.
inline void OpenClassicSetUp(App& app) {
    if (!app.Click("playButtonPressed").ok() || !app.Click("ClassicPlayButton").ok()) {
        throw std::logic_error("the classic set-up cannot be reached from here");
    }
}

// The same for the other two modes.
inline void OpenModernSetUp(App& app) {
    if (!app.Click("playButtonPressed").ok() || !app.Click("ModernPlayButton").ok()) {
        throw std::logic_error("the modern set-up cannot be reached from here");
    }
}

inline void OpenRandomizerSetUp(App& app) {
    if (!app.Click("playButtonPressed").ok() || !app.Click("RandomizerPlayButton").ok()) {
        throw std::logic_error("the randomizer set-up cannot be reached from here");
    }
}

}  // namespace mafia
