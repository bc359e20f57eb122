#pragma once

namespace mafia::content {

// The words of the menus around the game.

inline constexpr const char* kVolumeWarningTitle = "Sound on";
inline constexpr const char* kVolumeWarningText =
    "The game master speaks aloud all night long. Turn the volume up and lay the phone where "
    "the whole table can hear it.";
inline constexpr const char* kLoadingText = "Setting the table...";

inline constexpr const char* kWhatsNewTitle = "New in this version";
inline constexpr const char* kWhatsNew =
    "A game master for 4 to 15 players: classic games with every special role, a narrated "
    "night, timed days and secret votes, and modern and randomizer games with public jobs, a "
    "town hall, trials and roles drawn by chance.";

inline constexpr const char* kClassicModeText = "Secret roles, a discussion and a vote each day.";
inline constexpr const char* kModernModeText =
    "Public jobs and public town roles, a town hall and a trial.";
inline constexpr const char* kRandomizerModeText =
    "Roles drawn by chance: nobody knows which are in play.";

}  // namespace mafia::content
