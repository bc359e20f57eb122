#pragma once

#include <cstdint>

namespace mafia {

// `None` is the faction of the independent roles.
enum class Faction : int32_t {
    Civilian = 0,
    Mafia = 1,
    None = 2,
};

}  // namespace mafia
