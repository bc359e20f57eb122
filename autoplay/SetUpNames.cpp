#include "autoplay/SetUpNames.h"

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

std::vector<const char*> NumberFields(content::GameMode mode) {
    const content::ModeNames& names = content::NamesOf(mode);
    std::vector<const char*> fields;
    for (const char* field : {names.players, names.mafia, names.day, names.townHall}) {
        if (field != nullptr) fields.push_back(field);
    }
    return fields;
}

}  // namespace mafia::autoplay
