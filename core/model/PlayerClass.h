#pragma once

#include <cstdint>
#include <string>

#include "model/Role.h"

namespace mafia {

// One player's record. The nine look fields index the look tables of `GameData`.
class PlayerClass {
public:
    // The job comes last among the parameters, although it is the fifth field.
    PlayerClass(std::string iname, Role irole, bool ialive, bool ilove, int32_t e, int32_t n,
                int32_t m, int32_t b, int32_t h, int32_t sc, int32_t hc, int32_t cc, int32_t bc,
                std::string jb)
        : name(std::move(iname)),
          role(irole),
          alive(ialive),
          love(ilove),
          job(std::move(jb)),
          eyes(e),
          nose(n),
          mouth(m),
          brows(b),
          hair(h),
          skinColor(sc),
          hairColor(hc),
          bodyColor(cc),
          backgroundColor(bc) {}

    std::string name;
    Role role;
    bool alive;
    bool love;
    std::string job;
    int32_t eyes;
    int32_t nose;
    int32_t mouth;
    int32_t brows;
    int32_t hair;
    int32_t skinColor;
    int32_t hairColor;
    int32_t bodyColor;
    int32_t backgroundColor;
};

}  // namespace mafia
