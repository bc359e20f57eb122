#pragma once

#include <cstdint>

// Every recorded line, by the name of the AudioManager field that holds it, in declaration
// order. This one list makes the fields, the clip ids and the list of all clips; the front end
// finds each recording by the same name (voice/NAME.ogg), and tools/narration/lines.tsv holds
// what each one says.
#define MAFIA_NARRATION_CLIPS(CLIP) \
    CLIP(acNobodyDied)              \
    CLIP(acSomebodyKilled)          \
    CLIP(acTrialCivilian)           \
    CLIP(acTrialMafia)              \
    CLIP(acTrialNobody)             \
    CLIP(acTrialLover)              \
    CLIP(acTrialSk)                 \
    CLIP(acTrialJester)             \
    CLIP(acSomeoneElseDied)         \
    CLIP(acSheriffShot)             \
    CLIP(acFoundGuilty)             \
    CLIP(acTrialStart)              \
    CLIP(acTrialFromTownHall)       \
    CLIP(acSentencedGuilty)         \
    CLIP(acSentencedInnocent)       \
    CLIP(acTrialDefense)            \
    CLIP(acTrialDefenseOver)        \
    CLIP(acTownHallStarting)        \
    CLIP(acDiscussionStart)         \
    CLIP(acTurningNightTime)        \
    CLIP(acCloseEyes)               \
    CLIP(acDoctorOpenEyes)          \
    CLIP(acMafiaOpenEyes)           \
    CLIP(acDetectiveOpenEyes)       \
    CLIP(acLookoutOpenEyes)         \
    CLIP(acVigilanteOpenEyes)       \
    CLIP(acFramerOpenEyes)          \
    CLIP(acDisablerOpenEyes)        \
    CLIP(acSerialKillerOpenEyes)    \
    CLIP(acLoverOpenEyes)           \
    CLIP(acEverybodyOpen)           \
    CLIP(acIfDoctorOpenEyes)        \
    CLIP(acIfMafiaOpenEyes)         \
    CLIP(acIfDetectiveOpenEyes)     \
    CLIP(acIfLookoutOpenEyes)       \
    CLIP(acIfVigilanteOpenEyes)     \
    CLIP(acIfFramerOpenEyes)        \
    CLIP(acIfDisablerOpenEyes)      \
    CLIP(acIfSerialKillerOpenEyes)  \
    CLIP(acIfLoverOpenEyes)         \
    CLIP(acWinMafia)                \
    CLIP(acWinCivilians)            \
    CLIP(acWinJester)               \
    CLIP(acWinNobody)               \
    CLIP(acWinLovers)               \
    CLIP(acWinSerialKiller)

namespace mafia {

// A recorded line, for data that names one without reaching the AudioManager (the role table).
enum class ClipId : int32_t {
#define MAFIA_CLIP_ID(field) field,
    MAFIA_NARRATION_CLIPS(MAFIA_CLIP_ID)
#undef MAFIA_CLIP_ID
};

}  // namespace mafia
