/*
 * Derives the object names of a mode's screens from its row in the mode table. Some are copied
 * from the row as they stand, the rest are built by joining the row's word to fixed endings, so
 * changing that word renames several objects at once.
 */
#include "screens/ModeScreenNames.h"

#include <initializer_list>
#include <utility>

#include "setup/ModeTable.h"

namespace mafia {

ModeScreenNames ScreenNamesOf(const ModeInfo& mode) {
    const std::string word = mode.word;
    ModeScreenNames names;
    names.chooserButton = mode.playButton;
    names.chooserText = word + "ModeText";
    names.menu = mode.menu;
    names.title = mode.title;
    for (const FieldInfo& field : mode.fields) names.fields.emplace_back(field.name);
    // A kind of switch fills only its own names: None leaves both roleGroups and the two frequency
    // names empty.
    switch (mode.switches) {
        case RoleSwitchKind::None:
            break;
        case RoleSwitchKind::Plain:
        case RoleSwitchKind::WithPublic:
            // In the order of `Side`, which the layout files each role's switch by.
            for (const auto& [stem, side] : {std::pair{"Town", "town"}, std::pair{"Mafia", "mafia"},
                                             std::pair{"Independent", "independent"}}) {
                // A word of "Big" gives BigTownHeading and BigTownRoles with side town; Plain and
                // WithPublic modes get the same three groups.
                names.roleGroups.push_back({word + stem + "Heading", word + stem + "Roles", side});
            }
            break;
        case RoleSwitchKind::Frequency:
            names.frequencyHeading = word + "FrequencyHeading";
            names.frequencies = word + "Frequencies";
            break;
    }
    names.deathHeading = word + "DeathHeading";
    names.secretRoles = mode.secretRoles;
    names.next = mode.next;
    names.back = mode.back;
    return names;
}

std::vector<ModeScreenNames> ModeScreens() {
    std::vector<ModeScreenNames> screens;
    for (const ModeInfo& mode : Modes()) screens.push_back(ScreenNamesOf(mode));
    return screens;
}

}  // namespace mafia
