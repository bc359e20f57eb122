/*
 * Turns the role table and the mode table into the lists random play looks roles and fields up in.
 * Each list is built on the first call and kept until the program ends, so the references handed
 * out stay valid.
 */
#include "autoplay/SetUpNames.h"

#include <array>

#include "model/RoleTable.h"
#include "setup/ModeTable.h"

namespace mafia::autoplay {

const std::vector<RoleSwitch>& RoleSwitches() {
    static const std::vector<RoleSwitch> kSwitches = [] {
        std::vector<RoleSwitch> switches;
        for (const RoleInfo& row : Roles()) {
            if (row.toggleStem == nullptr) continue;
            // An empty public name marks a role that cannot be public.
            switches.push_back({row.toggleStem, row.role, row.side == Side::Mafia,
                                row.canBePublic ? row.name : ""});
        }
        return switches;
    }();
    return kSwitches;
}

const std::vector<const char*>& NumberFields(content::GameMode mode) {
    static const std::array<std::vector<const char*>, content::kGameModes.size()> kFields = [] {
        std::array<std::vector<const char*>, content::kGameModes.size()> fields;
        for (const ModeInfo& row : Modes()) {
            for (const FieldInfo& field : row.fields) {
                // The mode's value is the index, here and in the lookup below.
                fields[static_cast<std::size_t>(row.mode)].push_back(field.name);
            }
        }
        return fields;
    }();
    return kFields[static_cast<std::size_t>(mode)];
}

}  // namespace mafia::autoplay
