#include "setup/ButtonManager.h"

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/RandomSource.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "setup/PlayerNameButton.h"

namespace mafia {

ButtonManager::ButtonManager(RandomSource& random, DebugLog& log) : random_(random), log_(log) {}

void ButtonManager::Start() {
    audioManager->ApplyStoredLevels();
}

void ButtonManager::PlayerSetRole(Role prole) {
    const auto count = static_cast<int32_t>(gameData->players.size());
    bool placed = false;
    while (!placed) {
        GameData::PlayerClass& p =
            gameData->players[static_cast<std::size_t>(random_.RandomInt(0, count))];
        if (p.role == Role::Civilian) {
            p.role = prole;
            placed = true;
        }
        if (p.role == Role::Lover) p.love = true;
    }
}

void ButtonManager::BuildNamesList(bool clearJobs) {
    for (std::size_t i = 0; i < gameData->players.size(); ++i) {
        if (clearJobs) gameData->players[i].job.clear();
        playerNamesList->Add<PlayerNameButton>(playerNamesList->NextEntryName(), *gameData,
                                               static_cast<int32_t>(i));
    }
}

void ButtonManager::PlayerNamesDecided() {
    for (SceneObject* found : playerNamesMenu->root()->FindWithTag("PlayerName")) {
        auto* entry = dynamic_cast<PlayerNameButton*>(found);
        if (entry == nullptr) continue;
        const std::string& typed = entry->playerName->text;
        gameData->players[static_cast<std::size_t>(entry->playerID)].name =
            typed.empty() ? "Player" + std::to_string(entry->playerID) : typed;
    }
    playerNamesMenu->SetActive(false);
    GameMenu->SetActive(true);
    gameManager->StartGame();
    log_.Write("player names decided. Starting game.");
}

}  // namespace mafia
