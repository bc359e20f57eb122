#pragma once

#include <memory>
#include <string>

#include "platform/Services.h"
#include "platform/Status.h"
#include "screens/AppServices.h"
#include "screens/MainScreen.h"
#include "screens/VolumeWarningScreen.h"
#include "setup/AppManager.h"

namespace mafia {

// One run of the app: the services, the screen on show, and time and input fed to it.
// Screen loads asked for while a frame or an input is being handled take place once it is
// over, so no object is freed under the handler that asked.
class App : public ScreenLoader {
public:
    // The phone opens on the volume warning; the driver and most tests go straight to the
    // main screen. A screen's first frame runs as it is loaded.
    explicit App(AppServices services, int firstScreen = kMainScreen);

    AppServices services;
    // Outlives every screen load.
    AppManager appManager;
    // A phone's usual rate until the volume warning asks for 60.
    int targetFrameRate = 30;

    int screenIndex() const { return main_ ? kMainScreen : kVolumeWarningScreen; }
    // The main screen; only while it is the one on show.
    MainScreen& main() { return *main_; }
    bool onMainScreen() const { return main_ != nullptr; }
    Scene& scene() { return current().scene; }

    // One frame of `deltaTime` seconds.
    void Frame(float deltaTime);
    // Advances `seconds` in frames of 1/60 s; a last, shorter frame makes up the rest.
    void Advance(double seconds);

    // Input by object name, as a person gives it; a refusal changes nothing.
    Status Click(const std::string& name);
    Status Type(const std::string& name, const std::string& text);
    Status SetToggle(const std::string& name, bool on);
    Status Slide(const std::string& name, float value);
    // Switches on entry `index` of the shown player choice list.
    Status Pick(int index);

    void LoadScreen(int index) override;
    void ReloadCurrentScreen() override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

private:
    template <class Send>
    Status SendTo(const std::string& name, Send send);
    Status Finish(Status status);
    void AfterEvent();
    void Load(int index);
    Screen& current() { return main_ ? static_cast<Screen&>(*main_) : *warning_; }

    std::unique_ptr<VolumeWarningScreen> warning_;
    std::unique_ptr<MainScreen> main_;
    // The screen a load asked for, made once the handler that asked has returned; -1 for none.
    int pendingLoad_ = -1;
};

}  // namespace mafia
