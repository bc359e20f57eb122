/*
 * Lets the sheriff pick a target and turns the pick into a death report that breaks into the day.
 * Nobody is marked dead here: the report lists the target, and DeathScript marks him when it shows
 * him.
 */
#include "day/SheriffScript.h"

#include "content/GameTexts.h"
#include "flow/GameManager.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/UIManager.h"

namespace mafia {

void SheriffScript::Start() {
    uiManager->Show(ChoicePanel{.title = content::kSheriffChoiceTitle,
                                .list = gameManager->ChoiceEntries(-1, Role::Sheriff, false),
                                .button = content::kShootButton});
}

void SheriffScript::BottomButton() {
    const int32_t target = gameManager->PlayerVotedFor();
    audioManager->PlayAudioClip(audioManager->acSheriffShot);
    gameData->story.SheriffShot(gameData->PlayerWithRoleAlive(Role::Sheriff), target);
    gameData->ReportDeaths({.cause = DeathCause::SheriffShot,
                            .dead = {target},
                            .title = content::kTrialTitle,
                            .deathText = content::SheriffShot(
                                gameData->players[static_cast<std::size_t>(target)].name),
                            .noDeathText = content::kNoSheriffShot});
    // TimedPeriodScript::Start reads this, so the period that starts over no longer offers the
    // shot.
    gameData->sheriffHasShot = true;
    gameManager->InterruptWithDeathReport();
}

}  // namespace mafia
