#pragma once

#include <QString>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "support/Loudness.h"

// A clip of the app's resources decoded to PCM by the platform's own decoder, as the phone
// plays it.
struct Decoded {
    QString error;
    mafia::AudioSignal signal;

    double Seconds() const { return signal.rate > 0 ? signal.Seconds() : 0.0; }
    // Of the samples, in -1..1.
    double Peak() const {
        double peak = 0;
        for (float v : signal.samples) peak = std::max(peak, static_cast<double>(std::abs(v)));
        return peak;
    }
};

// Decodes the whole resource behind `url`; `error` says why it could not.
Decoded Decode(const QUrl& url);
