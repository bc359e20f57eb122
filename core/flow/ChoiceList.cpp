// The player choice list of GameManager.
#include "flow/GameManager.h"

#include "content/GameTexts.h"
#include "model/GameData.h"
#include "presentation/UIManager.h"

namespace mafia {

std::vector<ChoiceEntry> GameManager::ChoiceEntries(int32_t excludePlayer, Role excludeRole,
                                                    bool optionNone) const {
    std::vector<ChoiceEntry> entries;
    if (optionNone) entries.push_back({-1, content::kNobodyEntry, ""});
    for (std::size_t i = 0; i < gameData->players.size(); ++i) {
        const GameData::PlayerClass& p = gameData->players[i];
        const auto id = static_cast<int32_t>(i);
        // Ids are seat numbers from 0, so an `excludePlayer` of -1 matches nobody. Skipped seats
        // leave gaps: leaving out 1 of four living players gives 0, 2, 3, so an id is not a
        // position in the list.
        if (id == excludePlayer || p.role == excludeRole || !p.alive) continue;
        // ALLMAFIA stands for a faction, so the equality test above does not cover its members.
        if (excludeRole == Role::ALLMAFIA && GameData::rolesFaction(p.role) == Faction::Mafia) {
            continue;
        }
        entries.push_back({id, p.name, p.job});
    }
    return entries;
}

int32_t GameManager::PlayerVotedFor() {
    return uiManager->TakeChoice();
}

}  // namespace mafia
