#include "day/VotingScript.h"

#include "day/Seats.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {
namespace {

std::string PassTo(const GameData& d, int32_t seat) {
    return "Pass the phone to " + d.players[static_cast<std::size_t>(seat)].name + ".";
}

}  // namespace

void VotingScript::Start() {
    uiManager->resetGameUIs();
    uiManager->chooseObject->SetActive(true);
    if (gameData->roundNumber == 0) {
        gameManager->moveToNextState = true;
        gameData->skipIfNoDeaths = true;
        finished_ = true;
        return;
    }
    uiManager->gradientLerper->updateGradient(GradientLerper::trial);
    audioManager->PlayAudioClip(audioManager->acTrialStart);
    trialCurrentPlayer = 0;
    trialhidden = true;
    trialVotes.assign(gameData->players.size() + 1, 0);
    uiManager->chooseTitle->text = "Trial";
    trialCurrentPlayer = NextLivingSeat(*gameData, 0, true);
    uiManager->chooseText->text = PassTo(*gameData, trialCurrentPlayer);
    uiManager->chooseBottomButtonText->text = "Next";
}

void VotingScript::BottomButton() {
    if (finished_) return;
    const auto seats = static_cast<int32_t>(gameData->players.size());
    if (trialhidden) {
        trialhidden = false;
        gameManager->createPlayerVoteList(trialCurrentPlayer, Role::None, true);
        uiManager->chooseTitle->text =
            gameData->players[static_cast<std::size_t>(trialCurrentPlayer)].name +
            ", vote to put on trial:";
        uiManager->chooseText->text.clear();
        uiManager->chooseBottomButtonText->text = "Vote";
        return;
    }
    trialhidden = true;
    const int32_t mayor = gameData->PlayerWithRole(Role::Mayor);
    const int32_t voter = trialCurrentPlayer;
    trialCurrentPlayer = NextLivingSeat(*gameData, voter, false);
    const int32_t choice = gameManager->PlayerVotedFor();
    if (choice == -1) {
        ++trialVotes[static_cast<std::size_t>(seats)];
    } else {
        trialVotes[static_cast<std::size_t>(choice)] += voter == mayor ? 2 : 1;
    }
    if (trialCurrentPlayer < seats) {
        uiManager->chooseText->text = PassTo(*gameData, trialCurrentPlayer);
        uiManager->chooseTitle->text.clear();
        uiManager->chooseBottomButtonText->text = "Next";
        uiManager->chooseVoteDropdown->SetActive(false);
        return;
    }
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
        name = gameData->players[static_cast<std::size_t>(playerVoted)].name;
    }
    gameData->deathScreenTitle = "Trial";
    gameData->deathScreenDeathText = name + " was found guilty by the people! Any last words?";
    gameData->deathScreenNoDeathText = "Nobody was found guilty!";
    gameData->skipIfNoDeaths = false;
    gameManager->moveToNextState = true;
    finished_ = true;
}

}  // namespace mafia
