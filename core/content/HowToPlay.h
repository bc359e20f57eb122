#pragma once

#include <string>
#include <vector>

namespace mafia::content {

// One part of the guide a first-time group reads before its first game.
struct GuideSection {
    std::string heading;
    std::string body;
};

// How a game goes, ending on the modes, one line each (`modes`, from the mode table), as the
// roles after them follow from the role table.
std::vector<GuideSection> HowToPlay(const std::vector<std::string>& modes);
// The heading of the roles' part of the guide.
inline constexpr const char* kRolesHeading = "The roles";

}  // namespace mafia::content
