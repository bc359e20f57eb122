#include "autoplay/SetUpNames.h"

#include <array>

#include "model/RoleTable.h"

namespace mafia::autoplay {

const std::vector<RoleSwitch>& RoleSwitches() {
    static const std::vector<RoleSwitch> kSwitches = [] {
        std::vector<RoleSwitch> switches;
        for (const RoleInfo& row : Roles()) {
            if (row.toggleStem == nullptr) continue;
            switches.push_back({row.toggleStem, row.role, row.side == Side::Mafia,
                                row.canBePublic ? row.name : ""});
        }
        return switches;
    }();
    return kSwitches;
}

const std::vector<const char*>& NumberFields(content::GameMode mode) {
    static const std::array<std::vector<const char*>, 3> kFields = [] {
        std::array<std::vector<const char*>, 3> fields;
        for (const content::GameMode m : content::kGameModes) {
            const content::ModeNames& names = content::NamesOf(m);
            for (const char* field : {names.players, names.mafia, names.day, names.townHall}) {
                if (field != nullptr) fields[static_cast<std::size_t>(m)].push_back(field);
            }
        }
        return fields;
    }();
    return kFields[static_cast<std::size_t>(mode)];
}

}  // namespace mafia::autoplay
