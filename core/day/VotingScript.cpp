#include "day/VotingScript.h"

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/UIManager.h"

namespace mafia {

void VotingScript::Start() {
    BeginVote(audioManager->acTrialStart);
}

void VotingScript::BottomButton() {
    if (!VotePress("")) return;
    uiManager->chooseVoteDropdown->SetActive(false);
    Count();
}

void VotingScript::Count() {
    playerVoted = -1;
    trialCurrentPlayer = 0;
    const int32_t half = gameData->PlayerTotal() / 2;
    for (std::size_t seat = 0; seat + 1 < trialVotes.size(); ++seat) {
        if (trialVotes[seat] > half) playerVoted = static_cast<int32_t>(seat);
    }
    std::string name;
    if (playerVoted == -1) {
        audioManager->PlayAudioClip(audioManager->acTrialNobody);
        gameData->lastKilled = -1;
    } else {
        audioManager->PlayAudioClip(audioManager->acFoundGuilty);
        gameData->lastKilled = playerVoted;
        gameData->deadPlayers.push_back(playerVoted);
        name = Name(playerVoted);
    }
    gameData->deathScreenTitle = "Trial";
    gameData->deathScreenDeathText = name + " was found guilty by the people! Any last words?";
    gameData->deathScreenNoDeathText = "Nobody was found guilty!";
    gameData->skipIfNoDeaths = false;
    HandOver();
}

}  // namespace mafia
