#pragma once

#include <cstdint>
#include <vector>

#include "flow/RoundState.h"

namespace mafia {

// The classic vote: the phone goes round the living in seat order and each names a player or
// "None"; more than half of the living (the mayor counting twice) condemns at once.
class VotingScript : public RoundState {
public:
    int32_t trialCurrentPlayer = 0;
    bool trialhidden = true;
    // Votes per seat; the last slot counts "None".
    std::vector<int32_t> trialVotes;
    int32_t playerVoted = -1;

    void Start() override;
    void BottomButton() override;

private:
    void Count();
    // Set once the vote has handed over: presses before the machine moves on change nothing.
    bool finished_ = false;
};

}  // namespace mafia
