#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/NarrationClips.h"
#include "presentation/AudioClip.h"

namespace mafia {

class AudioOutput;
class DebugLog;
class GameData;
class SettingsStore;

// The game master's voice: one voice channel (a new line cuts the one playing), one looping
// music channel for the night, and the two stored volume levels.
class AudioManager {
public:
    AudioManager(AudioOutput& output, SettingsStore& settings, DebugLog& log);

    AudioOutput& audioSource;
    GameData* gameData = nullptr;
    AudioOutput& musicSource;
    AudioOutput& mixer;

    // The recorded lines, one field each, named as content/NarrationClips.h lists them
    // (acNobodyDied, acMafiaOpenEyes, acWinJester, ...).
#define MAFIA_CLIP_FIELD(field) AudioClip field{#field};
    MAFIA_NARRATION_CLIPS(MAFIA_CLIP_FIELD)
#undef MAFIA_CLIP_FIELD

    // Every clip field, in declaration order.
    std::vector<const AudioClip*> AllClips() const;
    // The field that holds the line `id`.
    const AudioClip& Clip(ClipId id) const;

    void PlayAudioClip(const AudioClip& clip);
    void PlayAudioClip(ClipId id) {
        PlayAudioClip(Clip(id));
    }
    void StartMusic();
    void StopMusic();
    // Slider positions from 0 to 1; the lowest position is silence.
    void SetVoiceLevel(float sliderValue);
    void SetMusicLevel(float sliderValue);
    // Applies the stored levels to the mixer, as at start-up.
    void ApplyStoredLevels();
    // The stored slider position of "VolVoices" or "VolMusic": 0.75 when absent or not a
    // number, and within 0 to 1.
    float StoredPosition(const std::string& parameter);
    // Cuts off the line playing and stops the music: nothing a game started outlives it.
    void Silence();
    // The role-reveal line for a dead player, the one the role table gives his role.
    void playerDeathLine(int32_t playerIndex);

    // The mixer's level for a slider position: 20 log10(position) dB, silence at 0.
    static float LevelFor(float sliderValue);
    static constexpr float kSilence = -80.0f;
    static constexpr float kDefaultPosition = 0.75f;
    // The sliders' range, and the stored settings and mixer parameters of the two levels.
    static constexpr float kLowestPosition = 0.0f;
    static constexpr float kHighestPosition = 1.0f;
    static constexpr const char* kVoicesLevel = "VolVoices";
    static constexpr const char* kMusicLevel = "VolMusic";

private:
    void SetLevel(const std::string& parameter, const std::string& logText, float sliderValue);

    SettingsStore& settings_;
    DebugLog& log_;
};

}  // namespace mafia
