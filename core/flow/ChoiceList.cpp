// The player choice list of GameManager.
#include "flow/GameManager.h"

#include <vector>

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
    ListContainer& list = *uiManager->chooseVoteDropdownContent;
    // The entries live in the list alone, so the list is read rather than the whole scene. They
    // are taken first, since each leaves the list as it is shelved; the next list made remakes
    // them.
    std::vector<playerVoteButton*> entries;
    entries.reserve(list.children.size());
    for (const auto& child : list.children) {
        auto* entry = dynamic_cast<playerVoteButton*>(child.get());
        if (entry != nullptr && entry->tag == "PlayerNameButton") entries.push_back(entry);
    }
    for (playerVoteButton* entry : entries) {
        if (entry->isOn) result = entry->playerID;
        list.Shelve(*entry);
    }
    uiManager->chooseVoteDropdown->SetActive(false);
    return result;
}

}  // namespace mafia
