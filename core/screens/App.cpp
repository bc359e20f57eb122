#include "screens/App.h"

#include <cmath>

#include "platform/Input.h"

namespace mafia {

App::App(AppServices appServices, int firstScreen)
    : services(appServices), appManager(services.adverts) {
    Load(firstScreen);
    AfterEvent();
}

void App::Load(int index) {
    // The old screen goes first, so that nothing it started outlives it.
    main_.reset();
    warning_.reset();
    if (index == kVolumeWarningScreen) {
        warning_ = std::make_unique<VolumeWarningScreen>(*this);
    } else {
        main_ = std::make_unique<MainScreen>(services, *this, appManager);
    }
    current().Tick(0.0f);
}

void App::Frame(float deltaTime) {
    current().Tick(deltaTime);
    AfterEvent();
}

void App::Advance(double seconds) {
    constexpr double kFrame = 1.0 / 60.0;
    // Whole frames first; the tolerance keeps 0.5 s at exactly 30 frames despite rounding.
    const auto frames = static_cast<long>(std::floor(seconds / kFrame + 1e-9));
    for (long i = 0; i < frames; ++i) Frame(static_cast<float>(kFrame));
    const double rest = seconds - static_cast<double>(frames) * kFrame;
    if (rest > 1e-9) Frame(static_cast<float>(rest));
}

Status App::Finish(Status status) {
    AfterEvent();
    return status;
}

void App::AfterEvent() {
    current().Flush();
    // A load asked for by the new screen's own first frame waits for the next event.
    const int load = pendingLoad_;
    pendingLoad_ = -1;
    if (load != -1) Load(load);
}

template <class Send>
Status App::SendTo(const std::string& name, Send send) {
    SceneObject* object = scene().Find(name);
    if (object == nullptr) return Status::Error("no object named '" + name + "'");
    return Finish(send(object));
}

Status App::Click(const std::string& name) {
    return SendTo(name, ClickObject);
}

Status App::Type(const std::string& name, const std::string& text) {
    return SendTo(name, [&](SceneObject* o) { return TypeInto(o, text); });
}

Status App::SetToggle(const std::string& name, bool on) {
    return SendTo(name, [&](SceneObject* o) { return SwitchToggle(o, on); });
}

Status App::Slide(const std::string& name, float value) {
    return SendTo(name, [&](SceneObject* o) { return MoveSlider(o, value); });
}

Status App::Pick(int index) {
    if (!main_) return Status::Error("no player choice list is shown");
    ListContainer& list = *main_->uiManager.chooseVoteDropdownContent;
    if (!list.IsShown()) return Status::Error("no player choice list is shown");
    if (index < 0 || static_cast<std::size_t>(index) >= list.children.size()) {
        return Status::Error("the choice list has no entry " + std::to_string(index));
    }
    return Finish(SwitchToggle(list.children[static_cast<std::size_t>(index)].get(), true));
}

void App::LoadScreen(int index) {
    pendingLoad_ = index == kVolumeWarningScreen ? kVolumeWarningScreen : kMainScreen;
}

void App::ReloadCurrentScreen() {
    pendingLoad_ = screenIndex();
}

}  // namespace mafia
