#pragma once

#include <string_view>
#include <vector>

#include "content/GameModes.h"
#include "model/Role.h"

namespace mafia::autoplay {

// A set-up toggle that puts a role in the game, by the stem of its name ("doctor" in
// doctorToggle and modernDoctorToggle); whether the role is one of the Mafia's own (counted
// within the Mafia members), and the job its holder shows when a modern set-up makes it public.
struct RoleSwitch {
    std::string_view stem;
    Role role;
    bool mafiaRole;
    std::string_view publicName;
};
// Every role a set-up toggle deals, in the role table's order, read from that table.
const std::vector<RoleSwitch>& RoleSwitches();

// The set-up's number fields in the order they are laid out, from the mode's row.
const std::vector<const char*>& NumberFields(content::GameMode mode);

}  // namespace mafia::autoplay
