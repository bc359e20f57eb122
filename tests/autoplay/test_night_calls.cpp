// The secret night's rule as random play reads it: the lines of one night fed step by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/NightCalls.h"
#include "autoplay/PlayChecks.h"

namespace mafia::autoplay {
namespace {

using Lines = std::vector<std::string>;

struct CallCase {
    const char* name;
    bool secret;
    std::vector<Role> roles;
    // The night's lines, one step each.
    Lines night;
    bool broken;
};

const Lines kDoctorSkipped = {"acTurningNightTime", "acMafiaOpenEyes", "acCloseEyes",
                              "acEverybodyOpen"};
const Lines kDoctorCalled = {"acTurningNightTime", "acMafiaOpenEyes", "acCloseEyes",
                             "acDoctorOpenEyes",   "acCloseEyes",     "acEverybodyOpen"};

const CallCase kCases[] = {
    {"SecretNightCallsTheDealtDoctor", true, {Role::Mafia, Role::Doctor}, kDoctorCalled, false},
    {"SecretNightLeavingOutTheDoctor", true, {Role::Mafia, Role::Doctor}, kDoctorSkipped, true},
    {"ShownRolesMayLeaveHimOut", false, {Role::Mafia, Role::Doctor}, kDoctorSkipped, false},
    {"UndealtDoctorNeedsNoCall", true, {Role::Mafia, Role::Civilian}, kDoctorSkipped, false},
    {"NightThatCallsEveryRole",
     true,
     {Role::Mafia, Role::Doctor},
     {"acTurningNightTime", "acIfMafiaOpenEyes", "acCloseEyes", "acIfDoctorOpenEyes", "acCloseEyes",
      "acEverybodyOpen"},
     false},
    // The disabler alone is the Mafia: the Mafia's call is due too.
    {"DisablerDealtNeedsTheMafiasCall",
     true,
     {Role::Disabler, Role::Civilian},
     {"acTurningNightTime", "acDisablerOpenEyes", "acCloseEyes", "acEverybodyOpen"},
     true},
    // Its fall was not heard: a night resumed from its middle.
    {"NightWithoutItsFallIsNotJudged",
     true,
     {Role::Mafia, Role::Doctor},
     {"acMafiaOpenEyes", "acCloseEyes", "acEverybodyOpen"},
     false},
};

class NightCallsTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(NightCallsTest, JudgedWhenEverybodyWakes) {
    const CallCase& c = GetParam();
    Observation now;
    now.record.showFullRolesAtDeath = !c.secret;
    for (Role r : c.roles)
        now.players.push_back({.name = "P", .role = r, .alive = false, .love = false, .job = ""});
    NightCalls calls;
    bool broken = false;
    for (std::size_t i = 0; i < c.night.size(); ++i) {
        const auto v = calls.Hear(std::span(&c.night[i], 1), now);
        // Only the wake of everybody judges the night.
        if (v) {
            EXPECT_EQ(i + 1, c.night.size());
        }
        broken = broken || v.has_value();
    }
    EXPECT_EQ(broken, c.broken);
}

INSTANTIATE_TEST_SUITE_P(Nights, NightCallsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mafia::autoplay
