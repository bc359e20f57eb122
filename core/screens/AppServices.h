#pragma once

#include "platform/RandomSource.h"
#include "platform/Services.h"

namespace mafia {

// The outside services one run of the app uses; they outlive every screen.
struct AppServices {
    RandomSource& random;
    DebugLog& log;
    SettingsStore& settings;
    DataFolder& data;
    UrlOpener& urls;
    AudioOutput& audio;
    AdvertService& adverts;
    Clipboard& clipboard;
};

}  // namespace mafia
