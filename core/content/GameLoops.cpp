/*
 * Lists the round states of each mode in playing order, with the opening and closing screens by
 * kind of game.
 */
#include "content/GameLoops.h"

namespace mafia::content {

using enum RoundScripts;

std::vector<RoundScripts> ClassicLoop() {
    return {NightState, DeathState, DiscussionState, VotingState, DeathState};
}

std::vector<RoundScripts> ModernLoop() {
    return {NightState, DeathState, DayPeriodState, TownHallState, TrialState, DeathState};
}

// Differs from the modern loop in its night state alone.
std::vector<RoundScripts> RandomizerLoop() {
    return {NightRandomizerState, DeathState, DayPeriodState,
            TownHallState,        TrialState, DeathState};
}

std::vector<RoundScripts> StartScreens() {
    return {RoleState, RoleDoubleRoleState};
}

// Both kinds share one screen, yet each keeps its entry.
std::vector<RoundScripts> EndScreens() {
    return {WinScreenState, WinScreenState};
}

}  // namespace mafia::content
