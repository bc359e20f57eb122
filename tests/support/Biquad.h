#pragma once

#include <vector>

namespace mafia {

// A second-order filter section with a0 normalised to 1:
// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2].
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    // The two stages of loudness's K-weighting at `rate` Hz, made from their analogue
    // prototypes by the bilinear transform (the head's acoustic shelf, then the low cut).
    static Biquad KWeightingShelf(double rate);
    static Biquad KWeightingHighPass(double rate);
    // A Butterworth high-pass (Q = 1/sqrt(2)) of `cutoff` Hz at `rate` Hz.
    static Biquad HighPass(double rate, double cutoff);

    // Filters each channel of the interleaved `samples` in place, each from rest.
    void Apply(std::vector<double>& samples, int channels) const;
};

}  // namespace mafia
