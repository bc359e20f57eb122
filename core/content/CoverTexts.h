#pragma once

#include <string>

namespace mafia::content {

// The words of the cover that stands in front of a resumed game's secret screen: what comes
// next, never what the screen shows. The one who restarted the app reads them, so they name
// nobody's role.

inline constexpr const char* kCoverTitle = "Game resumed";
inline constexpr const char* kCoverButton = "Show the screen";
inline constexpr const char* kCoverNight = "Night: put the phone in the middle and close your eyes";

// What the phone went round for when it stopped.
inline constexpr const char* kStoppedAtTheReveal = "reveal";
inline constexpr const char* kStoppedAtTheVote = "vote";
inline constexpr const char* kStoppedAtTheSentence = "sentence";

// "The game was stopped during the vote. Give the phone to Ann.": `moment` is one of the
// above, `name` the player whose screen comes next.
inline std::string StoppedDuring(const std::string& moment, const std::string& name) {
    return "The game was stopped during the " + moment + ". Give the phone to " + name + ".";
}

}  // namespace mafia::content
