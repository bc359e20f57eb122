#pragma once

#include "platform/Widgets.h"
#include "presentation/VolumeWarnerScript.h"
#include "screens/Screen.h"

namespace mafia {

class ScreenLoader;

// The app's first screen: the warning to turn the sound up; dismissing it loads the main
// screen behind a loading indicator.
class VolumeWarningScreen : public Screen {
public:
    explicit VolumeWarningScreen(ScreenLoader& screens);

    Panel& volumeWarning;
    Panel& loading;
    VolumeWarnerScript warner;
};

}  // namespace mafia
