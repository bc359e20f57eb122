#pragma once

#include <functional>

#include "bridge/FrameDriver.h"
#include "bridge/SceneBridge.h"
#include "screens/App.h"

// The core running inside the Qt app: the game, its bridge to QML and the frame driver, which
// sleeps while the game is settled and wakes on every input. The phone opens on the volume
// warning; tests may open straight on the main screen.
class CoreHost {
public:
    explicit CoreHost(mafia::AppServices services, int firstScreen = mafia::App::kMainScreen);

    // Game time passes, and the bridge shows what it changed.
    void Advance(mafia::Ticks ticks);

    // Ends the run when the game asks to quit; a test leaves it empty and reads app.quitAsked.
    std::function<void()> quit;

    mafia::App app;
    SceneBridge bridge;
    FrameDriver frames;
};
