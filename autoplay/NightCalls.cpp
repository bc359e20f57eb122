/*
 * Checks that a night which keeps the dead's roles secret leaves out no call that the dealt roles
 * make due. Hear gathers the clips between the one that opens the night and the one that wakes
 * everybody; nightHeard_ and tonight_ carry them over, so a night may span many calls. At the
 * closing clip, kCalled turns the players' roles into the lines that must be among them.
 */
#include "autoplay/NightCalls.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "autoplay/CheckHelpers.h"
#include "autoplay/PlayChecks.h"

namespace mafia::autoplay {
namespace {

struct Called {
    std::string_view stem;
    // Any of these dealt makes the call due.
    std::initializer_list<Role> dealt;
};

// The Mafia is woken as one, by any of its members.
const std::array<Called, 7> kCalled = {{
    {"Mafia", {Role::Mafia, Role::Godfather, Role::Disabler, Role::Framer}},
    {"Disabler", {Role::Disabler}},
    {"Framer", {Role::Framer}},
    {"SerialKiller", {Role::SerialKiller}},
    {"Doctor", {Role::Doctor}},
    {"Detective", {Role::Detective}},
    {"Lookout", {Role::Lookout}},
}};

}  // namespace

std::optional<Violation> NightCalls::Hear(std::span<const std::string> heard,
                                          const Observation& now) {
    for (const std::string& clip : heard) {
        if (clip == "acTurningNightTime") {
            nightHeard_ = true;
            tonight_.clear();
            continue;
        }
        if (!nightHeard_) continue;
        if (clip != "acEverybodyOpen") {
            tonight_.push_back(clip);
            continue;
        }
        nightHeard_ = false;
        // With roles shown at death a missing call gives nothing away, so that night is not
        // judged.
        if (now.record.showFullRolesAtDeath) continue;
        for (const Called& c : kCalled) {
            // Whether a player is alive is not asked: a dead doctor still makes "acDoctorOpenEyes"
            // or "acIfDoctorOpenEyes" due.
            const bool dealt = std::any_of(now.players.begin(), now.players.end(), [&](auto& p) {
                return std::find(c.dealt.begin(), c.dealt.end(), p.role) != c.dealt.end();
            });
            if (!dealt) continue;
            const std::string line = "ac" + std::string(c.stem) + "OpenEyes";
            const std::string ifLine = "acIf" + std::string(c.stem) + "OpenEyes";
            if (std::find(tonight_.begin(), tonight_.end(), line) == tonight_.end() &&
                std::find(tonight_.begin(), tonight_.end(), ifLine) == tonight_.end()) {
                return Broke("a night keeping the dead's roles secret calls every role dealt",
                             "no " + line + " tonight");
            }
        }
    }
    return std::nullopt;
}

}  // namespace mafia::autoplay
