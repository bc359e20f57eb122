#pragma once

#include <vector>

namespace mafia {

// Decoded sound: interleaved samples in -1..1, `channels` to a frame, `rate` frames a second.
struct AudioSignal {
    std::vector<float> samples;
    int channels = 1;
    double rate = 48000.0;

    double Seconds() const;
};

// What a listener hears of a sound, as broadcasters measure it (ITU-R BS.1770-4, EBU R128).

// Gated integrated loudness in LUFS: K-weighted mean square over 400 ms blocks a quarter apart,
// without the blocks under -70 LUFS or 10 LU under the rest. Every channel counts alike (mono,
// left, right). -infinity when no block passes, as for a sound shorter than one block.
double IntegratedLoudness(const AudioSignal& signal);
// The largest sample, in dBFS.
double SamplePeak(const AudioSignal& signal);
// The largest level the waveform reaches between the samples too, seen at four times the rate
// through a band-limited interpolator, in dBTP.
double TruePeak(const AudioSignal& signal);
// `signal` through a second-order Butterworth high-pass at `cutoff` Hz: about what a phone's
// small speaker leaves of it.
AudioSignal HighPassed(const AudioSignal& signal, double cutoff);

}  // namespace mafia
