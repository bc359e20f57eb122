#pragma once

#include "day/PhoneVoteScript.h"

namespace mafia {

// The classic vote: a player named by more than half of the living is condemned at once.
class VotingScript : public PhoneVoteScript {
public:
    VotingScript() { playerVoted = -1; }

    void Start() override;
    void BottomButton() override;

private:
    void Count();
};

}  // namespace mafia
