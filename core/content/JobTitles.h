#pragma once

#include <string>
#include <vector>

namespace mafia::content {

// The public jobs dealt at random: ordinary work in a small town.
std::vector<std::string> JobTitles();

}  // namespace mafia::content
