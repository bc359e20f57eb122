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

    // The seed a game starting now plays from, drawn from this source. A source that cannot
    // be seeded (one that hands out scripted values) gives 0 and keeps its course, so a test
    // that scripts the draws is not thrown off by the start of a game.
    virtual uint32_t NewGameSeed() { return 0; }
    // Starts the draws of a game afresh from `seed`: the same seed, the same game.
    virtual void SeedGame(uint32_t seed) { (void)seed; }
};

}  // namespace mafia
