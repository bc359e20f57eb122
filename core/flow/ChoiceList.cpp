// The player choice list of GameManager.
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/Scene.h"
#include "presentation/UIManager.h"
#include "presentation/playerVoteButton.h"

namespace mafia {

void GameManager::createPlayerVoteList(int32_t excludePlayer, Role excludeRole, bool optionNone) {
    uiManager->chooseVoteDropdown->SetActive(true);
    ListContainer& list = *uiManager->chooseVoteDropdownContent;
    // The group keeps exactly one entry on, starting with the first, so an untouched list
    // reads back as an entry that was really offered.
    list.group.allowSwitchOff = false;
    if (optionNone) {
        playerVoteButton& entry = playerVoteButton::MakeIn(list);
        entry.playerID = -1;
        entry.pName = "None";
        entry.job = "";
        entry.profilepic->SetActive(false);
        list.group.Join(entry);
        entry.updateInfo();
    }
    for (std::size_t i = 0; i < gameData->players.size(); ++i) {
        const GameData::PlayerClass& p = gameData->players[i];
        const auto id = static_cast<int32_t>(i);
        if (id == excludePlayer || p.role == excludeRole || !p.alive) continue;
        if (excludeRole == Role::ALLMAFIA && GameData::rolesFaction(p.role) == Faction::Mafia) {
            continue;
        }
        playerVoteButton& entry = playerVoteButton::MakeIn(list);
        entry.pName = p.name;
        entry.job = p.job;
        entry.playerID = id;
        entry.profilepic->ShowPlayer(*gameData, id);
        list.group.Join(entry);
        entry.updateInfo();
    }
}

int32_t GameManager::PlayerVotedFor() {
    int32_t result = 0;
    for (SceneObject* found :
         uiManager->chooseVoteDropdownContent->root()->FindWithTag("PlayerNameButton")) {
        auto* entry = dynamic_cast<playerVoteButton*>(found);
        if (entry == nullptr) continue;
        if (entry->isOn) result = entry->playerID;
        entry->Destroy();
    }
    uiManager->chooseVoteDropdown->SetActive(false);
    return result;
}

}  // namespace mafia
