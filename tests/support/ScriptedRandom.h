#pragma once

#include <cstdint>
#include <deque>

#include "platform/RandomSource.h"

namespace mafia {

// Hands out the values a test lined up, in order. When a queue runs dry it gives the low end
// of the range asked for, so a test only scripts the draws that matter to it.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int32_t> ints;
    std::deque<float> floats;
    int intDraws = 0;
    int floatDraws = 0;

    int32_t RandomInt(int32_t a, int32_t b) override;
    float RandomFloat(float a, float b) override;
};

}  // namespace mafia
