#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/AudioClip.h"

namespace mafia {

class AudioOutput;
class DebugLog;
class GameData;
class GameManager;
class SettingsStore;
class UIManager;

// The game master's voice: one voice channel (a new line cuts the one playing), one looping
// music channel for the night, and the two stored volume levels.
class AudioManager {
public:
    AudioManager(AudioOutput& output, SettingsStore& settings, DebugLog& log);

    AudioOutput& audioSource;
    GameManager* gameManager = nullptr;
    UIManager* uiManager = nullptr;
    GameData* gameData = nullptr;
    AudioOutput& musicSource;
    AudioOutput& mixer;

    AudioClip acNobodyDied{"acNobodyDied"};
    AudioClip acSomebodyKilled{"acSomebodyKilled"};
    AudioClip acTrialCivilian{"acTrialCivilian"};
    AudioClip acTrialMafia{"acTrialMafia"};
    AudioClip acTrialNobody{"acTrialNobody"};
    AudioClip acTrialLover{"acTrialLover"};
    AudioClip acTrialSk{"acTrialSk"};
    AudioClip acTrialJester{"acTrialJester"};
    AudioClip acSomeoneElseDied{"acSomeoneElseDied"};
    AudioClip acSheriffShot{"acSheriffShot"};
    AudioClip acFoundGuilty{"acFoundGuilty"};
    AudioClip acTrialStart{"acTrialStart"};
    AudioClip acTrialFromTownHall{"acTrialFromTownHall"};
    AudioClip acSentencedGuilty{"acSentencedGuilty"};
    AudioClip acSentencedInnocent{"acSentencedInnocent"};
    AudioClip acTrialDefense{"acTrialDefense"};
    AudioClip acTrialDefenseOver{"acTrialDefenseOver"};
    AudioClip acTownHallStarting{"acTownHallStarting"};
    AudioClip acDiscussionStart{"acDiscussionStart"};
    AudioClip acTurningNightTime{"acTurningNightTime"};
    AudioClip acCloseEyes{"acCloseEyes"};
    AudioClip acDoctorOpenEyes{"acDoctorOpenEyes"};
    AudioClip acMafiaOpenEyes{"acMafiaOpenEyes"};
    AudioClip acDetectiveOpenEyes{"acDetectiveOpenEyes"};
    AudioClip acLookoutOpenEyes{"acLookoutOpenEyes"};
    AudioClip acVigilanteOpenEyes{"acVigilanteOpenEyes"};
    AudioClip acFramerOpenEyes{"acFramerOpenEyes"};
    AudioClip acDisablerOpenEyes{"acDisablerOpenEyes"};
    AudioClip acSerialKillerOpenEyes{"acSerialKillerOpenEyes"};
    AudioClip acLoverOpenEyes{"acLoverOpenEyes"};
    AudioClip acEverybodyOpen{"acEverybodyOpen"};
    AudioClip acIfDoctorOpenEyes{"acIfDoctorOpenEyes"};
    AudioClip acIfMafiaOpenEyes{"acIfMafiaOpenEyes"};
    AudioClip acIfDetectiveOpenEyes{"acIfDetectiveOpenEyes"};
    AudioClip acIfLookoutOpenEyes{"acIfLookoutOpenEyes"};
    AudioClip acIfVigilanteOpenEyes{"acIfVigilanteOpenEyes"};
    AudioClip acIfFramerOpenEyes{"acIfFramerOpenEyes"};
    AudioClip acIfDisablerOpenEyes{"acIfDisablerOpenEyes"};
    AudioClip acIfSerialKillerOpenEyes{"acIfSerialKillerOpenEyes"};
    AudioClip acIfLoverOpenEyes{"acIfLoverOpenEyes"};
    AudioClip acWinMafia{"acWinMafia"};
    AudioClip acWinCivilians{"acWinCivilians"};
    AudioClip acWinJester{"acWinJester"};
    AudioClip acWinNobody{"acWinNobody"};
    AudioClip acWinLovers{"acWinLovers"};
    AudioClip acWinSerialKiller{"acWinSerialKiller"};

    // Every clip field, in declaration order.
    std::vector<const AudioClip*> AllClips() const;

    void PlayAudioClip(const AudioClip& clip);
    void StartMusic();
    void StopMusic();
    // Slider positions from 0 to 1; the lowest position is silence.
    void SetVoiceLevel(float sliderValue);
    void SetMusicLevel(float sliderValue);
    // Applies the stored levels to the mixer, as at start-up.
    void ApplyStoredLevels();
    // The role-reveal line for a dead player, chosen by the player's role.
    void playerDeathLine(int32_t playerIndex);

    // The mixer's level for a slider position: 20 log10(position) dB, silence at 0.
    static float LevelFor(float sliderValue);
    static constexpr float kSilence = -80.0f;
    static constexpr float kDefaultPosition = 0.75f;

private:
    void SetLevel(const std::string& parameter, const std::string& logText, float sliderValue);

    SettingsStore& settings_;
    DebugLog& log_;
};

}  // namespace mafia
