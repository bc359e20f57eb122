#pragma once

#include <cstdint>
#include <random>

#include "platform/RandomSource.h"

namespace mafia {

// A seedable generator whose draws are the same on every machine and standard library.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed = 5489u) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    int32_t RandomInt(int32_t a, int32_t b) override;
    float RandomFloat(float a, float b) override;

private:
    std::mt19937 engine_;
};

}  // namespace mafia
