#pragma once

#include <optional>
#include <string>

#include "model/RoleTable.h"
#include "platform/Widgets.h"
#include "presentation/GamePanels.h"

namespace mafia {

// LEAD ROLE REST as one text, the role's words and its side also as data.
PanelText RevealedRole(const std::string& lead, const std::string& role, Side side,
                       const std::string& rest);
// Writes the reveal whole into `label`.
void ShowRevealedRole(Label& label, const std::string& lead, const std::string& role, Side side,
                      const std::string& rest);

// The reveal a label shows, split round the role's words.
struct RevealedRoleParts {
    std::string lead;
    std::string role;
    std::string rest;
    std::string side;
};
// Nothing while the label reveals no role.
std::optional<RevealedRoleParts> RevealedRoleOn(const Label& label);

}  // namespace mafia
