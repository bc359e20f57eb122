#pragma once

#include <cstdint>

namespace mafia {

// The role a player holds, as a plain 32-bit value. `None` is no role; `ALLMAFIA` is a filter
// meaning every Mafia-faction role and is never dealt.
enum class Role : int32_t {
    Civilian = 0,
    Mafia = 1,
    Doctor = 2,
    Detective = 3,
    None = 4,
    Godfather = 5,
    Jester = 6,
    Lover = 7,
    Sheriff = 8,
    Mayor = 9,
    Lookout = 10,
    Vigilante = 11,
    Disabler = 12,
    Framer = 13,
    SerialKiller = 14,
    ALLMAFIA = 15,
};

}  // namespace mafia
