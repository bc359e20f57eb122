#pragma once

#include <optional>
#include <string>

#include "platform/Widgets.h"

namespace mafia {

// "Pass the phone to NAME.": the sentence that hands the phone to the next player, made here
// alone, with the name also given as data so that a screen can show it large.
std::string PassThePhoneTo(const std::string& name);

// Writes the hand-over into `label`, the name into its `passTo`.
void ShowHandOver(Label& label, const std::string& name);

// The hand-over a label shows, split round the name.
struct HandOverParts {
    std::string lead;
    std::string name;
    std::string end;
};
// Nothing once the label says anything else: a later plain write leaves `passTo` behind.
std::optional<HandOverParts> HandOverOn(const Label& label);

}  // namespace mafia
