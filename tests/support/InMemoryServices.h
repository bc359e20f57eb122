#pragma once

#include "platform/MemoryServices.h"
#include "platform/RandomSource.h"
#include "screens/AppServices.h"

namespace mafia {

// Every outside service of the app kept in memory, recording what it is asked to do: what the
// tests and benchmarks run the app over, with a random source of their choosing.
struct InMemoryServices {
    MemoryLog log;
    MemorySettings settings;
    MemoryDataFolder data;
    RecordingUrlOpener urls;
    RecordingAudio audio;
    RecordingAdverts adverts;
    RecordingClipboard clipboard;

    AppServices For(RandomSource& random) {
        return AppServices{random, log, settings, data, urls, audio, adverts, clipboard};
    }
};

}  // namespace mafia
