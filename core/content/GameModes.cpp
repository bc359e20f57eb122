/*
 * Builds the name of a role's toggle from the mode's prefix, the role's stem and a public or plain
 * ending.
 */
#include "content/GameModes.h"

namespace mafia::content {

std::string RoleToggleName(GameMode mode, std::string_view stem, bool publicSwitch) {
    const char* start = NamesOf(mode).roleToggles;
    // A mode without a prefix may hold null, which a string_view must not be built from.
    const std::string_view prefix = start != nullptr ? start : "";
    std::string name(prefix);
    name += stem;
    // Inside a longer name the stem is capitalised: modernDoctorToggle.
    if (!prefix.empty() && name.size() > prefix.size() && name[prefix.size()] >= 'a' &&
        name[prefix.size()] <= 'z') {
        name[prefix.size()] = static_cast<char>(name[prefix.size()] - 'a' + 'A');
    }
    return name + (publicSwitch ? "PublicToggle" : "Toggle");
}

}  // namespace mafia::content
