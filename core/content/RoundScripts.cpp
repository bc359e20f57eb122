/*
 * Turns a round state into its name by indexing a fixed table with the enum's value, so the
 * table's order has to follow the enum's numbering.
 */
#include "content/RoundScripts.h"

namespace mafia {

std::string RoundScriptsName(RoundScripts state) {
    static const char* const kNames[kRoundScriptsCount] = {
        "RoleState",           "DiscussionState", "VotingState",    "TrialState",
        "NightState",          "SheriffState",    "WinScreenState", "DeathState",
        "RoleDoubleRoleState", "DayPeriodState",  "TownHallState",  "NightRandomizerState"};
    const auto v = static_cast<int32_t>(state);
    if (v < 0 || v >= kRoundScriptsCount) return std::to_string(v);
    return kNames[v];
}

}  // namespace mafia
