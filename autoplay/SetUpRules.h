#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Observation.h"
#include "autoplay/PlayChecks.h"

namespace mafia::autoplay {

// The set-up rules read apart from the game's own code, by which random play and the set-up
// fuzzer judge what Next did.

// The whole number a number field holds: blanks round an optional sign and decimal digits,
// within 32 bits. Anything else is no number, and a set-up with it must not start.
std::optional<int64_t> WholeNumber(std::string_view text);

// What Next must do with a set-up.
struct SetUpVerdict {
    bool starts = false;
    // Why it is refused: the message of the first check that fails.
    std::string message;
    // The numbers read, once every field held one; for a field the mode has not, the number
    // its row gives without asking (0 for none).
    int64_t players = 0;
    int64_t mafia = 0;
    int64_t day = 0;
    int64_t townHall = 0;
};
SetUpVerdict JudgeSetUp(const SetUpView& setUp);
inline bool SetUpIsValid(const SetUpView& setUp) {
    return JudgeSetUp(setUp).starts;
}

// What a refused Next broke, seen from `before` (the set-up on show) and `now`: it must stay
// on the set-up, change nothing typed, switched, set or dealt, and say why in the pop-up.
std::optional<Violation> RefusalBroken(const Observation& before, const SetUpVerdict& verdict,
                                       const Observation& now);
// What an accepted Next broke of what `setUp` asked for: the names open for a roster of the
// table's size, the times, the loop and the secrecy of the dead's roles as set, everyone alive,
// and the deal as switched (chosen roles) or as the Mafia's share and the draws allow (drawn).
std::optional<Violation> DealBroken(const SetUpView& setUp, const SetUpVerdict& verdict,
                                    const Observation& now);

// What confirming the names must do with the names typed, seat by seat: refuse, with its
// message, when two seats would be called the same (an empty seat by its placeholder).
struct NamesVerdict {
    bool starts = true;
    std::string message;
};
NamesVerdict JudgeNames(const std::vector<std::string>& typed);
// What a refused confirmation broke: it must stay on the names, change no player or name typed,
// and say which name is taken twice in the pop-up.
std::optional<Violation> NamesRefusalBroken(const Observation& before, const NamesVerdict& verdict,
                                            const Observation& now);

}  // namespace mafia::autoplay
