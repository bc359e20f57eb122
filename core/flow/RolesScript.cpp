#include "flow/RolesScript.h"

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/Services.h"
#include "presentation/GamePanels.h"
#include "presentation/HandOver.h"
#include "presentation/RoleReveal.h"
#include "presentation/UIManager.h"

namespace mafia {

void RoleRevealScript::PassTo(int32_t player) {
    uiManager->Show(
        RolePanel{.title = "Roles",
                  .text = HandOverTo(gameData->players[static_cast<std::size_t>(player)].name),
                  .button = "Show Role"});
}

void RoleRevealScript::Start() {
    log->Write("starting role state.");
    gameData->story.Dealt(gameData->players);
    PassTo(0);
}

void RoleRevealScript::BottomButton() {
    if (roleShowHidden) {
        roleShowHidden = false;
        const RevealWords words = Reveal(roleShowCurrentNumber);
        const RoleInfo* row =
            FindRole(gameData->players[static_cast<std::size_t>(roleShowCurrentNumber)].role);
        uiManager->Show(
            RolePanel{.title = "Roles",
                      .text = RevealedRole(words.lead, words.role,
                                           row != nullptr ? row->side : Side::Town, words.rest),
                      .button = "Next"});
        return;
    }
    roleShowHidden = true;
    ++roleShowCurrentNumber;
    if (roleShowCurrentNumber < static_cast<int32_t>(gameData->players.size())) {
        PassTo(roleShowCurrentNumber);
        return;
    }
    // The last reveal is hidden while the machine moves on.
    uiManager->Show(RolePanel{.title = "Roles", .button = "Next"});
    log->Write("Moving on from rolescript");
    gameManager->FinishState();
}

RoleRevealScript::RevealWords RolesScript::Reveal(int32_t player) const {
    return {"You are a ", gameData->RoleName(player) + ".", "\n\n" + gameData->Desc(player)};
}

RoleRevealScript::RevealWords RoleDoubleRoleScript::Reveal(int32_t player) const {
    return {"To the public you are a: " + gameData->players[static_cast<std::size_t>(player)].job +
                "\n and your private role is: ",
            gameData->RoleName(player), "\n\n" + gameData->Desc(player)};
}

}  // namespace mafia
