#include "day/SheriffScript.h"

#include "flow/GameManager.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/UIManager.h"

namespace mafia {

void SheriffScript::Start() {
    uiManager->Show(ChoicePanel{.title = "Sheriff, choose who you want to shoot:",
                                .list = gameManager->ChoiceEntries(-1, Role::Sheriff, false),
                                .button = "Shoot"});
}

void SheriffScript::BottomButton() {
    const int32_t target = gameManager->PlayerVotedFor();
    audioManager->PlayAudioClip(audioManager->acSheriffShot);
    gameData->story.SheriffShot(gameData->PlayerWithRoleAlive(Role::Sheriff), target);
    gameData->ReportDeaths(
        {.cause = DeathCause::SheriffShot,
         .dead = {target},
         .title = "Trial",
         .deathText =
             "The sheriff shot " + gameData->players[static_cast<std::size_t>(target)].name + ".",
         .noDeathText = "idk how you managed to do this"});
    gameData->sheriffHasShot = true;
    gameManager->InterruptWithDeathReport();
}

}  // namespace mafia
