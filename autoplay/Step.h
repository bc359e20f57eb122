#pragma once

#include <functional>
#include <string>

namespace mafia {
class App;
}

namespace mafia::autoplay {

// One input the random player gave, as the driver's language would say it.
struct Step {
    // Pause: the app's own pause of the game on show, as when the phone takes the app away.
    enum class Kind { Click, Type, Toggle, Pick, Slide, Pause, Wait };
    Kind kind = Kind::Wait;
    // The object's name, for a click, a text, a toggle or a slider.
    std::string name;
    std::string text;
    bool on = false;
    int index = 0;
    float value = 0;
    // A wait: how long, in frames of how long each (the last one shorter), and how many; in
    // the game's own ticks, which its journal counts, when `ticks`.
    double seconds = 0;
    float frameLength = 0;
    long frames = 0;
    bool ticks = false;
    // The control is on show but cannot be used now (a Public switch whose role is off): the
    // app must refuse the input.
    bool expectRefusal = false;
    // Why the app refused the input, if it did.
    std::string refusal;

    // "click popUpClose", "type playerNamesList[0].playerName A\x1bB", "wait 2 (frames of 0.5)".
    std::string Describe() const;

    // Steps for a caller that gives the input itself and tells the checks what it gave.
    static Step Click(const std::string& n) { return Of(Kind::Click, n); }
    static Step Type(const std::string& n, const std::string& t) { return Of(Kind::Type, n, t); }
    static Step Toggle(const std::string& n, bool on) { return Of(Kind::Toggle, n, {}, on); }
    static Step Pick(int i) { return Of(Kind::Pick, {}, {}, {}, i); }
    static Step Slide(const std::string& n, float v) { return Of(Kind::Slide, n, {}, {}, {}, v); }
    // `seconds` of game time in `frames` frames (no more than ran: the checks ask only whether
    // the game has had the time to show its first panel).
    static Step Wait(double seconds, long frames);
    // `seconds` of game time in the game's own ticks, as many as it holds whole.
    static Step Ticks(double seconds);

private:
    static Step Of(Kind kind, std::string name, std::string text = {}, bool on = false,
                   int index = 0, float value = 0);
};

// Gives `step` to `app` through the calls the driver's commands make and notes in it what the
// app refused and, for a wait, the frames it ran; `afterEach` after the input, or after each
// frame of a wait.
void Give(App& app, Step& step, const std::function<void()>& afterEach = {});

}  // namespace mafia::autoplay
