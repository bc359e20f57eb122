#pragma once

#include <string>

namespace mafia::autoplay {

// One input the random player gave, as the driver's language would say it.
struct Step {
    enum class Kind { Click, Type, Toggle, Pick, Slide, Wait };
    Kind kind = Kind::Wait;
    // The object's name, for a click, a text, a toggle or a slider.
    std::string name;
    std::string text;
    bool on = false;
    int index = 0;
    float value = 0;
    // A wait: how long, in frames of how long each (the last one shorter), and how many.
    double seconds = 0;
    float frameLength = 0;
    long frames = 0;
    // The control is on show but cannot be used now (a Public switch whose role is off): the
    // app must refuse the input.
    bool expectRefusal = false;
    // Why the app refused the input, if it did.
    std::string refusal;

    // "click popUpClose", "type playerNamesList[0].playerName A\x1bB", "wait 2 (frames of 0.5)".
    std::string Describe() const;
};

}  // namespace mafia::autoplay
