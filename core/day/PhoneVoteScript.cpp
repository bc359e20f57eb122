/*
 * Runs a secret vote on one phone, two presses to a voter. A derived state opens it with BeginVote
 * and passes button presses to VotePress until that returns true, when trialVotes holds the full
 * count. Between presses trialhidden tells whether the hand-over or the voter's list is on show,
 * and trialCurrentPlayer whose turn it is.
 */
#include "day/PhoneVoteScript.h"

#include "content/GameTexts.h"
#include "day/Seats.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/HandOver.h"
#include "presentation/UIManager.h"

namespace mafia {

const std::string& PhoneVoteScript::Name(int32_t seat) const {
    return gameData->players[static_cast<std::size_t>(seat)].name;
}

bool PhoneVoteScript::BeginVote(const AudioClip& clip) {
    if (gameData->roundNumber == 0) {
        uiManager->Show(ChoicePanel{.title = content::kTrialTitle});
        // Nobody can be dead of it, so the death report after it skips itself.
        gameData->SkipReportIfNoDeaths();
        gameData->story.NoVote();
        HandOver();
        return false;
    }
    uiManager->Background(GradientLerper::trial);
    audioManager->PlayAudioClip(clip);
    trialCurrentPlayer = 0;
    trialhidden = true;
    // One slot a seat plus one for None: with 5 seats, slots 0 to 4 are players and slot 5 is
    // None.
    trialVotes.assign(gameData->players.size() + 1, 0);
    trialCurrentPlayer = NextLivingSeat(*gameData, 0, true);
    ShowVoterHandOver(content::kTrialTitle);
    return true;
}

bool PhoneVoteScript::VotePress(const char* titleBetween) {
    if (trialhidden) {
        trialhidden = false;
        uiManager->Show(
            ChoicePanel{.title = content::VoteToPutOnTrial(Name(trialCurrentPlayer)),
                        .owner = Name(trialCurrentPlayer),
                        .list = gameManager->ChoiceEntries(trialCurrentPlayer, Role::None, true),
                        .button = content::kVoteButton});
        return false;
    }
    trialhidden = true;
    const auto seats = static_cast<int32_t>(gameData->players.size());
    const int32_t mayor = gameData->PlayerWithRole(Role::Mayor);
    const int32_t voter = trialCurrentPlayer;
    // The turn moves on before the vote is counted, so the mayor test below needs the seat kept in
    // voter.
    trialCurrentPlayer = NextLivingSeat(*gameData, voter, false);
    const int32_t choice = gameManager->PlayerVotedFor();
    if (choice == -1) {
        ++trialVotes[static_cast<std::size_t>(seats)];
    } else {
        // A mayor's vote for seat 4 adds 2 to slot 4, while his None above adds 1.
        trialVotes[static_cast<std::size_t>(choice)] += voter == mayor ? 2 : 1;
    }
    // No living seat is left; the index is then one past the last player, so Name must not be
    // called with it.
    if (trialCurrentPlayer >= seats) return true;
    ShowVoterHandOver(titleBetween);
    return false;
}

void PhoneVoteScript::ShowVoterHandOver(const std::string& title) {
    uiManager->Show(ChoicePanel{
        .title = title, .text = HandOverTo(Name(trialCurrentPlayer)), .button = content::kNext});
}

void PhoneVoteScript::HandOver() {
    gameManager->FinishState();
}

}  // namespace mafia
