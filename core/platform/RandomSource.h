#pragma once

#include <cstdint>

namespace mafia {

// The game's one source of chance.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform over [a, b); a when the range is empty.
    virtual int32_t RandomInt(int32_t a, int32_t b) = 0;
    // Uniform over [a, b], both ends included.
    virtual float RandomFloat(float a, float b) = 0;
};

}  // namespace mafia
