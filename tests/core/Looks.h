#pragma once

#include <array>
#include <cstdint>

#include "model/PlayerClass.h"
#include "presentation/playerPortrait.h"

namespace mafia::test {

// A player's look as the nine indices the deal draws.
inline std::array<int32_t, 9> Looks(const PlayerClass& p) {
    return {p.eyes,      p.nose,      p.mouth,     p.brows,          p.hair,
            p.skinColor, p.hairColor, p.bodyColor, p.backgroundColor};
}

// A portrait's nine layers, in the order the portrait declares them.
inline std::array<PortraitLayer, 9> Layers(const playerPortrait& p) {
    return {p.hairBack,  p.eyes, p.nose, p.mouth,     p.eyeBrows,
            p.hairFront, p.face, p.body, p.background};
}

}  // namespace mafia::test
