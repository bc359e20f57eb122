#include "presentation/AudioManager.h"

#include <cmath>

#include "model/GameData.h"
#include "platform/Services.h"
#include "platform/TextFormat.h"

namespace mafia {

AudioManager::AudioManager(AudioOutput& output, SettingsStore& settings, DebugLog& log)
    : audioSource(output), musicSource(output), mixer(output), settings_(settings), log_(log) {}

std::vector<const AudioClip*> AudioManager::AllClips() const {
    return {&acNobodyDied,
            &acSomebodyKilled,
            &acTrialCivilian,
            &acTrialMafia,
            &acTrialNobody,
            &acTrialLover,
            &acTrialSk,
            &acTrialJester,
            &acSomeoneElseDied,
            &acSheriffShot,
            &acFoundGuilty,
            &acTrialStart,
            &acTrialFromTownHall,
            &acSentencedGuilty,
            &acSentencedInnocent,
            &acTrialDefense,
            &acTrialDefenseOver,
            &acTownHallStarting,
            &acDiscussionStart,
            &acTurningNightTime,
            &acCloseEyes,
            &acDoctorOpenEyes,
            &acMafiaOpenEyes,
            &acDetectiveOpenEyes,
            &acLookoutOpenEyes,
            &acVigilanteOpenEyes,
            &acFramerOpenEyes,
            &acDisablerOpenEyes,
            &acSerialKillerOpenEyes,
            &acLoverOpenEyes,
            &acEverybodyOpen,
            &acIfDoctorOpenEyes,
            &acIfMafiaOpenEyes,
            &acIfDetectiveOpenEyes,
            &acIfLookoutOpenEyes,
            &acIfVigilanteOpenEyes,
            &acIfFramerOpenEyes,
            &acIfDisablerOpenEyes,
            &acIfSerialKillerOpenEyes,
            &acIfLoverOpenEyes,
            &acWinMafia,
            &acWinCivilians,
            &acWinJester,
            &acWinNobody,
            &acWinLovers,
            &acWinSerialKiller};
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
    if (!(sliderValue > 0.0f)) return kSilence;
    return std::max(kSilence, 20.0f * std::log10(std::min(sliderValue, 1.0f)));
}

void AudioManager::SetLevel(const std::string& parameter, const std::string& logText,
                            float sliderValue) {
    mixer.SetLevel(parameter, LevelFor(sliderValue));
    settings_.SetFloat(parameter, sliderValue);
    log_.Write(logText + FormatFloat(settings_.GetFloat(parameter, kDefaultPosition)));
}

void AudioManager::SetVoiceLevel(float sliderValue) {
    SetLevel("VolVoices", "Set voices to: ", sliderValue);
}

void AudioManager::SetMusicLevel(float sliderValue) {
    SetLevel("VolMusic", "Set music to: ", sliderValue);
}

void AudioManager::ApplyStoredLevels() {
    mixer.SetLevel("VolVoices", LevelFor(settings_.GetFloat("VolVoices", kDefaultPosition)));
    mixer.SetLevel("VolMusic", LevelFor(settings_.GetFloat("VolMusic", kDefaultPosition)));
}

void AudioManager::playerDeathLine(int32_t playerIndex) {
    switch (gameData->players[static_cast<std::size_t>(playerIndex)].role) {
        case Role::Civilian:
        case Role::Doctor:
        case Role::Detective:
        case Role::Sheriff:
        case Role::Mayor:
        case Role::Lookout:
        case Role::Vigilante:
            PlayAudioClip(acTrialCivilian);
            return;
        case Role::Mafia:
        case Role::Godfather:
        case Role::Disabler:
        case Role::Framer:
            PlayAudioClip(acTrialMafia);
            return;
        case Role::Jester:
            PlayAudioClip(acTrialJester);
            return;
        case Role::Lover:
            PlayAudioClip(acTrialLover);
            return;
        case Role::SerialKiller:
            PlayAudioClip(acTrialSk);
            return;
        case Role::None:
        case Role::ALLMAFIA:
            return;
    }
}

}  // namespace mafia
