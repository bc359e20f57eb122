#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameModes.h"
#include "content/RoundScripts.h"

namespace mafia {

class ButtonManager;
struct ModeSetUp;

// The numbers a set-up's fields give the game about to be played; 0 for one the mode asks
// none of.
struct SetUpNumbers {
    int32_t players = 0;
    int32_t mafia = 0;
    int32_t dayMinutes = 0;
    int32_t townHallMinutes = 0;
};

// A set-up's number field: what it is called and captioned, the number it gives, what is said
// when it is left empty, and the least and most it takes with what is said past them (null
// where any number is taken).
struct FieldInfo {
    const char* name;
    const char* caption;
    int32_t SetUpNumbers::*number;
    const char* emptyMessage;
    int64_t least = std::numeric_limits<int64_t>::min();
    const char* tooLow = nullptr;
    int64_t most = std::numeric_limits<int64_t>::max();
    const char* tooHigh = nullptr;
};

// How a set-up puts roles in the game: not at all (its deal is fixed), one switch a role, one
// a role with a Public switch for each role that can be public, or one choice of how often
// special roles come up.
enum class RoleSwitchKind { None, Plain, WithPublic, Frequency };

// One of the frequency choice's switches, and the chance of a special role it gives.
struct FrequencyInfo {
    const char* name;
    const char* caption;
    float chance;
};

// Everything the game knows of one mode. A new mode is a new value in `content::GameMode` and
// a new row in ModeTable.cpp, pointing at the refusal and the deal it shares or brings (a deal
// of its own is a function beside its row), and its screen in the app.
struct ModeInfo {
    content::GameMode mode;
    // "classic": the driver's --mode word, and how the names of the set-up's own labels and
    // lists start (classicTitle, classicTownHeading, classicModeText).
    const char* word;
    // The mode chooser's button that opens the set-up, its text and the line under it.
    const char* playButton;
    const char* buttonText;
    const char* chooserText;
    // The set-up's menu, its title's object and text.
    const char* menu;
    const char* title;
    const char* titleText;
    // The number fields, in the order they are laid out and read.
    std::vector<FieldInfo> fields;
    RoleSwitchKind switches;
    // How its role switches' names start: "" for doctorToggle, "modern" for modernDoctorToggle.
    const char* roleToggles = "";
    // The frequency choice's heading and switches, low to high.
    const char* frequencyHeading = "";
    std::vector<FrequencyInfo> frequencies{};
    // The switch that keeps the roles of the dead secret, Next and Back.
    const char* secretRoles;
    const char* next;
    const char* back;
    // The numbers the mode gives without asking; a field's number is put over its own.
    SetUpNumbers fixed{};
    // Why a set-up of valid numbers cannot be dealt, said before anything is drawn; nothing
    // when it can. The fields' own limits are checked before; null where they are all.
    std::optional<std::string> (*refusal)(const ButtonManager&, const ModeSetUp&,
                                          const SetUpNumbers&) = nullptr;
    // Hands the roles to the seated Civilians (by `ButtonManager::PlayerSetRolePublic`); false
    // at the first that found no Civilian.
    bool (*deal)(ButtonManager&, const ModeSetUp&, const SetUpNumbers&) = nullptr;
    // Whether the deal empties every job first (a mode without public jobs).
    bool clearJobs;
    // The cycle of round states, and the states before and after it.
    std::vector<RoundScripts> (*loop)();
    RoundScripts firstState;
    RoundScripts endState;
    // Its line in the guide's section on the modes.
    const char* guide;

    // The field that gives `number`, or null when the mode asks for none.
    const FieldInfo* FieldFor(int32_t SetUpNumbers::*number) const;
};

// The Mafia count a set-up suggests for `players`: a quarter of the table, rounded to the
// nearest with halves down, and at least one. The town keeps a majority for several days, which
// gives it votes enough to find the Mafia, and the Mafia still wins often enough to be feared;
// it never asks for the whole table, which no set-up takes.
int32_t SuggestedMafia(int32_t players);

// The numbers every set-up opens with on a first run: a table of seven, the Mafia count
// suggested for it, and the minutes the game itself gives a day and a town hall.
SetUpNumbers FirstNumbers();

// Every mode, in the mode chooser's order, which is `content::GameMode`'s.
std::span<const ModeInfo> Modes();
const ModeInfo& ModeOf(content::GameMode mode);
// The row whose --mode word is `word`; null for none.
const ModeInfo* FindMode(std::string_view word);

// The name `mode`'s set-up gives the switch of the role whose toggle stem is `stem`
// ("doctor"), or of its Public switch: doctorToggle, modernDoctorToggle,
// modernDoctorPublicToggle. Only for a mode with role switches.
std::string RoleToggleName(const ModeInfo& mode, std::string_view stem, bool publicSwitch = false);
inline std::string RoleToggleName(content::GameMode mode, std::string_view stem,
                                  bool publicSwitch = false) {
    return RoleToggleName(ModeOf(mode), stem, publicSwitch);
}

}  // namespace mafia
