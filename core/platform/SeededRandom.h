#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "platform/RandomSource.h"

namespace mafia {

// A seedable generator whose draws are the same on every machine and standard library.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed = 5489u) : engine_(seed), handSeed_(seed) {}
    // Seeded by hand (a test, the driver's `seed`): the next game to start plays from `seed`
    // itself, so a script that seeds and then starts a game gets the game it asked for.
    void Seed(uint32_t seed) {
        engine_.seed(seed);
        handSeed_ = seed;
    }
    int32_t RandomInt(int32_t a, int32_t b) override;
    float RandomFloat(float a, float b) override;
    uint32_t NewGameSeed() override;
    void SeedGame(uint32_t seed) override;

private:
    std::mt19937 engine_;
    // The seed given by hand, until a game has taken it.
    std::optional<uint32_t> handSeed_;
};

}  // namespace mafia
