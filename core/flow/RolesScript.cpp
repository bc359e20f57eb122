/*
 * Runs the private reveal on the role panel, driven by the bottom button alone.
 * `roleShowCurrentNumber` is the seat whose turn it is, and `roleShowHidden` tells whether his
 * words are still covered: a press either uncovers them, or covers them and moves to the next
 * seat. The two subclasses differ just in the words Reveal returns.
 */
#include "flow/RolesScript.h"

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/Services.h"
#include "presentation/HandOver.h"
#include "presentation/RoleReveal.h"
#include "presentation/UIManager.h"

namespace mafia {

void RoleRevealScript::PassTo(int32_t player) {
    ShowHandOver(*uiManager->roleText, gameData->players[static_cast<std::size_t>(player)].name);
}

void RoleRevealScript::Start() {
    uiManager->resetGameUIs();
    uiManager->roleObject->SetActive(true);
    log->Write("starting role state.");
    gameData->story.Dealt(gameData->players);
    uiManager->roleBottomButtonText->text = "Show Role";
    uiManager->roleTitle->text = "Roles";
    PassTo(0);
}

void RoleRevealScript::BottomButton() {
    if (roleShowHidden) {
        roleShowHidden = false;
        const RevealWords words = Reveal(roleShowCurrentNumber);
        // A role without a row in the table is shown with the Town side, since `row` is then null.
        const RoleInfo* row =
            FindRole(gameData->players[static_cast<std::size_t>(roleShowCurrentNumber)].role);
        ShowRevealedRole(*uiManager->roleText, words.lead, words.role,
                         row != nullptr ? row->side : Side::Town, words.rest);
        uiManager->roleBottomButtonText->text = "Next";
        return;
    }
    roleShowHidden = true;
    // After the last seat no hand-over follows, so this clearing is what takes his role off the
    // screen.
    uiManager->roleText->text.clear();
    uiManager->roleText->revealed.reset();
    ++roleShowCurrentNumber;
    // With 5 players the tenth press raises the number to 5: no seat is left, and the machine is
    // told to move on.
    if (roleShowCurrentNumber < static_cast<int32_t>(gameData->players.size())) {
        PassTo(roleShowCurrentNumber);
        uiManager->roleBottomButtonText->text = "Show Role";
        return;
    }
    log->Write("Moving on from rolescript");
    gameManager->moveToNextState = true;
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
