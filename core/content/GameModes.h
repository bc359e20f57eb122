#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mafia::content {

// The three ways a game is played, in the mode chooser's order.
enum class GameMode { Classic, Modern, Randomizer };
inline constexpr std::array<GameMode, 3> kGameModes = {GameMode::Classic, GameMode::Modern,
                                                       GameMode::Randomizer};

// What a mode and its set-up's objects are called. The layout names the objects from this row,
// and random play, the fuzzers and the tests find them by it, so a name has one spelling.
struct ModeNames {
    // "classic": the driver's --mode word, and how the set-up's own headings start
    // (classicTitle, classicTownHeading).
    const char* mode;
    // The mode chooser's button that opens the set-up, the set-up's menu and its title.
    const char* playButton;
    const char* menu;
    const char* title;
    // The number fields, in the order they are laid out and read: the players, the Mafia
    // members, the day's minutes and the town hall's; null where the mode asks for none.
    const char* players;
    const char* mafia;
    const char* day;
    const char* townHall;
    // How its role switches' names start: "" for doctorToggle, "modern" for
    // modernDoctorToggle; null where the mode deals without them.
    const char* roleToggles;
    // The switch that keeps the roles of the dead secret, Next and Back.
    const char* secretRoles;
    const char* next;
    const char* back;
};

inline constexpr std::array<ModeNames, 3> kModeNames = {{
    {"classic", "ClassicPlayButton", "ClassicGameSetupMenu", "classicTitle", "playerNumberInput",
     "mafiaNumberInput", "timeNumberInput", nullptr, "", "classicShowOnlyFactionInput",
     "StartGameClassicButton", "ClassicGameSetupMenuBack"},
    {"modern", "ModernPlayButton", "ModernGameSetupMenu", "modernTitle", "modernPlayerNumberInput",
     "modernMafiaNumberInput", "modernDayTimeInput", "modernTownHallInput", "modern",
     "modernShowOnlyFactionInput", "StartGameModernButton", "ModernGameSetupMenuBack"},
    {"randomizer", "RandomizerPlayButton", "RandomizerGameSetupMenu", "randomizerTitle",
     "randomizerPlayerNumberInput", nullptr, "randomizerDayTimeInput", "randomizerTownHallInput",
     nullptr, "randomizerShowOnlyFactionInput", "StartGameRandomizerButton",
     "RandomizerGameSetupMenuBack"},
}};

inline const ModeNames& NamesOf(GameMode mode) {
    return kModeNames[static_cast<std::size_t>(mode)];
}

// The randomizer's switches of how often special roles come up: low, medium, high.
inline constexpr std::array<const char*, 3> kFrequencyToggles = {
    "randomizerLowToggle", "randomizerMediumToggle", "randomizerHighToggle"};

// The name `mode`'s set-up gives the switch of the role whose toggle stem is `stem`
// ("doctor"), or of its Public switch: doctorToggle, modernDoctorToggle,
// modernDoctorPublicToggle. Only for a mode with role switches.
std::string RoleToggleName(GameMode mode, std::string_view stem, bool publicSwitch = false);

}  // namespace mafia::content
