/*
 * Passes the game's sound requests to a single output, which the voice, music and mixer references
 * all name. A spoken line goes from its id to a clip field, and only the clip's name reaches the
 * output. A slider position is stored as given, while the mixer gets it converted to decibels;
 * applying the stored levels reads the same settings back, bounded first.
 */
#include "presentation/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/Services.h"
#include "platform/TextFormat.h"

namespace mafia {

AudioManager::AudioManager(AudioOutput& output, SettingsStore& settings, DebugLog& log)
    : audioSource(output), musicSource(output), mixer(output), settings_(settings), log_(log) {}

std::vector<const AudioClip*> AudioManager::AllClips() const {
// Expanded once per listed clip, so a line added to the list turns up here and in Clip's switch
// together.
#define MAFIA_CLIP_ADDRESS(field) &field,
    return {MAFIA_NARRATION_CLIPS(MAFIA_CLIP_ADDRESS)};
#undef MAFIA_CLIP_ADDRESS
}

const AudioClip& AudioManager::Clip(ClipId id) const {
    switch (id) {
#define MAFIA_CLIP_CASE(field) \
    case ClipId::field:        \
        return field;
        MAFIA_NARRATION_CLIPS(MAFIA_CLIP_CASE)
#undef MAFIA_CLIP_CASE
    }
    return acCloseEyes;  // not reached: every id is a field
}

void AudioManager::PlayAudioClip(const AudioClip& clip) {
    audioSource.PlayVoice(clip.name);
}

void AudioManager::StartMusic() {
    musicSource.StartMusic();
}

void AudioManager::StopMusic() {
    musicSource.StopMusic();
}

float AudioManager::LevelFor(float sliderValue) {
    // Negated so that NaN gives silence too, like zero and negative positions.
    if (!(sliderValue > 0.0f)) return kSilence;
    // The logarithm in double, rounded to float once: the C libraries' float log10 differ
    // (glibc's is an ulp off at 0.75, emscripten's is not), and every build must print the
    // same level. The scale by 20 stays in float, which rounds the same everywhere.
    const float decade = static_cast<float>(
        std::log10(static_cast<double>(std::min(sliderValue, kHighestPosition))));
    // 0.75 gives about 20 * -0.12494 = -2.49877; positions under 0.0001 would fall below -80 and
    // are held there.
    return std::max(kSilence, 20.0f * decade);
}

void AudioManager::SetLevel(const std::string& parameter, const std::string& logText,
                            float sliderValue) {
    mixer.SetLevel(parameter, LevelFor(sliderValue));
    settings_.SetFloat(parameter, sliderValue);
    // Logs the position as the settings return it, not the decibels sent to the mixer.
    log_.Write(logText + FormatFloat(settings_.GetFloat(parameter, kDefaultPosition)));
}

void AudioManager::SetVoiceLevel(float sliderValue) {
    SetLevel(kVoicesLevel, "Set voices to: ", sliderValue);
}

void AudioManager::SetMusicLevel(float sliderValue) {
    SetLevel(kMusicLevel, "Set music to: ", sliderValue);
}

void AudioManager::ApplyStoredLevels() {
    mixer.SetLevel(kVoicesLevel, LevelFor(StoredPosition(kVoicesLevel)));
    mixer.SetLevel(kMusicLevel, LevelFor(StoredPosition(kMusicLevel)));
}

float AudioManager::StoredPosition(const std::string& parameter) {
    const float stored = settings_.GetFloat(parameter, kDefaultPosition);
    // Tested before the clamp, whose comparisons are all false for NaN and would let it through.
    if (std::isnan(stored)) return kDefaultPosition;
    return std::clamp(stored, kLowestPosition, kHighestPosition);
}

void AudioManager::Silence() {
    audioSource.StopVoice();
    musicSource.StopMusic();
}

void AudioManager::playerDeathLine(int32_t playerIndex) {
    // Needs gameData set and a valid index; a role without a row or a death line plays nothing.
    const RoleInfo* row = FindRole(gameData->players[static_cast<std::size_t>(playerIndex)].role);
    if (row != nullptr && row->deathLine) PlayAudioClip(*row->deathLine);
}

}  // namespace mafia
