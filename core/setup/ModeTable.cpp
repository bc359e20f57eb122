// The mode table: one row a mode, in the mode chooser's order. The layout builds the chooser
// and each set-up from its row, Next reads, checks and deals by it, and random play, the
// fuzzers and the tests find every set-up's objects by it.
#include "setup/ModeTable.h"

#include <algorithm>
#include <array>

#include "content/GameLoops.h"
#include "setup/ButtonManager.h"

namespace mafia {
namespace {

using content::GameMode;
using enum RoundScripts;

// Describes each mode as data, so the same set-up code can serve them all. MakeModes builds the
// rows from small field helpers and from functions that forward the check and the deal to the
// ButtonManager. Modes keeps the built rows and lends them out, and ModeOf and FindMode look one
// up by enum value or by word. The rest derives what goes with a row: suggested starting numbers,
// the field that fills a given number, and the names of the role switches.
constexpr const char* kPlayersEmpty = "Please enter the number of players before pressing next.";
constexpr const char* kMafiaEmpty =
    "Please enter the number of mafia members before pressing next.";
constexpr const char* kDayEmpty = "Please enter the time for the day period before pressing next.";
constexpr const char* kTownHallEmpty =
    "Please enter the time for the townhall period before pressing next.";

// Every mode seats 4 to 15 and gives the day at least a minute.
FieldInfo Players(const char* name) {
    // The values go in by position, so they must keep the order of FieldInfo's members: each limit
    // stands right before the message for breaking it.
    return {name,
            "Players",
            &SetUpNumbers::players,
            kPlayersEmpty,
            4,
            "The number of players is too low.",
            15,
            "The number of players is too high."};
}

// Caption and empty message are passed in because Classic calls this time the discussion, the
// other modes the day. A typed 0 falls below the limit of 1 and gets the message after it.
FieldInfo DayMinutes(const char* name, const char* caption, const char* emptyMessage) {
    return {name,         caption, &SetUpNumbers::dayMinutes,
            emptyMessage, 1,       "Please enter a time for the length of the discussion period."};
}

// Any town-hall time is taken as entered, none and less than none included.
FieldInfo TownHallMinutes(const char* name) {
    return {name, "Town hall minutes", &SetUpNumbers::townHallMinutes, kTownHallEmpty};
}

// No fixed limits stand here, because the highest Mafia count depends on the players: 5 among 5 is
// turned down later, by ChosenRolesRefusal.
FieldInfo MafiaMembers(const char* name) {
    return {name, "Mafia members", &SetUpNumbers::mafia, kMafiaEmpty};
}

// The roles switched on with the Mafia count, and the roles drawn by chance.
std::optional<std::string> ChosenRefusal(const ButtonManager& b, const ModeSetUp& setUp,
                                         const SetUpNumbers& numbers) {
    // The manager comes in as an argument because the rows are built once and kept, while the
    // manager to ask is known at the call.
    return b.ChosenRolesRefusal(setUp, numbers);
}
bool DealChosen(ButtonManager& b, const ModeSetUp& setUp, const SetUpNumbers& numbers) {
    return b.DealChosenRoles(setUp, numbers);
}
std::optional<std::string> DrawnRefusal(const ButtonManager& b, const ModeSetUp& setUp,
                                        const SetUpNumbers& numbers) {
    // This check works from the player count and the Mafia's share of it, so its mode needs no
    // Mafia field.
    return b.DrawnRolesRefusal(setUp, numbers);
}
bool DealDrawn(ButtonManager& b, const ModeSetUp& setUp, const SetUpNumbers& numbers) {
    return b.DealDrawnRoles(setUp, numbers);
}

// Rows must be pushed in the order of GameMode's values, since ModeOf uses the value as an index.
std::vector<ModeInfo> MakeModes() {
    std::vector<ModeInfo> modes;
    // The empty roleToggles prefix leaves switch names bare, as in doctorToggle. With no town hall
    // field, FieldFor gives null for that number.
    modes.push_back({
        .mode = GameMode::Classic,
        .word = "classic",
        .playButton = "ClassicPlayButton",
        .buttonText = "Classic",
        .chooserText = "Secret roles, a discussion and a vote each day.",
        .menu = "ClassicGameSetupMenu",
        .title = "classicTitle",
        .titleText = "Classic game",
        .fields = {Players("playerNumberInput"), MafiaMembers("mafiaNumberInput"),
                   DayMinutes("timeNumberInput", "Discussion minutes",
                              "Please enter the time for the discussion period before pressing "
                              "next.")},
        .switches = RoleSwitchKind::Plain,
        .roleToggles = "",
        .secretRoles = "classicShowOnlyFactionInput",
        .next = "StartGameClassicButton",
        .back = "ClassicGameSetupMenuBack",
        .refusal = ChosenRefusal,
        .deal = DealChosen,
        .clearJobs = true,
        .loop = content::ClassicLoop,
        .firstState = RoleState,
        .endState = WinScreenState,
        .guide = "Classic: secret roles only, a discussion and a vote each day.",
    });
    modes.push_back({
        .mode = GameMode::Modern,
        .word = "modern",
        .playButton = "ModernPlayButton",
        .buttonText = "Modern",
        .chooserText = "Public jobs and public town roles, a town hall and a trial.",
        .menu = "ModernGameSetupMenu",
        .title = "modernTitle",
        .titleText = "Modern game",
        .fields = {Players("modernPlayerNumberInput"), MafiaMembers("modernMafiaNumberInput"),
                   DayMinutes("modernDayTimeInput", "Day minutes", kDayEmpty),
                   TownHallMinutes("modernTownHallInput")},
        .switches = RoleSwitchKind::WithPublic,
        .roleToggles = "modern",
        .secretRoles = "modernShowOnlyFactionInput",
        .next = "StartGameModernButton",
        .back = "ModernGameSetupMenuBack",
        .refusal = ChosenRefusal,
        .deal = DealChosen,
        .clearJobs = false,
        .loop = content::ModernLoop,
        .firstState = RoleDoubleRoleState,
        .endState = WinScreenState,
        .guide = "Modern: everyone also has a public job, some town roles can be made public, "
                 "and the day has a town hall and a trial with a defence.",
    });
    // Each chance is compared with a draw from 0 to 1, so Medium lets about half the slots try for
    // a special role. SpecialRoleChance pairs switches with these entries by index, so both must
    // keep the same order.
    modes.push_back({
        .mode = GameMode::Randomizer,
        .word = "randomizer",
        .playButton = "RandomizerPlayButton",
        .buttonText = "Randomizer",
        .chooserText = "Roles drawn by chance: nobody knows which are in play.",
        .menu = "RandomizerGameSetupMenu",
        .title = "randomizerTitle",
        .titleText = "Randomizer game",
        .fields = {Players("randomizerPlayerNumberInput"),
                   DayMinutes("randomizerDayTimeInput", "Day minutes", kDayEmpty),
                   TownHallMinutes("randomizerTownHallInput")},
        .switches = RoleSwitchKind::Frequency,
        .frequencyHeading = "How often special roles come up",
        .frequencies = {{"randomizerLowToggle", "Low", 0.2f},
                        {"randomizerMediumToggle", "Medium", 0.5f},
                        {"randomizerHighToggle", "High", 0.7f}},
        .secretRoles = "randomizerShowOnlyFactionInput",
        .next = "StartGameRandomizerButton",
        .back = "RandomizerGameSetupMenuBack",
        .refusal = DrawnRefusal,
        .deal = DealDrawn,
        .clearJobs = false,
        .loop = content::RandomizerLoop,
        .firstState = RoleDoubleRoleState,
        .endState = WinScreenState,
        .guide = "Randomizer: the roles are drawn by chance, so nobody knows which are in play, "
                 "and the night calls every role whether or not anyone holds it.",
    });
    return modes;
}

}  // namespace

// Roughly one Mafia member to four players, going up at 7, 11 and 15: 6 players give 7 / 4 = 1,
// and 7 give 8 / 4 = 2.
int32_t SuggestedMafia(int32_t players) {
    // In 64 bits: the largest number a field takes must not wrap round.
    const int64_t quarter = (int64_t{players} + 1) / 4;
    // The floor of 1 covers small counts, where 2 players would give 3 / 4 = 0. A quarter of the
    // 32-bit range always fits the cast back.
    return static_cast<int32_t>(std::max<int64_t>(quarter, 1));
}

SetUpNumbers FirstNumbers() {
    constexpr int32_t kPlayers = 7;
    // GameData's own day and town hall, five minutes each.
    constexpr int32_t kMinutes = 5;
    // The Mafia count is worked out from the players, so the two stay in step if kPlayers changes;
    // 7 gives 2.
    return {.players = kPlayers,
            .mafia = SuggestedMafia(kPlayers),
            .dayMinutes = kMinutes,
            .townHallMinutes = kMinutes};
}

// Finds a field by the SetUpNumbers member it fills, whatever its name or place in the row. Null
// means the mode does not ask for that number, as Randomizer does not for the Mafia, so check
// before use.
const FieldInfo* ModeInfo::FieldFor(int32_t SetUpNumbers::*number) const {
    for (const FieldInfo& field : fields) {
        if (field.number == number) return &field;
    }
    return nullptr;
}

std::span<const ModeInfo> Modes() {
    // Built on the first call and kept until the program ends, so spans, references and pointers
    // into the rows stay valid.
    static const std::vector<ModeInfo> kModes = MakeModes();
    return kModes;
}

const ModeInfo& ModeOf(content::GameMode mode) {
    // There is no range check: the value must be that of a mode with a row.
    return Modes()[static_cast<std::size_t>(mode)];
}

// The word must match exactly, case included; null for one no row has.
const ModeInfo* FindMode(std::string_view word) {
    for (const ModeInfo& row : Modes()) {
        if (word == row.word) return &row;
    }
    return nullptr;
}

// With the stem doctor, Classic gives doctorToggle, and Modern's Public switch gives
// modernDoctorPublicToggle. The size check keeps an empty stem from being read past the prefix.
std::string RoleToggleName(const ModeInfo& mode, std::string_view stem, bool publicSwitch) {
    const std::string_view prefix = mode.roleToggles;
    std::string name(prefix);
    name += stem;
    // Inside a longer name the stem is capitalised: modernDoctorToggle.
    if (!prefix.empty() && name.size() > prefix.size() && name[prefix.size()] >= 'a' &&
        name[prefix.size()] <= 'z') {
        name[prefix.size()] = static_cast<char>(name[prefix.size()] - 'a' + 'A');
    }
    return name + (publicSwitch ? "PublicToggle" : "Toggle");
}

}  // namespace mafia
