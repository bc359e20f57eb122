#pragma once

#include "bridge/FrameDriver.h"
#include "bridge/SceneBridge.h"
#include "screens/App.h"

// The core running inside the Qt app: the game, its bridge to QML and the frame driver.
class CoreHost {
public:
    explicit CoreHost(mafia::AppServices services);

    mafia::App app;
    SceneBridge bridge;
    FrameDriver frames;
};
