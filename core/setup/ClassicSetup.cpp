// The classic set-up of ButtonManager: validation, settings and the deal.
#include <optional>

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/TextFormat.h"
#include "presentation/UIManager.h"
#include "setup/ButtonManager.h"

namespace mafia {
namespace {

// The first refusal of the classic entries, or nothing when they are valid.
std::optional<std::string> ClassicRefusal(int64_t players, int64_t mafia, int64_t minutes,
                                          int64_t roles, int64_t mafiaRoles) {
    if (players < 4) return "The number of players is too low.";
    if (players > 15) return "The number of players is too high.";
    if (minutes < 1) return "Please enter a time for the length of the discussion period.";
    if (mafia == players) return "You cannot have every player be a member of the mafia.";
    if (mafia > players) return "You cannot have more mafia members than there are players.";
    if (roles > players) return "You cannot have more roles than there are players";
    if (mafiaRoles > mafia) return "You cannot have more mafia roles than there are mafia members";
    return std::nullopt;
}

}  // namespace

void ButtonManager::StartGameClassicButton() {
    if (playerNumberInput->text.empty()) {
        uiManager->PopUp("Please enter the number of players before pressing next.");
        return;
    }
    if (mafiaNumberInput->text.empty()) {
        uiManager->PopUp("Please enter the number of mafia members before pressing next.");
        return;
    }
    if (timeNumberInput->text.empty()) {
        uiManager->PopUp("Please enter the time for the discussion period before pressing next.");
        return;
    }
    const std::optional<int32_t> players = ParseWholeNumber(playerNumberInput->text);
    const std::optional<int32_t> mafia = ParseWholeNumber(mafiaNumberInput->text);
    const std::optional<int32_t> minutes = ParseWholeNumber(timeNumberInput->text);
    if (!players || !mafia || !minutes) {
        uiManager->PopUp("Please enter whole numbers only.");
        return;
    }
    // The special Mafia roles are part of the Mafia count; every other role adds to it.
    // Counted in 64 bits: a Mafia count near the 32-bit limit must not wrap round.
    int mafiaRoles = 0;
    int64_t roles = *mafia;
    for (const RoleToggle& t : classicRoleToggles) {
        if (!t.toggle->isOn) continue;
        if (GameData::rolesFaction(t.role) == Faction::Mafia) {
            ++mafiaRoles;
        } else {
            ++roles;
        }
    }
    if (auto refusal = ClassicRefusal(*players, *mafia, *minutes, roles, mafiaRoles)) {
        uiManager->PopUp(*refusal);
        return;
    }

    gameData->playerNumber = *players;
    gameData->cTime = 30.0f;
    gameData->DisscussionTime = static_cast<float>(*minutes) * 60.0f;
    gameData->showFullRolesAtDeath = !classicShowOnlyFactionInput->isOn;
    ClassicGameSetupMenu->SetActive(false);
    playerNamesMenu->SetActive(true);
    setupMenu_ = ClassicGameSetupMenu;
    gameData->InitPlayers(*players);
    BuildNamesList(/*clearJobs=*/true);
    gameManager->ChooseLoop(gameData->gameModeClassic, gameData->gameModeStartScreens[0],
                            gameData->gameModeEndScreens[0]);

    for (int i = 0; i < *mafia - mafiaRoles; ++i) PlayerSetRole(Role::Mafia);
    for (const RoleToggle& t : classicRoleToggles) {
        if (t.toggle->isOn) PlayerSetRole(t.role);
    }
}

}  // namespace mafia
