#pragma once

#include <vector>

namespace mafia::content {

// One part of the guide a first-time group reads before its first game.
struct GuideSection {
    const char* heading;
    const char* body;
};

// How a game goes and the three modes; the roles follow from the role table.
std::vector<GuideSection> HowToPlay();
// The heading of the roles' part of the guide.
inline constexpr const char* kRolesHeading = "The roles";

}  // namespace mafia::content
