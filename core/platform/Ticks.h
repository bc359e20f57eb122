#pragma once

#include <cstdint>
#include <limits>

namespace mafia {

// Time in the game is counted in whole ticks of 1/60 s; the conversions to and from seconds
// are all here.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 60;
// What a behaviour that will never change by itself says of its next change.
inline constexpr Ticks kNever = std::numeric_limits<Ticks>::max();

// The length of a tick as earlier builds took it from each frame: 1/60 as a float, a little
// more than 1/60. Their waits ran out on the tick that took them to zero or below, and the
// journals they kept replay only if those ticks stay the same.
inline constexpr double kFloatTick = static_cast<double>(1.0f / 60.0f);

// The whole ticks in `seconds` of real or asked-for time, a hair under a whole tick counting
// as one so that 0.5 s is 30 ticks whatever its rounding; none for a time of zero or less.
Ticks TicksIn(double seconds);

// The ticks a wait of `seconds` lasts: the tick it ends on is the first on which subtracting
// kFloatTick from it, tick by tick in doubles, left zero or less, as the frames of earlier
// builds ran it down. At least one: a wait of nothing still ends on the tick after it began.
Ticks WaitTicks(double seconds);

// The ticks a countdown of `seconds` (whole seconds, as the set-up gives them) lasts: the first
// count of ticks of kFloatTick that adds up to it, as earlier builds' countdown ran, which
// carried what each subtraction rounded away into the next. At least one.
Ticks CountdownTicks(double seconds);

}  // namespace mafia
