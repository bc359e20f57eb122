#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/RoundState.h"

namespace mafia {

struct AudioClip;

// A day state that passes the phone round the living in seat order for a secret vote: each
// names a player or "None", the mayor's vote counting twice. No vote is held on the first day.
class PhoneVoteScript : public RoundState {
public:
    int32_t trialCurrentPlayer = 0;
    bool trialhidden = true;
    // Votes per seat; the last slot counts "None".
    std::vector<int32_t> trialVotes;
    int32_t playerVoted = 0;

protected:
    // Opens the vote with its line; false on the first day, when the state has finished at once.
    bool BeginVote(const AudioClip& clip);
    // One press of the choose panel's button: show the voter's list, or record his vote and
    // call the next voter (with `titleBetween` as the title). True once everybody has voted.
    bool VotePress(const char* titleBetween);
    void HandOver();

    const std::string& Name(int32_t seat) const;
    // The choose panel handing the phone to `trialCurrentPlayer`, under `title`.
    void ShowVoterHandOver(const std::string& title);
};

}  // namespace mafia
