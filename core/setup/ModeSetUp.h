#pragma once

#include <vector>

#include "model/Role.h"
#include "platform/Widgets.h"

namespace mafia {

struct ModeInfo;

// A set-up menu's toggle that puts a role in the game, with the one that makes it public
// (null where the role cannot be public or the mode has no Public switches).
struct RoleToggle {
    Role role;
    Toggle* toggle;
    Toggle* publicToggle = nullptr;
};

// What one mode's set-up menu holds, as the layout builds it from the mode's row: its number
// fields in the row's order, its role switches (one per role a switch deals, in the role
// table's order, which is the order of the deal, each with its Public switch where the mode
// has them) or its frequency switches (low to high, at most one on, none may be), and the
// switch that keeps the roles of the dead secret.
struct ModeSetUp {
    // The mode's row, which the menu is built from.
    const ModeInfo* row = nullptr;
    Panel* menu = nullptr;
    std::vector<TextInput*> fields;
    std::vector<RoleToggle> roleToggles;
    std::vector<Toggle*> frequencies;
    ToggleGroup frequency;
    Toggle* secretRoles = nullptr;

    // The chance of a special role the frequency switches give; 0 for none on.
    float SpecialRoleChance() const;
};

}  // namespace mafia
