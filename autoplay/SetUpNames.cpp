/*
 * Holds the scene names of the set-up menus in one place, so that the random player's plans and
 * the checks of their outcome speak of the same controls. The role switches are derived from the
 * role table, toggle names are built from a switch's stem and the mode, and each mode's fields and
 * buttons come from a fixed record.
 */
#include "autoplay/SetUpNames.h"

#include "model/RoleTable.h"

namespace mafia::autoplay {

// Built on the first call and kept, in the role table's order. MakePlan matches its on/off flags
// to this list by index.
const std::vector<RoleSwitch>& RoleSwitches() {
    static const std::vector<RoleSwitch> kSwitches = [] {
        std::vector<RoleSwitch> switches;
        for (const RoleInfo& row : Roles()) {
            if (row.toggleStem == nullptr) continue;
            // An empty public name marks a role without a Public switch.
            switches.push_back({row.toggleStem, row.role, row.side == Side::Mafia,
                                row.canBePublic ? row.name : ""});
        }
        return switches;
    }();
    return kSwitches;
}

// A stem "abc" gives "abcToggle", or "modernAbcToggle" and "modernAbcPublicToggle" in Modern. The
// capital is made by ASCII arithmetic, so a Modern stem must be non-empty and start with a
// lowercase letter.
std::string ToggleName(Mode mode, std::string_view stem, bool publicSwitch) {
    std::string name(stem);
    if (mode == Mode::Modern) {
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
        name = "modern" + name;
    }
    return name + (publicSwitch ? "PublicToggle" : "Toggle");
}

// Field order matters: MakePlan pairs its texts with these names by position. A null pads the
// menus with three fields.
const SetUpMenu& SetUpMenuOf(Mode mode) {
    static const SetUpMenu kClassic{
        {"playerNumberInput", "mafiaNumberInput", "timeNumberInput", nullptr},
        3,
        "StartGameClassicButton",
        "ClassicGameSetupMenuBack",
        "classicShowOnlyFactionInput"};
    static const SetUpMenu kModern{{"modernPlayerNumberInput", "modernMafiaNumberInput",
                                    "modernDayTimeInput", "modernTownHallInput"},
                                   4,
                                   "StartGameModernButton",
                                   "ModernGameSetupMenuBack",
                                   "modernShowOnlyFactionInput"};
    static const SetUpMenu kRandomizer{{"randomizerPlayerNumberInput", "randomizerDayTimeInput",
                                        "randomizerTownHallInput", nullptr},
                                       3,
                                       "StartGameRandomizerButton",
                                       "RandomizerGameSetupMenuBack",
                                       "randomizerShowOnlyFactionInput"};
    switch (mode) {
        case Mode::Modern:
            return kModern;
        case Mode::Randomizer:
            return kRandomizer;
        default:
            return kClassic;
    }
}

}  // namespace mafia::autoplay
