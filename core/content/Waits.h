#pragma once

namespace mafia::content {

// The fixed waits of the game, in seconds: what the players hear between two lines when nobody
// presses. The recorded lines are cut to fit them (content/ClipSlots.cpp), so they live here.

// Long enough to set the phone down and close one's eyes before the first role is called.
inline constexpr float kFirstWait = 7.0f;
// A woken role puts the phone back and closes his eyes before the next is called.
inline constexpr float kBetweenRoles = 5.0f;
// Everybody is awake before the night's deaths are read out.
inline constexpr float kBeforeMorning = 3.0f;
// A role nobody holds still takes a turn of a length nobody can tell from a real one.
inline constexpr float kShortestAbsence = 4.0f;
inline constexpr float kLongestAbsence = 10.0f;
// The accused's time to speak before the town votes on him.
inline constexpr float kDefense = 30.0f;

}  // namespace mafia::content
