#pragma once

#include "platform/SceneObject.h"
#include "screens/App.h"

namespace mafia {

// Presses away the cover a resumed game's secret screen opens behind, as the player whose screen
// it is would, once the cover shows (it waits behind the pause). False when none shows.
inline bool PressTheCoverAway(App& app) {
    const SceneObject* cover = app.scene().Find("coverButton");
    return cover != nullptr && cover->IsShown() && app.Click("coverButton").ok();
}

}  // namespace mafia
