/*
 * Turns one recorded input into a single line of text, reading just the fields that its kind uses;
 * whether the app refused the input is left out of the line.
 */
#include "autoplay/Step.h"

#include "platform/TextFormat.h"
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
        case Kind::Wait:
            return "wait " + FormatFloat(static_cast<float>(seconds)) + " (frames of " +
                   FormatFloat(frameLength) + ")";
    }
    // Reached only when kind holds a value outside the enum, since each enumerator returns above.
    return "?";
}

}  // namespace mafia::autoplay
