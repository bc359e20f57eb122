/*
 * Runs a secret vote on one shared phone as a two-step cycle per voter. BeginVote clears the tally
 * and calls the first living seat; after that each VotePress either opens the list for the voter
 * or records the choice and calls the next seat, with trialhidden telling the two apart. The
 * derived state calls VotePress until it returns true, then reads trialVotes and finishes with
 * HandOver.
 */
#include "day/PhoneVoteScript.h"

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
    uiManager->resetGameUIs();
    uiManager->chooseObject->SetActive(true);
    if (gameData->roundNumber == 0) {
        // Nobody can be dead of it, so the death report after it skips itself.
        gameData->SkipReportIfNoDeaths();
        gameData->story.NoVote();
        HandOver();
        return false;
    }
    uiManager->gradientLerper->updateGradient(GradientLerper::trial);
    audioManager->PlayAudioClip(clip);
    trialCurrentPlayer = 0;
    trialhidden = true;
    // One slot per seat plus one for "None": seven players give eight slots, and index 7 holds the
    // abstentions.
    trialVotes.assign(gameData->players.size() + 1, 0);
    uiManager->chooseTitle->text = "Trial";
    trialCurrentPlayer = NextLivingSeat(*gameData, 0, true);
    PassTo(*uiManager->chooseText, trialCurrentPlayer);
    uiManager->chooseBottomButtonText->text = "Next";
    return true;
}

bool PhoneVoteScript::VotePress(const char* titleBetween) {
    if (trialhidden) {
        trialhidden = false;
        // The voter's own seat is left out of his list, and "None" is offered with the id -1.
        gameManager->createPlayerVoteList(trialCurrentPlayer, Role::None, true);
        uiManager->chooseTitle->text = Name(trialCurrentPlayer) + ", vote to put on trial:";
        uiManager->chooseText->text.clear();
        uiManager->chooseBottomButtonText->text = "Vote";
        return false;
    }
    trialhidden = true;
    const auto seats = static_cast<int32_t>(gameData->players.size());
    const int32_t mayor = gameData->PlayerWithRole(Role::Mayor);
    // Kept because trialCurrentPlayer moves on before the vote is weighed against the mayor's
    // seat.
    const int32_t voter = trialCurrentPlayer;
    trialCurrentPlayer = NextLivingSeat(*gameData, voter, false);
    // Reading the choice also shelves the entries, so it can be done only once per vote.
    const int32_t choice = gameManager->PlayerVotedFor();
    if (choice == -1) {
        ++trialVotes[static_cast<std::size_t>(seats)];
    } else {
        trialVotes[static_cast<std::size_t>(choice)] += voter == mayor ? 2 : 1;
    }
    if (trialCurrentPlayer >= seats) return true;
    PassTo(*uiManager->chooseText, trialCurrentPlayer);
    uiManager->chooseTitle->text = titleBetween;
    uiManager->chooseBottomButtonText->text = "Next";
    return false;
}

void PhoneVoteScript::PassTo(Label& label, int32_t seat) const {
    ShowHandOver(label, Name(seat));
}

void PhoneVoteScript::HandOver() {
    gameManager->moveToNextState = true;
}

}  // namespace mafia
