#include "support/Biquad.h"

#include <cmath>
#include <numbers>

namespace mafia {
namespace {

// The analogue prototypes of K-weighting: a shelf of about +4 dB above 1.7 kHz, and a
// second-order high-pass at 38 Hz.
constexpr double kShelfFrequency = 1681.974450955533;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kShelfBandExponent = 0.4996667741545416;
constexpr double kLowCutFrequency = 38.13547087602444;
constexpr double kLowCutQ = 0.5003270373238773;
// Maximally flat: no bump in the pass band.
constexpr double kButterworthQ = 1.0 / std::numbers::sqrt2;

}  // namespace

Biquad Biquad::KWeightingShelf(double rate) {
    const double k = std::tan(std::numbers::pi * kShelfFrequency / rate);
    const double vh = std::pow(10.0, kShelfGainDb / 20.0);
    const double vb = std::pow(vh, kShelfBandExponent);
    const double a0 = 1.0 + k / kShelfQ + k * k;
    return {(vh + vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0,
            (vh - vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
            (1.0 - k / kShelfQ + k * k) / a0};
}

Biquad Biquad::KWeightingHighPass(double rate) {
    const double k = std::tan(std::numbers::pi * kLowCutFrequency / rate);
    const double a0 = 1.0 + k / kLowCutQ + k * k;
    // The numerator is left unscaled, as the published 48 kHz coefficients have it; the
    // loudness formula's -0.691 dB is calibrated with that gain.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kLowCutQ + k * k) / a0};
}

Biquad Biquad::HighPass(double rate, double cutoff) {
    const double w0 = 2.0 * std::numbers::pi * cutoff / rate;
    const double alpha = std::sin(w0) / (2.0 * kButterworthQ);
    const double cosw = std::cos(w0);
    const double a0 = 1.0 + alpha;
    return {(1.0 + cosw) / 2.0 / a0, -(1.0 + cosw) / a0, (1.0 + cosw) / 2.0 / a0, -2.0 * cosw / a0,
            (1.0 - alpha) / a0};
}

void Biquad::Apply(std::vector<double>& samples, int channels) const {
    const auto step = static_cast<std::size_t>(channels);
    for (std::size_t c = 0; c < step; ++c) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = c; i < samples.size(); i += step) {
            const double x = samples[i];
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            samples[i] = y;
        }
    }
}

}  // namespace mafia
