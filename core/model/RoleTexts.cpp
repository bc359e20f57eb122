// The role and faction texts of GameData.
#include <array>

#include "model/GameData.h"

namespace mafia {
namespace {

struct RoleEntry {
    Faction faction;
    const char* name;
    const char* investigation;
    const char* description;
};

// Indexed by the role's value, 0 to 14.
const std::array<RoleEntry, 15> kRoles = {{
    {Faction::Civilian, "Civilian", "Civilian",
     "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: none."},
    {Faction::Mafia, "Member of the Mafia", "Member of the Mafia",
     "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: Can murder people during the "
     "night."},
    {Faction::Civilian, "Doctor", "Civilian",
     "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: Can save one person "
     "during the night. Cannot be the person you saved last round."},
    {Faction::Civilian, "Detective", "Civilian",
     "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: can look at peoples "
     "roles during the night."},
    {Faction::None, "", "", ""},
    {Faction::Mafia, "Godfather", "Civilian",
     "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: Can murder people during the "
     "night. If investigate, you will appear to be a civilian."},
    {Faction::None, "Jester", "Independent",
     "Faction: Independent.\n\nGoal: Get yourself put on trial and found guilty by any means "
     "possible.\n\nAbilities: none."},
    {Faction::Civilian, "Lover", "Independent",
     "Faction: Independent.\n\nGoal: have you and your lover be the last one's alive.\n\n"
     "Abilities: Fall in love with someone. If one of you dies, you both die."},
    {Faction::Civilian, "Sheriff", "Civilian",
     "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: Can shoot someone "
     "during the day, at any time."},
    {Faction::Civilian, "Mayor", "Civilian",
     "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: Votes cast by you will "
     "be worth double. ANNOUNCE YOU ARE THE MAYOR NOW!"},
    {Faction::Civilian, "Lookout", "Civilian",
     "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: During the night you "
     "can watch someone, and will be given a list of people that visited them."},
    {Faction::Civilian, "Vigilante", "Civilian",
     "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: During the night you "
     "can watch someone, and anyone who visits them will get shot. You can only shoot once!"},
    {Faction::Mafia, "Disabler", "Member of the Mafia",
     "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: You will be able to stop "
     "someone from preforming their role in the night. It cannot be the same person two nights "
     "in a row."},
    {Faction::Mafia, "Framer", "Member of the Mafia",
     "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: You can frame someone, so if "
     "they are investigated they will look like a member of the mafia."},
    {Faction::None, "Serial Killer", "Independent",
     "Faction: Independent.\n\nGoal: be the last person alive.\n\nAbilities: Can murder people "
     "during the night."},
}};

// The table entry of a role value, or nothing for values outside 0 to 14.
const RoleEntry* Entry(Role role) {
    const auto v = static_cast<uint32_t>(role);
    return v < kRoles.size() ? &kRoles[v] : nullptr;
}

}  // namespace

std::string GameData::RoleName(int32_t playerNumb) const {
    const RoleEntry* e = Entry(players[static_cast<std::size_t>(playerNumb)].role);
    return e != nullptr ? e->name : "";
}

std::string GameData::Desc(int32_t playerNumb) const {
    const RoleEntry* e = Entry(players[static_cast<std::size_t>(playerNumb)].role);
    return e != nullptr ? e->description : "";
}

std::string GameData::DetectiveRoleName(int32_t playerNumb, int32_t fr) const {
    if (playerNumb == fr) return "Member of the Mafia";
    const RoleEntry* e = Entry(players[static_cast<std::size_t>(playerNumb)].role);
    return e != nullptr ? e->investigation : "";
}

Faction GameData::rolesFaction(Role rf) {
    const RoleEntry* e = Entry(rf);
    return e != nullptr ? e->faction : Faction::None;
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
