#pragma once

#include <cstddef>
#include <iterator>
#include <string>

namespace mafia::content {

// The words of the menus around the game.

inline constexpr const char* kVolumeWarningTitle = "Sound on";
inline constexpr const char* kVolumeWarningText =
    "The game master speaks aloud all night long. Turn the volume up and lay the phone where "
    "the whole table can hear it.";
inline constexpr const char* kLoadingText = "Setting the table...";

// The names menu's button that forgets the group it offers.
inline constexpr const char* kClearNames = "Clear names";

inline constexpr const char* kWhatsNewTitle = "New in this version";
inline constexpr const char* kWhatsNew =
    "A game master for 4 to 15 players: classic games with every special role, a narrated "
    "night, timed days and secret votes, and modern and randomizer games with public jobs, a "
    "town hall, trials and roles drawn by chance.";

// A game an earlier run left cut off: the main menu's offer, the question before it is thrown
// away, and what the menu says when it cannot be resumed.
inline constexpr const char* kCutOffGameText =
    "A game was cut off before its end. Resume it where it stopped, or discard it.";
inline constexpr const char* kDiscardGameQuestion =
    "Discard the game that was cut off? It cannot be resumed afterwards.";
inline constexpr const char* kCutOffOtherVersion =
    "A game was cut off, but it was played on another version of the app, so it cannot be "
    "resumed.";
inline constexpr const char* kCutOffDamaged =
    "A game was cut off, but what was kept of it is damaged, so it cannot be resumed.";

// Another copy of the app holds the data folder: this one keeps nothing, or is closed.
inline constexpr const char* kFolderHeldText =
    "Mafia GM is already open on this phone. A game played in this window is not kept, and "
    "cannot be resumed if the app is closed.";
inline constexpr const char* kFolderHeldQuit = "Quit";
inline constexpr const char* kFolderHeldPlay = "Play, keeping nothing";

// The game's journal could no longer be kept (a full disk, or a game longer than a journal
// holds): said on the pause screen, which shows no secret, and the game paused to show it once.
inline constexpr const char* kJournalStoppedText =
    "This game can no longer be kept on the phone: if the app is closed now, the game cannot be "
    "resumed where it stopped. Play on to its end as usual.";

// Said when two seats' names are the same once what a name keeps of its text is kept; the
// name goes between the two.
inline constexpr const char* kSameNameStart = "Two players are called ";
inline constexpr const char* kSameNameEnd = ". Give each player a name of their own.";

// A count as the guide and the reports say it: in words while the words go ("three").
inline std::string CountInWords(std::size_t count) {
    static constexpr const char* kWords[] = {"no",  "one",   "two",   "three", "four", "five",
                                             "six", "seven", "eight", "nine",  "ten"};
    return count < std::size(kWords) ? kWords[count] : std::to_string(count);
}

}  // namespace mafia::content
