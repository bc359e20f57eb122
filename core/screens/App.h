#pragma once

#include <memory>
#include <string>

#include "platform/Services.h"
#include "platform/Status.h"
#include "screens/AppServices.h"
#include "screens/MainScreen.h"

namespace mafia {

// One run of the app: the services, the screen on show, and time and input fed to it.
// Screen loads asked for while a frame or an input is being handled take place once it is
// over, so no object is freed under the handler that asked.
class App : public ScreenLoader {
public:
    explicit App(AppServices services);

    AppServices services;
    int targetFrameRate = 60;

    MainScreen& main() { return *main_; }
    Scene& scene() { return main_->scene; }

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

    std::unique_ptr<MainScreen> main_;
    bool reloadPending_ = false;
};

}  // namespace mafia
