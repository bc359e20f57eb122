#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Observation.h"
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

// The name a mode's set-up gives the toggle of `stem`, or of its Public switch.
std::string ToggleName(Mode mode, std::string_view stem, bool publicSwitch = false);

// The set-up's number fields in the order they are laid out, its Next button and the toggle
// that keeps the roles of the dead secret.
struct SetUpMenu {
    std::array<const char*, 4> fields;
    std::size_t fieldCount;
    const char* next;
    const char* back;
    const char* secretRoles;
};
const SetUpMenu& SetUpMenuOf(Mode mode);

}  // namespace mafia::autoplay
