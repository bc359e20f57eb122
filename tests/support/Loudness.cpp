#include "support/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "support/Biquad.h"

namespace mafia {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kHopSeconds = 0.1;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
// Cancels K-weighting's gain at 1 kHz, so that a sine there reads its RMS level in LUFS.
constexpr double kOffset = -0.691;

constexpr int kOversampling = 4;
constexpr int kTapsPerPhase = 48;
constexpr double kKaiserBeta = 8.0;

double Decibels(double amplitude) {
    return 20.0 * std::log10(amplitude);
}

double LoudnessOf(double meanSquare) {
    return kOffset + 10.0 * std::log10(meanSquare);
}

std::vector<double> Widened(const AudioSignal& signal) {
    return {signal.samples.begin(), signal.samples.end()};
}

// The modified Bessel function I0, by its power series; it converges fast for the window's
// arguments.
double BesselI0(double x) {
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 50; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// The interpolator's taps for the point `phase`/kOversampling of the way from one sample to
// the next: a Kaiser-windowed sinc over kTapsPerPhase samples around it, scaled to unit gain.
std::vector<double> PhaseTaps(int phase) {
    std::vector<double> taps(kTapsPerPhase);
    const double half = kTapsPerPhase / 2.0;
    double sum = 0.0;
    for (int k = 0; k < kTapsPerPhase; ++k) {
        // The point lies between the samples under taps half - 1 and half; u is its distance
        // from the one under tap k.
        const double u = (half - 1 - k) + static_cast<double>(phase) / kOversampling;
        const double sinc =
            u == 0.0 ? 1.0 : std::sin(std::numbers::pi * u) / (std::numbers::pi * u);
        const double r = u / half;
        const double window =
            r * r < 1.0 ? BesselI0(kKaiserBeta * std::sqrt(1.0 - r * r)) / BesselI0(kKaiserBeta)
                        : 0.0;
        taps[static_cast<std::size_t>(k)] = sinc * window;
        sum += sinc * window;
    }
    for (double& tap : taps) tap /= sum;
    return taps;
}

}  // namespace

double AudioSignal::Seconds() const {
    return static_cast<double>(samples.size()) / channels / rate;
}

double IntegratedLoudness(const AudioSignal& signal) {
    std::vector<double> weighted = Widened(signal);
    Biquad::KWeightingShelf(signal.rate).Apply(weighted, signal.channels);
    Biquad::KWeightingHighPass(signal.rate).Apply(weighted, signal.channels);

    const auto channels = static_cast<std::size_t>(signal.channels);
    const std::size_t frames = weighted.size() / channels;
    const auto block = static_cast<std::size_t>(std::lround(kBlockSeconds * signal.rate));
    const auto hop = static_cast<std::size_t>(std::lround(kHopSeconds * signal.rate));
    if (block == 0 || hop == 0) return -std::numeric_limits<double>::infinity();
    // Each block's mean square, summed over its channels with their weights of 1.
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= frames; start += hop) {
        double sum = 0.0;
        for (std::size_t i = start * channels; i < (start + block) * channels; ++i) {
            sum += weighted[i] * weighted[i];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }

    const auto meanAbove = [&](double gate) {
        double sum = 0.0;
        std::size_t count = 0;
        for (double z : blocks) {
            if (LoudnessOf(z) <= gate) continue;
            sum += z;
            ++count;
        }
        return count == 0 ? 0.0 : sum / static_cast<double>(count);
    };
    const double ungated = meanAbove(kAbsoluteGate);
    if (ungated == 0.0) return -std::numeric_limits<double>::infinity();
    const double relativeGate = LoudnessOf(ungated) + kRelativeGate;
    return LoudnessOf(meanAbove(std::max(kAbsoluteGate, relativeGate)));
}

double SamplePeak(const AudioSignal& signal) {
    float peak = 0.0f;
    for (float s : signal.samples) peak = std::max(peak, std::abs(s));
    return Decibels(peak);
}

double TruePeak(const AudioSignal& signal) {
    std::vector<std::vector<double>> phases;
    for (int p = 0; p < kOversampling; ++p) phases.push_back(PhaseTaps(p));
    const auto channels = static_cast<std::size_t>(signal.channels);
    const std::size_t frames = signal.samples.size() / channels;
    // The points from the first sample to the last; the taps reach into silence either side.
    constexpr std::size_t kBefore = kTapsPerPhase / 2 - 1;
    double peak = 0.0;
    std::vector<double> channel(kBefore + frames + kTapsPerPhase / 2, 0.0);
    for (std::size_t c = 0; c < channels; ++c) {
        for (std::size_t n = 0; n < frames; ++n) {
            channel[kBefore + n] = signal.samples[n * channels + c];
        }
        for (std::size_t n = 0; n < frames; ++n) {
            // Past the last sample, only the sample itself.
            const std::size_t points = n + 1 == frames ? 1 : phases.size();
            for (std::size_t p = 0; p < points; ++p) {
                double y = 0.0;
                for (std::size_t k = 0; k < phases[p].size(); ++k) {
                    y += phases[p][k] * channel[n + k];
                }
                peak = std::max(peak, std::abs(y));
            }
        }
    }
    return Decibels(peak);
}

AudioSignal HighPassed(const AudioSignal& signal, double cutoff) {
    std::vector<double> filtered = Widened(signal);
    Biquad::HighPass(signal.rate, cutoff).Apply(filtered, signal.channels);
    return {{filtered.begin(), filtered.end()}, signal.channels, signal.rate};
}

}  // namespace mafia
