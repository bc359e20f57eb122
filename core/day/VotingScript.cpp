/*
 * Runs the classic vote on top of the phone-passing base: each press goes through VotePress, and
 * once that returns true Count turns the tally into a verdict. The verdict goes to the story and a
 * death report before HandOver.
 */
#include "day/VotingScript.h"

#include "content/GameTexts.h"
#include "flow/GameManager.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"

namespace mafia {

void VotingScript::Start() {
    BeginVote(audioManager->acTrialStart);
}

void VotingScript::BottomButton() {
    if (!VotePress("")) return;
    Count();
}

void VotingScript::Count() {
    playerVoted = -1;
    trialCurrentPlayer = 0;
    // The division rounds down and the test below is strict: with a total of 7, half is 3 and 4
    // votes condemn; with 8, 4 votes do not.
    const int32_t half = gameData->PlayerTotal() / 2;
    // The last entry of the tally can never condemn a seat; writing the bound as `seat + 1` also
    // keeps an empty tally from wrapping below zero.
    for (std::size_t seat = 0; seat + 1 < trialVotes.size(); ++seat) {
        if (trialVotes[seat] > half) playerVoted = static_cast<int32_t>(seat);
    }
    DeathReport report{.cause = DeathCause::Condemned,
                       .title = content::kTrialTitle,
                       .noDeathText = content::kNobodyGuilty};
    gameData->story.VoteCounted(TallyOf(trialVotes), playerVoted);
    std::string name;
    if (playerVoted == -1) {
        audioManager->PlayAudioClip(audioManager->acTrialNobody);
    } else {
        audioManager->PlayAudioClip(audioManager->acFoundGuilty);
        report.dead.push_back(playerVoted);
        name = Name(playerVoted);
    }
    report.deathText = content::FoundGuilty(name);
    gameData->ReportDeaths(report);
    HandOver();
}

}  // namespace mafia
