#pragma once

// What the checks of random play share: the sides of the roles, and how a report names a
// player and a list.
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/Observation.h"
#include "autoplay/PlayChecks.h"
#include "model/Role.h"

namespace mafia::autoplay {

inline bool IsMafia(Role role) {
    return role == Role::Mafia || role == Role::Godfather || role == Role::Disabler ||
           role == Role::Framer;
}

// The town's side: everyone but the Mafia and the three independents.
inline bool IsTown(Role role) {
    return !IsMafia(role) && role != Role::Jester && role != Role::Lover &&
           role != Role::SerialKiller;
}

// "player 2 \"Cat\"", "\"None\"" for -1, escaped as the dump escapes.
std::string Who(const Observation& o, int32_t id);
// "[-1 0 2]".
std::string Ids(const std::vector<int32_t>& ids);

inline Violation Broke(std::string rule, std::string detail) {
    return Violation{std::move(rule), std::move(detail)};
}

}  // namespace mafia::autoplay
