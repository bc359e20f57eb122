#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"

namespace mafia::content {

// The pieces a portrait is put together from. Pictures are asset ids ("eyes/3") that the
// front end resolves to its drawings; the hair tables are paired entry by entry.
struct LookTables {
    std::vector<std::string> eyes;
    std::vector<std::string> noses;
    std::vector<std::string> mouths;
    std::vector<std::string> brows;
    std::vector<std::string> hairFront;
    std::vector<std::string> hairBack;
    std::vector<Color> skinColors;
    std::vector<Color> hairColors;
    std::vector<Color> bodyColors;
    std::vector<Color> backgroundColors;
};

LookTables DefaultLooks();

}  // namespace mafia::content
