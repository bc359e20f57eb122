#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "content/NarrationClips.h"
#include "model/Faction.h"
#include "model/Role.h"

namespace mafia {

// The side a role plays for as the table sees it, by which the set-up menus group the roles.
// It is not always the faction: the Lover counts as a civilian but plays for himself.
enum class Side : int32_t { Town, Mafia, Independent };

// Everything the game knows of one role. A new role is a new row in RoleTable.cpp, and, if it
// wakes at night, a night screen in NightSteps.cpp.
struct RoleInfo {
    Role role;
    Faction faction;
    Side side;
    // What its holder is shown, and what an investigation of him reads when he is not framed.
    const char* name;
    const char* investigation;
    const char* description;
    // One line for the guide, "Doctor (town): saves one player ...": who, and whose side he is
    // on, then what he does. The set-up shows what he does under the role's toggle.
    const char* guideName = "";
    const char* summary = "";
    // The stem its set-up toggles are named from: "doctor" gives doctorToggle,
    // modernDoctorToggle and modernDoctorPublicToggle. Null for a role no toggle deals.
    const char* toggleStem = nullptr;
    // Whether a deal that makes roles public (by a Public switch or by chance) may make this
    // one public: its job then reads its name.
    bool canBePublic = false;
    // Its weight within its group where roles are drawn by chance, and the chance it is public
    // once drawn.
    float weight = 0.0f;
    float publicChance = 0.0f;
    // The Mafia's kill is carried out by the living member of the lowest rank; -1 outside it.
    int32_t killerRank = -1;
    // The line that wakes it at night, and the one for a night where it may not be in play.
    std::optional<ClipId> wakeClip = std::nullopt;
    std::optional<ClipId> wakeIfPresentClip = std::nullopt;
    // The line the death report plays when it reveals that a dead player held the role.
    std::optional<ClipId> deathLine = std::nullopt;
};

// Every role, the special ones in the order the set-ups deal them.
std::span<const RoleInfo> Roles();
// The row of `role`; null for a value that is no role (`ALLMAFIA`, anything out of range).
const RoleInfo* FindRole(Role role);

}  // namespace mafia
