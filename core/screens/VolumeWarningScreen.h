#pragma once

#include "platform/FrameLoop.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "presentation/VolumeWarnerScript.h"

namespace mafia {

class ScreenLoader;

// The app's first screen: the warning to turn the sound up; dismissing it loads the main
// screen behind a loading indicator.
class VolumeWarningScreen {
public:
    explicit VolumeWarningScreen(ScreenLoader& screens);

    VolumeWarningScreen(const VolumeWarningScreen&) = delete;
    VolumeWarningScreen& operator=(const VolumeWarningScreen&) = delete;

    Scene scene{"VolumeWarningScreen"};
    FrameLoop frameLoop;
    Panel& volumeWarning;
    Panel& loading;
    VolumeWarnerScript warner;

    void Tick(float deltaTime);
    void Flush();
};

}  // namespace mafia
