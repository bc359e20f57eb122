#pragma once

#include <stdexcept>
#include <string>

#include "content/GameModes.h"
#include "screens/App.h"
#include "setup/ModeTable.h"

namespace mafia {

// From the main menu to the set-up of `mode`, as a host would go: Play, then the mode. Under
// the offer of a game an earlier run left cut off, Play asks first, and the host discards it.
inline void OpenSetUp(App& app, content::GameMode mode) {
    const ModeInfo& names = ModeOf(mode);
    const bool asked = app.Click("playButtonPressed").ok() &&
                       app.scene().Find("discardGameMenu") != nullptr &&
                       app.scene().Find("discardGameMenu")->IsShown();
    if (asked && !app.Click("discardGameConfirm").ok()) {
        throw std::logic_error("the question before a new game could not be answered");
    }
    if (!app.Click(names.playButton).ok()) {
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
