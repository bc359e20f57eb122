#include "platform/Ticks.h"

#include <cmath>

namespace mafia {
namespace {

// kFloatTick is kTickMantissa / 2^29 exactly: a float's 24-bit mantissa.
constexpr std::uint64_t kTickMantissa = 8947849;
constexpr int kTickShift = 29;
static_assert(static_cast<double>(kTickMantissa) / static_cast<double>(1ULL << kTickShift) ==
              kFloatTick);

// Beyond this a loop per tick would take long; no wait of the game comes near it, and one that
// did would be counted as a countdown of its whole seconds.
constexpr double kLongestLoopedWait = 3600.0;

}  // namespace

Ticks TicksIn(double seconds) {
    if (!(seconds > 0.0)) return 0;
    return static_cast<Ticks>(std::floor(seconds / (1.0 / kTicksPerSecond) + 1e-9));
}

Ticks WaitTicks(double seconds) {
    if (!(seconds <= kLongestLoopedWait)) return CountdownTicks(seconds);
    double left = seconds;
    Ticks ticks = 0;
    do {
        left -= kFloatTick;
        ++ticks;
    } while (left > 0.0);
    return ticks;
}

Ticks CountdownTicks(double seconds) {
    if (!(seconds > 0.0)) return 1;
    // The least n with n * kTickMantissa >= seconds * 2^29, in integers: whole seconds s split
    // as q * kTickMantissa + r make it q * 2^29 + ceil(r * 2^29 / kTickMantissa), which stays
    // within 64 bits for any count of minutes a set-up takes.
    const auto whole = static_cast<std::uint64_t>(std::ceil(seconds));
    const std::uint64_t q = whole / kTickMantissa;
    const std::uint64_t r = whole % kTickMantissa;
    const std::uint64_t rest = ((r << kTickShift) + kTickMantissa - 1) / kTickMantissa;
    return static_cast<Ticks>((q << kTickShift) + rest);
}

}  // namespace mafia
