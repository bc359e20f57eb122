// The role and faction texts of GameData, read from the role table.
#include "model/GameData.h"
#include "model/RoleTable.h"

namespace mafia {
namespace {

// Turns a player or a role into the words shown for it, by finding the row and copying one text
// out. The player number must be a valid index into `players`, so -1 is not allowed. A role
// without a row, such as `ALLMAFIA`, gives an empty text and no faction.
const RoleInfo* RowOf(const GameData& d, int32_t playerNumb) {
    return FindRole(d.players[static_cast<std::size_t>(playerNumb)].role);
}

}  // namespace

std::string GameData::RoleName(int32_t playerNumb) const {
    const RoleInfo* row = RowOf(*this, playerNumb);
    return row != nullptr ? row->name : "";
}

std::string GameData::Desc(int32_t playerNumb) const {
    const RoleInfo* row = RowOf(*this, playerNumb);
    return row != nullptr ? row->description : "";
}

std::string GameData::DetectiveRoleName(int32_t playerNumb, int32_t fr) const {
    // Tested before the row is read, so a framed Civilian reads as Mafia; -1 as `fr` means nobody
    // is framed.
    if (playerNumb == fr) return "Member of the Mafia";
    const RoleInfo* row = RowOf(*this, playerNumb);
    return row != nullptr ? row->investigation : "";
}

Faction GameData::rolesFaction(Role rf) {
    const RoleInfo* row = FindRole(rf);
    return row != nullptr ? row->faction : Faction::None;
}

std::string GameData::FactionName(Faction fac) {
    switch (fac) {
        case Faction::Civilian:
            return "civilian";
        case Faction::Mafia:
            return "mafia member";
        case Faction::None:
            return "independent";
    }
    return "None";
}

std::string GameData::RolesFactionName(Role rl) {
    return FactionName(rolesFaction(rl));
}

}  // namespace mafia
