/*
 * Walks the phone through the seats with one button that alternates between two screens, the
 * hand-over and the reveal. `roleShowHidden` says which one is up and `roleShowCurrentNumber`
 * whose turn it is. The base class keeps this order, while the subclasses supply only the words
 * through Reveal.
 */
#include "flow/RolesScript.h"

#include "content/GameTexts.h"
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
        RolePanel{.title = content::kRolesTitle,
                  .text = HandOverTo(gameData->players[static_cast<std::size_t>(player)].name),
                  .button = content::kShowRole});
}

void RoleRevealScript::Start() {
    log->Write("starting role state.");
    gameData->story.Dealt(gameData->players);
    // Seat 0 is read without a check, so the game needs at least one player here.
    PassTo(0);
}

void RoleRevealScript::BottomButton() {
    if (roleShowHidden) {
        roleShowHidden = false;
        const RevealWords words = Reveal(roleShowCurrentNumber);
        const PlayerClass& owner =
            gameData->players[static_cast<std::size_t>(roleShowCurrentNumber)];
        // A role without a table row is still shown, in the style of the Town side.
        const RoleInfo* row = FindRole(owner.role);
        uiManager->Show(
            RolePanel{.title = content::kRolesTitle,
                      .owner = owner.name,
                      .text = RevealedRole(words.lead, words.role,
                                           row != nullptr ? row->side : Side::Town, words.rest),
                      .button = content::kNext});
        return;
    }
    // The seat moves on only as a role is hidden. With three players the sixth press makes the
    // number 3, which ends the state.
    roleShowHidden = true;
    ++roleShowCurrentNumber;
    if (roleShowCurrentNumber < static_cast<int32_t>(gameData->players.size())) {
        PassTo(roleShowCurrentNumber);
        return;
    }
    // The last reveal is hidden while the machine moves on.
    uiManager->Show(RolePanel{.title = content::kRolesTitle, .button = content::kNext});
    log->Write("Moving on from rolescript");
    // The number is now one past the last seat, and another press would read beyond the players;
    // the machine forwards none once the state has finished.
    gameManager->FinishState();
}

RoleRevealScript::RevealWords RolesScript::Reveal(int32_t player) const {
    return {content::kYouAreA, gameData->RoleName(player) + ".", "\n\n" + gameData->Desc(player)};
}

RoleRevealScript::RevealWords RoleDoubleRoleScript::Reveal(int32_t player) const {
    return {content::kToThePublicYouAreA + gameData->players[static_cast<std::size_t>(player)].job +
                content::kAndYourPrivateRoleIs,
            gameData->RoleName(player), "\n\n" + gameData->Desc(player)};
}

}  // namespace mafia
