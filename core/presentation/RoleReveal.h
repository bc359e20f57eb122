#pragma once

#include <optional>
#include <string>

#include "model/RoleTable.h"
#include "platform/Widgets.h"

namespace mafia {

// Writes LEAD ROLE REST whole into `label`, the role's words and its side also as data.
void ShowRevealedRole(Label& label, const std::string& lead, const std::string& role, Side side,
                      const std::string& rest);

// The reveal a label shows, split round the role's words.
struct RevealedRoleParts {
    std::string lead;
    std::string role;
    std::string rest;
    std::string side;
};
// Nothing once the label no longer says the role where it was written.
std::optional<RevealedRoleParts> RevealedRoleOn(const Label& label);

}  // namespace mafia
