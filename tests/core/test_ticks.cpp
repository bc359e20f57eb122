// Seconds to whole ticks: a wait or a countdown ends on the very tick that the float frames of
// earlier builds ended it on, or the journals they kept would replay to another end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "day/TimedPeriodScript.h"
#include "platform/SeededRandom.h"
#include "platform/Ticks.h"

namespace mafia {
namespace {

// The frame earlier builds handed every tick.
constexpr float kOldFrame = 1.0f / 60.0f;

// How the night's waits, the defence, the shrinks and the slider's pause ran out then: a double
// of the wait, each frame's float taken off before the check for zero or below.
Ticks OldWaitLoop(double wait) {
    double timer = wait;
    Ticks ticks = 0;
    for (;;) {
        timer -= kOldFrame;
        ++ticks;
        if (timer <= 0.0) return ticks;
    }
}

// How the day's countdown ran out then, what each subtraction rounded away carried into the
// next; with the time it held after each tick.
struct OldCountdown {
    double left;
    double roundedAway = 0.0;
    Ticks ticks = 0;

    void Tick() {
        const double step = static_cast<double>(kOldFrame) + roundedAway;
        const double after = left - step;
        roundedAway = step - (left - after);
        left = after;
        ++ticks;
    }
};

TEST(WaitTicks, IsTheTickTheOldFramesEndedTheWaitOn) {
    std::vector<double> waits = {0.0,
                                 -1.0,
                                 1e-300,
                                 1e-9,
                                 kFloatTick,
                                 std::nextafter(kFloatTick, 0.0),
                                 std::nextafter(kFloatTick, 1.0),
                                 1.0 / 60.0,
                                 2 * kFloatTick,
                                 0.5f,
                                 0.2f + 0.5f,
                                 2.5f,
                                 3.0f,
                                 4.0f,
                                 5.0f,
                                 7.0f,
                                 10.0f,
                                 30.0f,
                                 1000.0,
                                 3600.0};
    // Exact multiples of the old frame, and a hair either side of them.
    for (const int n : {1, 3, 59, 60, 61, 120, 419, 420, 600, 1800}) {
        const double exact = n * kFloatTick;
        waits.insert(waits.end(), {exact, std::nextafter(exact, 0.0), std::nextafter(exact, 1e9)});
    }
    // The absent roles' waits, drawn as the randomizer's night draws them.
    SeededRandom random(42);
    for (int i = 0; i < 500; ++i) waits.push_back(random.RandomFloat(4.0f, 10.0f));
    for (const double wait : waits) {
        EXPECT_EQ(WaitTicks(wait), OldWaitLoop(wait)) << "a wait of " << wait << " s";
    }
    EXPECT_EQ(WaitTicks(0.0), 1) << "a wait of nothing ends on the next tick";
    EXPECT_EQ(WaitTicks(7.0f), 420);
}

TEST(CountdownTicks, IsTheTickTheOldCarriedCountdownEndedOn) {
    // Whole minutes as the set-up gives them, halved on the first day; from 98 hours on, the
    // float frame's excess over 1/60 s adds up to a whole tick.
    for (const double seconds :
         {30.0, 60.0, 90.0, 150.0, 300.0, 3600.0, 36000.0, 352800.0, 360000.0, 720000.0}) {
        OldCountdown old{seconds};
        while (old.left > 0.0) old.Tick();
        EXPECT_EQ(CountdownTicks(seconds), old.ticks) << "a countdown of " << seconds << " s";
    }
    EXPECT_EQ(CountdownTicks(300.0), 18000);
    EXPECT_EQ(CountdownTicks(720000.0), 720000 * 60 - 2) << "the old frames ran two ticks short";
    // The longest the set-up takes, 2^31 - 1 minutes, is still counted in 64 bits: the closed
    // form against the product it stands for, n frames reaching the length and n - 1 not.
    const double longest = 2147483647.0 * 60.0;
    const Ticks n = CountdownTicks(longest);
    EXPECT_GE(static_cast<long double>(n) * kFloatTick, static_cast<long double>(longest));
    EXPECT_LT(static_cast<long double>(n - 1) * kFloatTick, static_cast<long double>(longest));
}

// The countdown shows what the old one showed on every tick, and says truly when that changes.
TEST(CountdownTicks, ShowsTheOldClockAndKnowsWhenItNextChanges) {
    for (const double seconds : {30.0, 150.0, 300.0}) {
        OldCountdown old{seconds};
        const Ticks last = CountdownTicks(seconds);
        for (Ticks counted = 1; counted < last; ++counted) {
            old.Tick();
            const double now = TimedPeriodScript::SecondsLeft(seconds, counted);
            ASSERT_EQ(TimedPeriodScript::TimeText(now), TimedPeriodScript::TimeText(old.left))
                << seconds << " s, tick " << counted;
            const Ticks next = TimedPeriodScript::UntilNextSecond(seconds, counted, last);
            ASSERT_GE(next, 1);
            const auto text = [&](Ticks at) {
                return TimedPeriodScript::TimeText(TimedPeriodScript::SecondsLeft(seconds, at));
            };
            if (counted + next < last) {
                ASSERT_NE(text(counted + next), text(counted)) << seconds << " s, tick " << counted;
            } else {
                ASSERT_EQ(counted + next, last);
            }
            ASSERT_EQ(text(counted + next - 1), text(counted)) << "a change was passed over";
        }
    }
}

// The defence's clock was run down by plain subtraction, not carried; what it showed on every
// tick is what its ticks counted show now, and it ends on the same tick.
TEST(DefenceTicks, ShowTheOldDefenceClock) {
    constexpr double kDefence = 30.0f;
    double old = kDefence;
    const Ticks last = WaitTicks(kDefence);
    EXPECT_EQ(last, 1800);
    for (Ticks counted = 1; counted < last; ++counted) {
        old -= kOldFrame;
        ASSERT_GT(old, 0.0);
        ASSERT_EQ(TimedPeriodScript::TimeText(TimedPeriodScript::SecondsLeft(kDefence, counted)),
                  TimedPeriodScript::TimeText(old))
            << "tick " << counted;
    }
    EXPECT_LE(old - kOldFrame, 0.0);
}

TEST(TicksIn, RoundsOnceAHairUnderAWholeTickUp) {
    struct Case {
        double seconds;
        Ticks ticks;
    };
    for (const Case c : {Case{0.0, 0}, Case{-3.0, 0}, Case{0.01, 0}, Case{1.0 / 60.0, 1},
                         Case{kFloatTick, 1}, Case{0.1, 6}, Case{0.5, 30}, Case{3.1, 186},
                         Case{7.1, 426}, Case{8.2, 492}, Case{86400.0, 5184000}}) {
        EXPECT_EQ(TicksIn(c.seconds), c.ticks) << c.seconds << " s";
    }
}

}  // namespace
}  // namespace mafia
