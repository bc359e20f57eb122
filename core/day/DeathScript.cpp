/*
 * Plays out the death report as a queue: deadPlayers holds who is still to be announced, and its
 * front is the player on screen. Start shows the first and adds lovers at the back; each press
 * then reveals a role or drops the front and shows the next. Once the queue is empty, Finish runs
 * the win check and lets the game loop go on.
 */
#include "day/DeathScript.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/UIManager.h"

namespace mafia {

void DeathScript::ShowDead(int32_t id) {
    cp = &gameData->players[static_cast<std::size_t>(id)];
    uiManager->deathPlayerPortrait->ShowPlayer(*gameData, id);
    cp->alive = false;
    uiManager->deathPlayerPortrait->SetActive(true);
}

void DeathScript::Start() {
    uiManager->resetGameUIs();
    uiManager->deathObject->SetActive(true);
    std::vector<int32_t>& dead = gameData->deadPlayers;
    if (gameData->skipIfNoDeaths && dead.empty()) {
        gameManager->moveToNextState = true;
        return;
    }
    uiManager->deathTitle->text = gameData->deathScreenTitle;
    uiManager->deathBottomButtonText->text = "Next";
    if (dead.empty()) {
        uiManager->deathText->text = gameData->deathScreenNoDeathText;
        uiManager->deathPlayerPortrait->SetActive(false);
        return;
    }
    uiManager->deathText->text = gameData->deathScreenDeathText;
    ShowDead(dead.front());
    CheckForDeadLover();
}

// Appends behind the front, so the player already on screen stays first. With lovers in seats 2
// and 5 and dead = {2}, the list becomes {2, 5} and heartbroken is {5}.
void DeathScript::CheckForDeadLover() {
    std::vector<int32_t>& dead = gameData->deadPlayers;
    const auto& players = gameData->players;
    const auto loved = std::find_if(dead.begin(), dead.end(), [&](int32_t id) {
        return players[static_cast<std::size_t>(id)].love;
    });
    if (loved == dead.end()) return;
    // Copied out before the loop, since push_back may reallocate the list and invalidate the
    // iterator.
    const int32_t lovedOne = *loved;
    std::vector<int32_t> heartbroken;
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        const auto id = static_cast<int32_t>(seat);
        if (players[seat].love && std::find(dead.begin(), dead.end(), id) == dead.end()) {
            dead.push_back(id);
            heartbroken.push_back(id);
        }
    }
    gameData->story.DiedOfLove(heartbroken, lovedOne);
}

void DeathScript::BottomButton() {
    std::vector<int32_t>& dead = gameData->deadPlayers;
    if (dead.empty()) return Finish();
    // With roles shown, a player takes two presses: the first names the role, the second removes
    // him from the queue.
    if (gameData->showFullRolesAtDeath && deathScreen == 0) {
        deathScreen = 1;
        audioManager->playerDeathLine(dead.front());
        uiManager->deathText->text = cp->name + " was a " + gameData->RoleName(dead.front()) + ".";
        return;
    }
    dead.erase(dead.begin());
    if (dead.empty()) return Finish();
    audioManager->PlayAudioClip(audioManager->acSomeoneElseDied);
    uiManager->deathPlayerPortrait->SetActive(true);
    const int32_t next = dead.front();
    uiManager->deathText->text =
        gameData->players[static_cast<std::size_t>(next)].name + " has also died!";
    deathScreen = 0;
    ShowDead(next);
}

void DeathScript::Finish() {
    if (!gameManager->CheckWinStates()) gameManager->moveToNextState = true;
}

}  // namespace mafia
