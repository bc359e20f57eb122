#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Observation.h"

namespace mafia::autoplay {

struct AutoplayOptions {
    long games = 0;
    // Every game's input and draws follow from this seed and the game's number.
    uint64_t seed = 0;
    // Without a mode the games take the modes in turn, and wander between them.
    std::optional<Mode> mode;
    // A game not over after this many steps breaks the rules.
    long maxSteps = 20000;
};

// Reads `--autoplay N [--seed S] [--mode WORD] [--max-steps K]`, WORD a mode's, from
// `args`, the arguments after the program's name; nothing, with `error` set, when they are
// not all understood. A missing seed is drawn from the machine.
std::optional<AutoplayOptions> ParseAutoplayOptions(const std::vector<std::string>& args,
                                                    std::string& error);

// Plays the games, checking the rules after every step. Prints the tallies (games by outcome
// and mode, games per second) to `out`; on a broken rule or a crash of the game, the seed, the
// game, the step, the rule and the last steps to `err`. 0 when every game kept the rules.
int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace mafia::autoplay
