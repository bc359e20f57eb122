#include "content/ClipSlots.h"

#include <algorithm>

#include "content/Waits.h"

namespace mafia::content {
namespace {

// The quiet left after a timed line before the next can begin.

// The table has settled and every eye is shut before the first role is called.
constexpr float kQuietBeforeFirstRole = 1.5f;
// The woken role's eyes are closed again before anyone else is woken.
constexpr float kQuietForSleepers = 2.0f;
// The morning's news follows the waking call, but must not run into it.
constexpr float kQuietBeforeNews = 0.4f;
// A call nobody answers ends as a real turn might, not the instant the call stops.
constexpr float kQuietAfterUnansweredCall = 0.5f;

constexpr ClipSlot Timed(ClipId clip, float wait, float quiet, std::string_view why) {
    return {clip, wait - quiet, why};
}

constexpr ClipSlot Pressed(ClipId clip, std::string_view why) {
    return {clip, kPressedLineCap, why};
}

using enum ClipId;

constexpr std::string_view kNightCall =
    "the night's first wait, then the first role is called over it";
constexpr std::string_view kSleep = "the wait between roles, then the next role is called over it";
constexpr std::string_view kWake = "the wait before the morning, then the night's news over it";
// A night that calls every role may call one nobody holds: then its shortest draw closes the
// eyes over it.
constexpr std::string_view kCall = "the shortest wait of a role nobody holds, then eyes closed";
constexpr std::string_view kTurn = "the woken role's holder presses when he has chosen";
constexpr std::string_view kReport = "the death report waits for Next";
constexpr std::string_view kVote = "the phone is passed round; the first voter presses";
constexpr std::string_view kPeriod = "a timer of the hosts' minutes, or End Early, ends it";
constexpr std::string_view kEnd = "the end screen waits for Menu";

constexpr ClipSlot kSlots[] = {
    Timed(acTurningNightTime, kFirstWait, kQuietBeforeFirstRole, kNightCall),
    Timed(acCloseEyes, kBetweenRoles, kQuietForSleepers, kSleep),
    Timed(acEverybodyOpen, kBeforeMorning, kQuietBeforeNews, kWake),

    Timed(acIfDoctorOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfMafiaOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfDetectiveOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfLookoutOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfVigilanteOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfFramerOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfDisablerOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfSerialKillerOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),
    Timed(acIfLoverOpenEyes, kShortestAbsence, kQuietAfterUnansweredCall, kCall),

    Pressed(acDoctorOpenEyes, kTurn),
    Pressed(acMafiaOpenEyes, kTurn),
    Pressed(acDetectiveOpenEyes, kTurn),
    Pressed(acLookoutOpenEyes, kTurn),
    Pressed(acVigilanteOpenEyes, kTurn),
    Pressed(acFramerOpenEyes, kTurn),
    Pressed(acDisablerOpenEyes, kTurn),
    Pressed(acSerialKillerOpenEyes, kTurn),
    Pressed(acLoverOpenEyes, kTurn),

    Pressed(acNobodyDied, kReport),
    Pressed(acSomebodyKilled, kReport),
    Pressed(acSomeoneElseDied, kReport),
    Pressed(acTrialCivilian, kReport),
    Pressed(acTrialMafia, kReport),
    Pressed(acTrialLover, kReport),
    Pressed(acTrialSk, kReport),
    Pressed(acTrialJester, kReport),
    Pressed(acTrialNobody, kReport),
    Pressed(acSheriffShot, kReport),
    Pressed(acFoundGuilty, kReport),
    Pressed(acSentencedGuilty, kReport),
    Pressed(acSentencedInnocent, kReport),

    Pressed(acTrialStart, kVote),
    Pressed(acTrialFromTownHall, kVote),
    Pressed(acTrialDefenseOver, kVote),
    Pressed(acTrialDefense, "the accused presses Next to begin his defense"),
    Pressed(acDiscussionStart, kPeriod),
    Pressed(acTownHallStarting, kPeriod),

    Pressed(acWinMafia, kEnd),
    Pressed(acWinCivilians, kEnd),
    Pressed(acWinJester, kEnd),
    Pressed(acWinNobody, kEnd),
    Pressed(acWinLovers, kEnd),
    Pressed(acWinSerialKiller, kEnd),
};

}  // namespace

std::span<const ClipSlot> ClipSlots() {
    return kSlots;
}

const ClipSlot* FindClipSlot(ClipId clip) {
    const auto* row = std::find_if(std::begin(kSlots), std::end(kSlots),
                                   [&](const ClipSlot& s) { return s.clip == clip; });
    return row == std::end(kSlots) ? nullptr : row;
}

}  // namespace mafia::content
