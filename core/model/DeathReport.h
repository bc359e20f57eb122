#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mafia {

// Why the players of a death report died. The win check asks it of the report just finished:
// only the town's verdict counts for the Jester.
enum class DeathCause : int32_t {
    Night,
    // The classic vote or the trial's verdict: both put the player on trial and find him guilty.
    Condemned,
    SheriffShot,
};

// What a state that causes deaths hands the next death report, whole: why, who dies (after
// anyone listed already, in this order) and the death panel's texts.
// Every field has an initializer, so that a writer may name only the ones it sets.
struct DeathReport {
    DeathCause cause = DeathCause::Night;
    std::vector<int32_t> dead{};
    std::string title{};
    // Shown with the first player listed.
    std::string deathText{};
    // Shown when nobody is listed.
    std::string noDeathText{};
};

}  // namespace mafia
