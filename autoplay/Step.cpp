#include "autoplay/Step.h"

#include <cmath>

#include "platform/TextFormat.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "screens/SceneDump.h"

namespace mafia::autoplay {

std::string Step::Describe() const {
    switch (kind) {
        case Kind::Click:
            return "click " + name;
        case Kind::Type:
            return "type " + name + " " + EscapedForDump(text);
        case Kind::Toggle:
            return "toggle " + name + (on ? " on" : " off");
        case Kind::Pick:
            return "pick " + std::to_string(index);
        case Kind::Slide:
            return "slide " + name + " " + FormatFloat(value);
        case Kind::Pause:
            return "pause (the app's own)";
        case Kind::Wait:
            return "wait " + FormatFloat(static_cast<float>(seconds)) +
                   (ticks ? std::string(" (ticks)")
                          : " (frames of " + FormatFloat(frameLength) + ")");
    }
    return "?";
}

void Give(App& app, Step& step, const std::function<void()>& afterEach) {
    const auto after = [&afterEach] {
        if (afterEach) afterEach();
    };
    Status status = Status::Ok();
    switch (step.kind) {
        case Step::Kind::Click:
            status = app.Click(step.name);
            break;
        case Step::Kind::Type:
            status = app.Type(step.name, step.text);
            break;
        case Step::Kind::Toggle: {
            const auto* toggle = dynamic_cast<const Toggle*>(app.scene().Find(step.name));
            step.expectRefusal = toggle != nullptr && !toggle->interactable;
            status = app.SetToggle(step.name, step.on);
            break;
        }
        case Step::Kind::Pick:
            status = app.Pick(step.index);
            break;
        case Step::Kind::Slide:
            status = app.Slide(step.name, step.value);
            break;
        case Step::Kind::Pause:
            status = app.Pause();
            break;
        case Step::Kind::Wait: {
            if (step.ticks) {
                step.frames = static_cast<long>(std::floor(step.seconds / App::kTick + 1e-9));
                for (long i = 0; i < step.frames; ++i) {
                    app.Tick();
                    after();
                }
                break;
            }
            const auto whole =
                static_cast<long>(std::floor(step.seconds / step.frameLength + 1e-9));
            for (long i = 0; i < whole; ++i) {
                app.Frame(step.frameLength);
                after();
            }
            const double rest = step.seconds - static_cast<double>(whole) * step.frameLength;
            step.frames = whole;
            if (rest > 1e-6) {
                app.Frame(static_cast<float>(rest));
                ++step.frames;
                after();
            }
            break;
        }
    }
    if (step.kind != Step::Kind::Wait) after();
    step.refusal = status.ok() ? std::string() : status.message();
}

Step ClickStep(std::string name) {
    Step step;
    step.kind = Step::Kind::Click;
    step.name = std::move(name);
    return step;
}

Step TypeStep(std::string name, std::string text) {
    Step step;
    step.kind = Step::Kind::Type;
    step.name = std::move(name);
    step.text = std::move(text);
    return step;
}

Step ToggleStep(std::string name, bool on) {
    Step step;
    step.kind = Step::Kind::Toggle;
    step.name = std::move(name);
    step.on = on;
    return step;
}

Step PickStep(int index) {
    Step step;
    step.kind = Step::Kind::Pick;
    step.index = index;
    return step;
}

Step SlideStep(std::string name, float value) {
    Step step;
    step.kind = Step::Kind::Slide;
    step.name = std::move(name);
    step.value = value;
    return step;
}

Step TicksStep(double seconds) {
    Step step;
    step.kind = Step::Kind::Wait;
    step.seconds = seconds;
    step.frameLength = static_cast<float>(App::kTick);
    step.ticks = true;
    return step;
}

Step WaitStep(double seconds, long frames) {
    Step step;
    step.kind = Step::Kind::Wait;
    step.seconds = seconds;
    step.frames = frames;
    step.frameLength =
        frames > 0 ? static_cast<float>(seconds / static_cast<double>(frames)) : 0.0f;
    return step;
}

}  // namespace mafia::autoplay
