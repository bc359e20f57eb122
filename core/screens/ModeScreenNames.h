#pragma once

#include <string>
#include <vector>

namespace mafia {

struct ModeInfo;

// One side's role switches on a set-up: the heading over them, the list that holds them, and
// the side as the front end's colours name it ("town", "mafia", "independent").
struct RoleGroupNames {
    std::string heading;
    std::string list;
    std::string side;
};

// The names of the objects a front end shows for one mode, spelt once from the mode's row for
// the layout that makes them and the screens that show them: the chooser's button and line,
// the set-up's menu, title, number fields in order, its role switches by side (town, mafia,
// independent; none for a mode without) or its frequency choice (empty names for a mode
// without), and its foot: the heading and switch of the dead's secret, Next and Back.
struct ModeScreenNames {
    std::string chooserButton;
    std::string chooserText;
    std::string menu;
    std::string title;
    std::vector<std::string> fields;
    std::vector<RoleGroupNames> roleGroups;
    std::string frequencyHeading;
    std::string frequencies;
    std::string deathHeading;
    std::string secretRoles;
    std::string next;
    std::string back;
};

ModeScreenNames ScreenNamesOf(const ModeInfo& mode);
// Every mode's, in the mode chooser's order.
std::vector<ModeScreenNames> ModeScreens();

}  // namespace mafia
