#pragma once

#include <string>
#include <vector>

namespace mafia::content {

// One part of the guide a first-time group reads before its first game.
struct GuideSection {
    const char* heading;
    std::string body;
};

// How a game goes, ending on the modes, whose lines (`modes`) follow from the mode table, as the
// roles after them follow from the role table.
std::vector<GuideSection> HowToPlay(const std::string& modes);
// The heading of the roles' part of the guide.
inline constexpr const char* kRolesHeading = "The roles";

}  // namespace mafia::content
