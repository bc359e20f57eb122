#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mafia::autoplay {

// The random player's own source of chance, apart from the game's: a small, fast generator
// (xoshiro256**) seeded through splitmix64, so a game's input depends only on its seed.
class Dice {
public:
    explicit Dice(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    // Uniform over [0, n); 0 when n is 0.
    std::size_t Below(std::size_t n);
    // Uniform over [low, high], both ends included.
    int64_t Between(int64_t low, int64_t high);
    bool Chance(double p);
    // An index drawn with the given weights; weights of 0 or less are never drawn. The sum must
    // be above 0.
    std::size_t Weighted(const std::vector<double>& weights);

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    uint64_t s_[4] = {};
};

// A well-mixed 64-bit value from `x`, for deriving one seed from another.
uint64_t Mix64(uint64_t x);

}  // namespace mafia::autoplay
