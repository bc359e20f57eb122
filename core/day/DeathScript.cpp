/*
 * Walks the seats in the death report one by one, taking each off the list once its screens are
 * done. Start shows the first death and adds heartbroken lovers; each button press then opens the
 * role screen, moves to the next seat or finishes. Players are marked dead only as their screen
 * appears, so the win check in Finish has to wait for the last one.
 */
#include "day/DeathScript.h"

#include <algorithm>
#include "content/GameTexts.h"

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/UIManager.h"

namespace mafia {

void DeathScript::ShowDead(int32_t id, std::string text) {
    // Points into the players vector, for the role screen to take the name from; it holds only
    // while that vector is not reallocated.
    cp = &gameData->players[static_cast<std::size_t>(id)];
    Show(std::move(text), id);
    cp->alive = false;
}

void DeathScript::Show(std::string text, std::optional<int32_t> portrait) {
    shown_ = DeathPanel{.title = gameData->deathReport.title,
                        .text = std::move(text),
                        .portrait = portrait,
                        .button = content::kNext};
    uiManager->Show(shown_);
}

void DeathScript::Start() {
    std::vector<int32_t>& dead = gameData->deathReport.dead;
    if (gameData->skipIfNoDeaths && dead.empty()) {
        uiManager->Show(DeathPanel{});
        gameManager->FinishState();
        return;
    }
    if (dead.empty()) return Show(gameData->deathReport.noDeathText, std::nullopt);
    ShowDead(dead.front(), gameData->deathReport.deathText);
    CheckForDeadLover();
}

void DeathScript::CheckForDeadLover() {
    std::vector<int32_t>& dead = gameData->deathReport.dead;
    const auto& players = gameData->players;
    const auto loved = std::find_if(dead.begin(), dead.end(), [&](int32_t id) {
        return players[static_cast<std::size_t>(id)].love;
    });
    if (loved == dead.end()) return;
    // Copied out because push_back below may reallocate the list and leave the iterator dangling.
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
    std::vector<int32_t>& dead = gameData->deathReport.dead;
    if (dead.empty()) return Finish();
    if (gameData->showFullRolesAtDeath && deathScreen == 0) {
        deathScreen = 1;
        audioManager->playerDeathLine(dead.front());
        shown_.text = content::WasA(cp->name, gameData->RoleName(dead.front()));
        uiManager->Show(shown_);
        return;
    }
    // The finished seat leaves the report itself, as dead is a reference. With seats 2 and 5
    // listed and roles shown, the presses give 2's role, 5's death, 5's role, then Finish.
    dead.erase(dead.begin());
    if (dead.empty()) return Finish();
    audioManager->PlayAudioClip(audioManager->acSomeoneElseDied);
    const int32_t next = dead.front();
    deathScreen = 0;
    ShowDead(next, content::HasAlsoDied(gameData->players[static_cast<std::size_t>(next)].name));
}

void DeathScript::Finish() {
    if (!gameManager->CheckWinStates()) gameManager->FinishState();
}

}  // namespace mafia
