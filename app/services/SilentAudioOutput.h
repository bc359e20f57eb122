#pragma once

#include "platform/Services.h"

// Until the narration is recorded the app has nothing to play; requests go nowhere.
class SilentAudioOutput : public mafia::AudioOutput {
public:
    void PlayVoice(const std::string&) override {}
    void StartMusic() override {}
    void StopMusic() override {}
    void SetLevel(const std::string&, float) override {}
};
