#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "autoplay/Observation.h"

namespace mafia::autoplay {

struct Violation;

// What the table hears of a night, read independently of the night's table: with the dead's
// roles kept secret, each night ends (everybody wakes) having called every night role that was
// dealt, dead or alive, so that no missing call tells who died. The lover and the vigilante are
// left out: whether their last night is over is not on show. A night whose fall was not heard
// (a game watched from its middle, a resumed one replayed unheard) is not judged.
class NightCalls {
public:
    // The lines started during a step, in order, and what the step left on show.
    std::optional<Violation> Hear(std::span<const std::string> heard, const Observation& now);

private:
    bool nightHeard_ = false;
    std::vector<std::string> tonight_;
};

}  // namespace mafia::autoplay
