#pragma once

#include <string>

#include "platform/Widgets.h"
#include "presentation/GamePanels.h"

namespace mafia {

// "Pass the phone to NAME.": the sentence that hands the phone to the next player, made here
// alone, with its parts also given as data so that a screen can show the name large.
std::string PassThePhoneTo(const std::string& name);
PanelText HandOverTo(const std::string& name);

// Writes the hand-over into `label`, its parts into the label's `passLead`, `passTo` and
// `passEnd`.
void ShowHandOver(Label& label, const std::string& name);

}  // namespace mafia
