/*
 * Stores a mixer level before reporting it, so a listener finds it updated.
 */
#include "platform/MemoryServices.h"

#include "platform/TextFormat.h"

namespace mafia {

void RecordingAudio::SetLevel(const std::string& parameter, float decibels) {
    levels[parameter] = decibels;
    Report("mixer: " + parameter + " " + FormatFloat(decibels));
}

}  // namespace mafia
