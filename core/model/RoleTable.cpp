// The roles of the game: one row each, read by the role texts, the set-up menus and their deal,
// the choice lists, the night and the death report.
#include "model/RoleTable.h"

#include <algorithm>
#include <array>

namespace mafia {
namespace {

using enum ClipId;

// Holds one constant row per role and finds a row by its role value. `Roles` hands out the whole
// array to walk, and `FindRole` picks a single row from it. The rows do not follow the enum
// values: index 5 is the Lover, while value 5 is the Godfather, so a role must never be used as an
// index. A field that a row leaves out takes the default in `RoleInfo`: the Civilian has no toggle
// stem, killer rank -1 and no wake line. The named fields must keep the order in which the struct
// declares them, or the row does not compile.
const std::array kRoles = {
    RoleInfo{
        .role = Role::Civilian,
        .faction = Faction::Civilian,
        .side = Side::Town,
        .name = "Civilian",
        .investigation = "Civilian",
        .description = "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: none.",
        .guideName = "Civilian (town)",
        .summary = "no power of his own; finds the Mafia by talking and voting.",
        .deathLine = acTrialCivilian,
    },
    RoleInfo{
        .role = Role::Mafia,
        .faction = Faction::Mafia,
        .side = Side::Mafia,
        .name = "Member of the Mafia",
        .investigation = "Member of the Mafia",
        .description = "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: Can murder "
                       "people during the night.",
        .guideName = "Mafia",
        .summary = "wakes with the other members each night to choose who to kill.",
        .killerRank = 0,
        .wakeClip = acMafiaOpenEyes,
        .wakeIfPresentClip = acIfMafiaOpenEyes,
        .deathLine = acTrialMafia,
    },
    RoleInfo{
        .role = Role::Doctor,
        .faction = Faction::Civilian,
        .side = Side::Town,
        .name = "Doctor",
        .investigation = "Civilian",
        .description = "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: Can "
                       "save one person during the night. Cannot be the person you saved last "
                       "round.",
        .guideName = "Doctor (town)",
        .summary = "saves one player each night, never the same one twice running.",
        .toggleStem = "doctor",
        .canBePublic = true,
        .weight = 0.5f,
        .publicChance = 0.5f,
        .wakeClip = acDoctorOpenEyes,
        .wakeIfPresentClip = acIfDoctorOpenEyes,
        .deathLine = acTrialCivilian,
    },
    RoleInfo{
        .role = Role::Detective,
        .faction = Faction::Civilian,
        .side = Side::Town,
        .name = "Detective",
        .investigation = "Civilian",
        .description = "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: can "
                       "look at peoples roles during the night.",
        .guideName = "Detective (town)",
        .summary = "investigates a player each night and learns his side.",
        .toggleStem = "detective",
        .canBePublic = true,
        .weight = 0.3f,
        .publicChance = 0.3f,
        .wakeClip = acDetectiveOpenEyes,
        .wakeIfPresentClip = acIfDetectiveOpenEyes,
        .deathLine = acTrialCivilian,
    },
    RoleInfo{
        .role = Role::Godfather,
        .faction = Faction::Mafia,
        .side = Side::Mafia,
        .name = "Godfather",
        .investigation = "Civilian",
        .description = "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: Can murder "
                       "people during the night. If investigate, you will appear to be a "
                       "civilian.",
        .guideName = "Godfather (Mafia)",
        .summary = "kills with the Mafia, but reads as a civilian to the Detective.",
        .toggleStem = "godfather",
        .weight = 0.6f,
        .killerRank = 2,
        .deathLine = acTrialMafia,
    },
    RoleInfo{
        .role = Role::Lover,
        .faction = Faction::Civilian,
        .side = Side::Independent,
        .name = "Lover",
        .investigation = "Independent",
        .description = "Faction: Independent.\n\nGoal: have you and your lover be the last one's "
                       "alive.\n\nAbilities: Fall in love with someone. If one of you dies, you "
                       "both die.",
        .guideName = "Lover (his own side)",
        .summary = "falls in love on the first night; if one of the two dies, so does the other, "
                   "and they win as the last two alive.",
        .toggleStem = "lover",
        .weight = 0.1f,
        .wakeClip = acLoverOpenEyes,
        .wakeIfPresentClip = acIfLoverOpenEyes,
        .deathLine = acTrialLover,
    },
    RoleInfo{
        .role = Role::Jester,
        .faction = Faction::None,
        .side = Side::Independent,
        .name = "Jester",
        .investigation = "Independent",
        .description = "Faction: Independent.\n\nGoal: Get yourself put on trial and found guilty "
                       "by any means possible.\n\nAbilities: none.",
        .guideName = "Jester (his own side)",
        .summary = "wins by getting himself condemned by the town.",
        .toggleStem = "jester",
        .weight = 0.1f,
        .deathLine = acTrialJester,
    },
    RoleInfo{
        .role = Role::Sheriff,
        .faction = Faction::Civilian,
        .side = Side::Town,
        .name = "Sheriff",
        .investigation = "Civilian",
        .description = "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: Can "
                       "shoot someone during the day, at any time.",
        .guideName = "Sheriff (town)",
        .summary = "may shoot one player, once, openly during the day.",
        .toggleStem = "sheriff",
        .canBePublic = true,
        .weight = 0.8f,
        .publicChance = 0.8f,
        .deathLine = acTrialCivilian,
    },
    RoleInfo{
        .role = Role::Mayor,
        .faction = Faction::Civilian,
        .side = Side::Town,
        .name = "Mayor",
        .investigation = "Civilian",
        .description = "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: Votes "
                       "cast by you will be worth double. ANNOUNCE YOU ARE THE MAYOR NOW!",
        .guideName = "Mayor (town)",
        .summary = "his vote counts twice, and he says who he is as soon as he is dealt.",
        .toggleStem = "mayor",
        .canBePublic = true,
        .weight = 1.0f,
        .publicChance = 1.0f,
        .deathLine = acTrialCivilian,
    },
    RoleInfo{
        .role = Role::Lookout,
        .faction = Faction::Civilian,
        .side = Side::Town,
        .name = "Lookout",
        .investigation = "Civilian",
        .description = "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: During "
                       "the night you can watch someone, and will be given a list of people that "
                       "visited them.",
        .guideName = "Lookout (town)",
        .summary = "watches a player at night and learns who visited him.",
        .toggleStem = "lookout",
        .canBePublic = true,
        .weight = 0.2f,
        .publicChance = 0.2f,
        .wakeClip = acLookoutOpenEyes,
        .wakeIfPresentClip = acIfLookoutOpenEyes,
        .deathLine = acTrialCivilian,
    },
    RoleInfo{
        .role = Role::Vigilante,
        .faction = Faction::Civilian,
        .side = Side::Town,
        .name = "Vigilante",
        .investigation = "Civilian",
        .description = "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: During "
                       "the night you can watch someone, and anyone who visits them will get "
                       "shot. You can only shoot once!",
        .guideName = "Vigilante (town)",
        .summary = "watches a player at night and shoots everyone who visits him; once a game.",
        .toggleStem = "vigilante",
        .canBePublic = true,
        .weight = 0.1f,
        .publicChance = 0.1f,
        .wakeClip = acVigilanteOpenEyes,
        .wakeIfPresentClip = acIfVigilanteOpenEyes,
        .deathLine = acTrialCivilian,
    },
    RoleInfo{
        .role = Role::Disabler,
        .faction = Faction::Mafia,
        .side = Side::Mafia,
        .name = "Disabler",
        .investigation = "Member of the Mafia",
        .description = "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: You will be "
                       "able to stop someone from preforming their role in the night. It cannot "
                       "be the same person two nights in a row.",
        .guideName = "Disabler (Mafia)",
        .summary = "blocks one player's night power, never the same player two nights running.",
        .toggleStem = "disabler",
        .weight = 0.2f,
        .killerRank = 1,
        .wakeClip = acDisablerOpenEyes,
        .wakeIfPresentClip = acIfDisablerOpenEyes,
        .deathLine = acTrialMafia,
    },
    RoleInfo{
        .role = Role::Framer,
        .faction = Faction::Mafia,
        .side = Side::Mafia,
        .name = "Framer",
        .investigation = "Member of the Mafia",
        .description = "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: You can frame "
                       "someone, so if they are investigated they will look like a member of the "
                       "mafia.",
        .guideName = "Framer (Mafia)",
        .summary = "frames a player, who then reads as Mafia to the Detective that night.",
        .toggleStem = "framer",
        .weight = 0.3f,
        .killerRank = 1,
        .wakeClip = acFramerOpenEyes,
        .wakeIfPresentClip = acIfFramerOpenEyes,
        .deathLine = acTrialMafia,
    },
    RoleInfo{
        .role = Role::SerialKiller,
        .faction = Faction::None,
        .side = Side::Independent,
        .name = "Serial Killer",
        .investigation = "Independent",
        .description = "Faction: Independent.\n\nGoal: be the last person alive.\n\nAbilities: "
                       "Can murder people during the night.",
        .guideName = "Serial Killer (his own side)",
        .summary = "kills one player each night and wins as the last one alive.",
        .toggleStem = "serialKiller",
        .weight = 0.1f,
        .wakeClip = acSerialKillerOpenEyes,
        .wakeIfPresentClip = acIfSerialKillerOpenEyes,
        .deathLine = acTrialSk,
    },
    // No role: nothing to show, to investigate or to play.
    RoleInfo{
        .role = Role::None,
        .faction = Faction::None,
        .side = Side::Independent,
        .name = "",
        .investigation = "",
        .description = "",
    },
};

}  // namespace

// Gives a view of the rows, not a copy. The array lives as long as the program, so a caller may
// keep the span, a row's address or the texts in it. The walk also meets the plain Civilian and
// Mafia and the last row, `None`, whose texts are empty; these three have a null `toggleStem`, so
// code that builds toggle names from the stem has to pass over them. `ALLMAFIA` has no row and
// does not turn up. Since the special roles stand in dealing order, moving a row changes more than
// the look of the table.
std::span<const RoleInfo> Roles() {
    // The array converts to the span by itself, and the length comes from the number of rows, 15
    // as the table stands. A row added above therefore reaches every caller with no count to
    // update here. The elements are const, so a caller can read a role's weights and texts but
    // cannot change them for the rest of the program.
    return kRoles;
}

// Compares `role` with each row in turn and returns the address of the first match, so a second
// row for the same role would never be found. `None` has a row of its own: it gives a pointer to
// empty texts, not null, and a null check does not tell whether a player holds a role. Callers
// that may pass any value check the result, as `rolesFaction` does. The night's `OpenChoice`
// dereferences it at once, so the role of each choice screen needs a row here with its wake line
// filled in.
const RoleInfo* FindRole(Role role) {
    // The scan leaves the table free to keep its own order: for the Godfather, value 5, it stops
    // at index 4 after five comparisons, and for `ALLMAFIA`, value 15, it passes all the rows and
    // ends at `end()`. With so few rows this costs little. `const auto*` takes the iterator as a
    // plain pointer, so the row found can be returned as it is.
    const auto* row = std::find_if(kRoles.begin(), kRoles.end(),
                                   [role](const RoleInfo& r) { return r.role == role; });
    // `end()` points one past the last row and must not be read, so a miss becomes null here. A
    // hit points into the table itself: the caller does not own it and must not delete it, and two
    // lookups of one role give the same address.
    return row != kRoles.end() ? row : nullptr;
}

}  // namespace mafia
