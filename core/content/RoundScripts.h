#pragma once

#include <cstdint>
#include <string>

namespace mafia {

// The twelve round states. Plain 32-bit values: a game loop may hold any integer, and the
// machine creates nothing for a value it does not know.
enum class RoundScripts : int32_t {
    RoleState = 0,
    DiscussionState = 1,
    VotingState = 2,
    TrialState = 3,
    NightState = 4,
    SheriffState = 5,
    WinScreenState = 6,
    DeathState = 7,
    RoleDoubleRoleState = 8,
    DayPeriodState = 9,
    TownHallState = 10,
    NightRandomizerState = 11,
};

inline constexpr int32_t kRoundScriptsCount = 12;

// The member's name ("NightState"), or the number for a value outside the twelve.
std::string RoundScriptsName(RoundScripts state);

}  // namespace mafia
