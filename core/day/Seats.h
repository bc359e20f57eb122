#pragma once

#include <cstdint>

#include "model/GameData.h"

namespace mafia {

// The first living seat after `from` (or at `from` itself when `inclusive`) that is not
// `skip`; the number of seats when there is none.
inline int32_t NextLivingSeat(const GameData& d, int32_t from, bool inclusive, int32_t skip = -1) {
    const auto seats = static_cast<int32_t>(d.players.size());
    for (int32_t s = inclusive ? from : from + 1; s < seats; ++s) {
        if (s != skip && d.players[static_cast<std::size_t>(s)].alive) return s;
    }
    return seats;
}

}  // namespace mafia
