#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "NamedCase.h"
#include "support/Biquad.h"
#include "support/Loudness.h"

namespace mafia::test {
namespace {

constexpr double kPi = std::numbers::pi;

// A stretch of sine: `level` dBFS peak, or silence when `level` is -infinity.
struct Tone {
    double seconds;
    double level;
    double frequency = 997.0;
};

// The tones one after the other, the same on each of `channels`.
AudioSignal Tones(const std::vector<Tone>& tones, double rate = 48000.0, int channels = 1) {
    AudioSignal signal{{}, channels, rate};
    for (const Tone& tone : tones) {
        const double amplitude = std::pow(10.0, tone.level / 20.0);
        const auto frames = static_cast<long>(std::lround(tone.seconds * rate));
        for (long n = 0; n < frames; ++n) {
            const auto v = static_cast<float>(
                amplitude * std::sin(2.0 * kPi * tone.frequency * static_cast<double>(n) / rate));
            for (int c = 0; c < channels; ++c) signal.samples.push_back(v);
        }
    }
    return signal;
}

constexpr double kSilence = -HUGE_VAL;

// ---------------------------------------------------------------------------------------------
// K-weighting.

TEST(LoudnessTest, KWeightingAt48kHzIsThePublishedFilter) {
    const Biquad shelf = Biquad::KWeightingShelf(48000.0);
    EXPECT_NEAR(shelf.b0, 1.53512485958697, 1e-12);
    EXPECT_NEAR(shelf.b1, -2.69169618940638, 1e-12);
    EXPECT_NEAR(shelf.b2, 1.19839281085285, 1e-12);
    EXPECT_NEAR(shelf.a1, -1.69065929318241, 1e-12);
    EXPECT_NEAR(shelf.a2, 0.73248077421585, 1e-12);
    const Biquad lowCut = Biquad::KWeightingHighPass(48000.0);
    EXPECT_EQ(lowCut.b0, 1.0);
    EXPECT_EQ(lowCut.b1, -2.0);
    EXPECT_EQ(lowCut.b2, 1.0);
    EXPECT_NEAR(lowCut.a1, -1.99004745483398, 1e-12);
    EXPECT_NEAR(lowCut.a2, 0.99007225036621, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Integrated loudness.

struct SineCase : NamedCase {
    double rate;
    double level;
    int channels;
    double lufs;
    double tolerance;
};

const SineCase kSines[] = {
    {{"FullScaleAt48kHz"}, 48000.0, 0.0, 1, -3.01, 0.05},
    {{"FullScaleAt44100Hz"}, 44100.0, 0.0, 1, -3.01, 0.1},
    {{"FullScaleAt22050Hz"}, 22050.0, 0.0, 1, -3.01, 0.1},
    {{"TwentyDecibelsDown"}, 48000.0, -20.0, 1, -23.01, 0.05},
    // Both channels count whole: the same sine on two is twice the power of one.
    {{"TwentyDecibelsDownOnTwoChannels"}, 48000.0, -20.0, 2, -20.0, 0.05},
};

class SineLoudnessTest : public ::testing::TestWithParam<SineCase> {};

TEST_P(SineLoudnessTest, A997HzSineReadsItsRmsLevel) {
    const SineCase& c = GetParam();
    EXPECT_NEAR(IntegratedLoudness(Tones({{10.0, c.level}}, c.rate, c.channels)), c.lufs,
                c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Sines, SineLoudnessTest, ::testing::ValuesIn(kSines), CaseName());

TEST(LoudnessTest, SilenceAroundATonePassesTheGatesUnheard) {
    const double alone = IntegratedLoudness(Tones({{30.0, -20.0}}));
    const double padded =
        IntegratedLoudness(Tones({{5.0, kSilence}, {30.0, -20.0}, {5.0, kSilence}}));
    // Three blocks at each edge hold part of the tone and count: 0.04 LU lower.
    EXPECT_NEAR(padded, alone + 10.0 * std::log10(300.0 / 303.0), 0.005);
}

TEST(LoudnessTest, TheAbsoluteGateLeavesOutAHumUnderSeventyLufsThatTheRelativeGateWouldKeep) {
    // A tone at -66 LUFS in a long hum at -74 LUFS: the hum is within 10 LU of the tone, so
    // only the absolute gate takes it out; with it the reading would be near -71.
    const double alone = IntegratedLoudness(Tones({{30.0, -63.0}}));
    const double hummed = IntegratedLoudness(Tones({{60.0, -71.0}, {30.0, -63.0}, {60.0, -71.0}}));
    EXPECT_NEAR(alone, -66.0, 0.1);
    EXPECT_NEAR(hummed, alone, 0.05);
}

TEST(LoudnessTest, TheRelativeGateLeavesOutAPartTwentyDecibelsQuieter) {
    const double loud = IntegratedLoudness(Tones({{10.0, -20.0}}));
    const double both = IntegratedLoudness(Tones({{10.0, -20.0}, {10.0, -40.0}}));
    // Of the 197 blocks, 97 hold only the loud tone and 3 straddle the change with 3/4, 1/2 and
    // 1/4 of it. The gate sits 10 LU under their mean with the quiet ones (-36 LUFS), so the
    // 100 are kept and the 97 quiet blocks (-43 LUFS) left out; ungated it would read -26.
    const double kept = 97.0 + (0.75 + 0.25 * 0.01) + (0.5 + 0.5 * 0.01) + (0.25 + 0.75 * 0.01);
    EXPECT_NEAR(both, loud + 10.0 * std::log10(kept / 100.0), 0.01);
}

struct UnheardCase : NamedCase {
    // Made when the case runs: the table is built in every test process, and ten seconds of
    // samples copied into each case slowed every one of them under the sanitizers.
    AudioSignal (*signal)();
};

const UnheardCase kUnheard[] = {
    {{"ShorterThanABlock"},
     [] {
         return Tones({{0.39, -20.0}});
     }},
    {{"QuieterThanSeventyLufsThroughout"},
     [] {
         return Tones({{10.0, -70.0}});
     }},
    {{"Silence"},
     [] {
         return Tones({{10.0, kSilence}});
     }},
    {{"Empty"}, [] { return AudioSignal{}; }},
};

class UnheardTest : public ::testing::TestWithParam<UnheardCase> {};

TEST_P(UnheardTest, NoBlockPassesTheGates) {
    EXPECT_EQ(IntegratedLoudness(GetParam().signal()), -HUGE_VAL);
}

INSTANTIATE_TEST_SUITE_P(Signals, UnheardTest, ::testing::ValuesIn(kUnheard), CaseName());

// ---------------------------------------------------------------------------------------------
// Peaks.

struct PeakCase : NamedCase {
    double cycles;  // a sample
    double phase;   // of the first sample, radians
    double level;   // dBFS
    double samplePeak;
    double truePeak;
};

const PeakCase kPeaks[] = {
    // Every sample falls 45 degrees either side of a crest.
    {{"QuarterRateBetweenCrests"}, 0.25, kPi / 4.0, 0.0, -3.01, 0.0},
    {{"QuarterRateOnCrests"}, 0.25, 0.0, -6.02, -6.02, -6.02},
    {{"TenthOfTheRateMissingItsCrests"}, 0.1, 0.0, 0.0, -0.44, 0.0},
};

class PeakTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(PeakTest, TruePeakFindsTheCrestBetweenTheSamples) {
    const PeakCase& c = GetParam();
    // Faded in and out over 10 ms: a sine cut off at full level would overshoot at its ends.
    constexpr int kFrames = 4800;
    constexpr int kFade = 480;
    AudioSignal sine{{}, 1, 48000.0};
    for (int n = 0; n < kFrames; ++n) {
        const int edge = std::min(n, kFrames - n);
        const double fade = edge < kFade ? 0.5 - 0.5 * std::cos(kPi * edge / kFade) : 1.0;
        sine.samples.push_back(static_cast<float>(fade * std::pow(10.0, c.level / 20.0) *
                                                  std::sin(2.0 * kPi * c.cycles * n + c.phase)));
    }
    EXPECT_NEAR(SamplePeak(sine), c.samplePeak, 0.01);
    EXPECT_NEAR(TruePeak(sine), c.truePeak, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Sines, PeakTest, ::testing::ValuesIn(kPeaks), CaseName());

// ---------------------------------------------------------------------------------------------
// The phone speaker's high-pass.

struct HighPassCase : NamedCase {
    double frequency;
    double rate;
    double change;  // in the tone's loudness, dB
    double tolerance;
};

const HighPassCase kHighPasses[] = {
    {{"SpeechAt22050Hz"}, 2000.0, 22050.0, 0.0, 0.1},
    {{"SpeechAt48kHz"}, 2000.0, 48000.0, 0.0, 0.1},
    // Two octaves under the cutoff, 12 dB an octave.
    {{"HumAt22050Hz"}, 100.0, 22050.0, -24.0, 1.0},
    {{"HumAt48kHz"}, 100.0, 48000.0, -24.0, 1.0},
    {{"AtTheCutoff"}, 400.0, 22050.0, -3.01, 0.1},
};

class HighPassTest : public ::testing::TestWithParam<HighPassCase> {};

TEST_P(HighPassTest, At400HzItKeepsSpeechAndTakesHumDown) {
    const HighPassCase& c = GetParam();
    const AudioSignal tone = Tones({{5.0, -20.0, c.frequency}}, c.rate);
    const double change = IntegratedLoudness(HighPassed(tone, 400.0)) - IntegratedLoudness(tone);
    EXPECT_NEAR(change, c.change, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Tones, HighPassTest, ::testing::ValuesIn(kHighPasses), CaseName());

}  // namespace
}  // namespace mafia::test
