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

namespace {

// The input `step` gives, through the call the driver's command makes; a wait is no input.
Status Send(App& app, Step& step) {
    using Kind = Step::Kind;
    if (step.kind == Kind::Click) return app.Click(step.name);
    if (step.kind == Kind::Type) return app.Type(step.name, step.text);
    if (step.kind == Kind::Pick) return app.Pick(step.index);
    if (step.kind == Kind::Slide) return app.Slide(step.name, step.value);
    if (step.kind == Kind::Pause) return app.Pause();
    const auto* toggle = dynamic_cast<const Toggle*>(app.scene().Find(step.name));
    step.expectRefusal = toggle != nullptr && !toggle->interactable;
    return app.SetToggle(step.name, step.on);
}

}  // namespace

void Give(App& app, Step& step, const std::function<void()>& afterEach) {
    const auto after = [&afterEach] {
        if (afterEach) afterEach();
    };
    if (step.kind != Step::Kind::Wait) {
        const Status status = Send(app, step);
        step.refusal = status.ok() ? std::string() : status.message();
        after();
        return;
    }
    step.refusal.clear();
    if (step.ticks) {
        step.frames = static_cast<long>(TicksIn(step.seconds));
        // Checked after each tick that can change anything: the ticks passed over would show
        // the checks what they saw before.
        app.Run(step.frames, after);
        return;
    }
    // A phone's frames, each the whole ticks its time holds, what is left carried to the next
    // as a front end does; a long one is a stalled phone catching up at once.
    const auto whole = static_cast<long>(std::floor(step.seconds / step.frameLength + 1e-9));
    const double rest = step.seconds - static_cast<double>(whole) * step.frameLength;
    step.frames = whole + (rest > 1e-6 ? 1 : 0);
    // Frames whose ticks change nothing go to the app together with the frame after them, and
    // the checks look once: after each of them they would have seen what they saw before.
    // The wait's own carry, in ticks: a frame's whole ticks go, the rest waits for the next.
    const double frameTicks = static_cast<double>(step.frameLength) * kTicksPerSecond;
    double carried = 0.0;
    Ticks due = 0;
    Ticks quiet = 0;
    for (long i = 0; i < step.frames; ++i) {
        carried += i < whole ? frameTicks : rest * kTicksPerSecond;
        // A hair under a whole tick counts as one, as App::Advance counts it.
        const auto ticks = static_cast<Ticks>(carried + 1e-9);
        carried -= static_cast<double>(ticks);
        if (due == 0) quiet = app.NextChange() - 1;
        due += ticks;
        if (due <= quiet && i + 1 < step.frames) continue;
        app.Run(due);
        due = 0;
        after();
    }
}

Step Step::Of(Kind kind, std::string name, std::string text, bool on, int index, float value) {
    Step step;
    step.kind = kind;
    step.name = std::move(name);
    step.text = std::move(text);
    step.on = on;
    step.index = index;
    step.value = value;
    return step;
}

Step Step::Wait(double seconds, long frames) {
    Step step = Of(Kind::Wait, {});
    step.seconds = seconds;
    step.frames = frames;
    step.frameLength =
        frames > 0 ? static_cast<float>(seconds / static_cast<double>(frames)) : 0.0f;
    return step;
}

Step Step::Ticks(double seconds) {
    Step step = Of(Kind::Wait, {});
    step.seconds = seconds;
    step.frameLength = static_cast<float>(App::kTick);
    step.ticks = true;
    return step;
}

}  // namespace mafia::autoplay
