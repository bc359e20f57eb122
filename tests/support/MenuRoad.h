#pragma once

#include <stdexcept>
#include <string>

#include "content/GameModes.h"
#include "screens/App.h"
#include "setup/ModeTable.h"

namespace mafia {

// From the main menu to the set-up of `mode`, as a host would go: Play, then the mode.
inline void OpenSetUp(App& app, content::GameMode mode) {
    const ModeInfo& names = ModeOf(mode);
    if (!app.Click("playButtonPressed").ok() || !app.Click(names.playButton).ok()) {
        throw std::logic_error(std::string("the ") + names.word +
                               " set-up cannot be reached from here");
    }
}

inline void OpenClassicSetUp(App& app) {
    OpenSetUp(app, content::GameMode::Classic);
}
inline void OpenModernSetUp(App& app) {
    OpenSetUp(app, content::GameMode::Modern);
}
inline void OpenRandomizerSetUp(App& app) {
    OpenSetUp(app, content::GameMode::Randomizer);
}

}  // namespace mafia
