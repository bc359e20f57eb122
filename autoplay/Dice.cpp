/*
 * Turns one seed into a repeatable stream of 64-bit values and shapes them into indexes, ranges
 * and weighted choices. Each draw moves the state on, so the order of calls matters as much as the
 * seed.
 */
#include "autoplay/Dice.h"

namespace mafia::autoplay {
namespace {

uint64_t Rotl(uint64_t x, int k) {
    // k must be from 1 to 63: a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

uint64_t Mix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void Dice::Seed(uint64_t seed) {
    for (uint64_t& word : s_) {
        seed = Mix64(seed);
        word = seed;
    }
}

uint64_t Dice::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

std::size_t Dice::Below(std::size_t n) {
    if (n == 0) return 0;
    // The slight bias of a plain remainder does not matter for choosing input.
    return static_cast<std::size_t>(Next() % n);
}

int64_t Dice::Between(int64_t low, int64_t high) {
    const auto span = static_cast<uint64_t>(high - low) + 1;
    // The full 64-bit range wraps the span to 0, where a remainder would divide by zero.
    if (span == 0) return static_cast<int64_t>(Next());
    return low + static_cast<int64_t>(Next() % span);
}

bool Dice::Chance(double p) {
    // The top 53 bits fit a double exactly and give [0, 1): p of 0 never succeeds, p of 1 always
    // does.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p;
}

std::size_t Dice::Weighted(const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w > 0 ? w : 0;
    double x = static_cast<double>(Next() >> 11) * 0x1.0p-53 * total;
    std::size_t last = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0)) continue;
        last = i;
        // With weights 2, 0, 3 and x at 2.5, index 0 leaves 0.5, index 1 is skipped and index 2 is
        // drawn.
        if (x < weights[i]) return i;
        x -= weights[i];
    }
    // Rounding can leave x just past the end; the last positive weight then takes it.
    return last;
}

}  // namespace mafia::autoplay
