/*
 * Draws numbers from one shared engine and hands out game seeds: a seed given by hand serves one
 * game, and later seeds come from the engine.
 */
#include "platform/SeededRandom.h"

#include <utility>

namespace mafia {

int32_t SeededRandom::RandomInt(int32_t a, int32_t b) {
    if (b <= a) return a;
    // `b` itself is never returned. For a span of 10 `limit` is 4294967290, so the six draws from
    // there up are redrawn.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps every value equally likely; the engine gives 32 bits a draw.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t x = 0;
    do {
        x = engine_();
    } while (x >= limit);
    return static_cast<int32_t>(a + static_cast<int64_t>(x % span));
}

float SeededRandom::RandomFloat(float a, float b) {
    const double unit = static_cast<double>(engine_()) / 4294967295.0;  // [0, 1], ends included
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

uint32_t SeededRandom::NewGameSeed() {
    if (handSeed_) return *std::exchange(handSeed_, std::nullopt);
    return static_cast<uint32_t>(engine_());
}

void SeededRandom::SeedGame(uint32_t seed) {
    engine_.seed(seed);
    handSeed_.reset();
}

}  // namespace mafia
