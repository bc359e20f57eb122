/*
 * Takes a trial through three stages held in trialState: the secret vote, the accused's defence
 * and the town's sentence. Start and BottomButton drive the vote inherited from PhoneVoteScript,
 * and Accuse turns its count into playerVoted or ends the state when nobody stands out. The
 * defence ends by button or by Update, both through startSentence; the sentence then passes the
 * phone round again, without the accused. Accuse and sentenceButtonClick both file a death report
 * before HandOver finishes the state.
 */
#include "day/TrialScript.h"

#include "content/GameTexts.h"
#include "day/Seats.h"
#include "day/TimedPeriodScript.h"
#include "flow/GameManager.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/HandOver.h"
#include "presentation/UIManager.h"

namespace mafia {

void TrialScript::Start() {
    // The result needs no test: on the first day the state has already finished and there is
    // nothing more to do here.
    BeginVote(audioManager->acTrialFromTownHall);
}

void TrialScript::BottomButton() {
    switch (trialState) {
        case initialvoting:
            if (VotePress(content::kTrialTitle)) Accuse();
            return;
        case defense:
            // The first press in this stage starts the clock, the second ends the defence early.
            if (!allowingDefense) {
                defenseTimer = content::kDefense;
                // Both marks take the current tick, so Update leaves the blank timer alone until
                // the clock moves.
                defenseBegan_ = defenseShownAt_ = gameData->clock.now();
                defenseTicks_ = WaitTicks(content::kDefense);
                allowingDefense = true;
                ShowDefense("");
                return;
            }
            startSentence();
            return;
        case sentence:
            if (trialhidden) {
                trialhidden = false;
                ShowSentence({.title = content::kTrialTitle,
                              .owner = Name(trialCurrentPlayer),
                              .text = PlainText(content::VoteNow(Name(trialCurrentPlayer))),
                              .accused = playerVoted,
                              .accusedName = Name(playerVoted),
                              .topButton = content::kInnocent,
                              .bottomButton = content::kGuilty});
                return;
            }
            CastSentenceVote(true);
            return;
    }
}

// Finds the single seat with the most votes. Counts of 2, 2, 3 tie at seat 1, then seat 2 beats
// them and clears the tie; 1, 3, 3 ends tied and accuses nobody.
void TrialScript::Accuse() {
    playerVoted = 0;
    bool tie = false;
    trialCurrentPlayer = 0;
    const std::size_t seats = gameData->players.size();
    // The None slot lies beyond this range: four Nones and one vote for seat 3 still accuse seat
    // 3. When everybody chooses None, the zeros tie.
    for (std::size_t k = 1; k < seats; ++k) {
        const int32_t votes = trialVotes[k];
        const int32_t best = trialVotes[static_cast<std::size_t>(playerVoted)];
        if (votes > best) {
            playerVoted = static_cast<int32_t>(k);
            tie = false;
            log->Write("set to player " + std::to_string(k) + ". they had " +
                       std::to_string(votes) + " votes.");
        } else if (votes == best) {
            log->Write("votes drawed");
            tie = true;
        }
    }
    if (tie) playerVoted = -1;
    gameData->story.TrialAccused(TallyOf(trialVotes), playerVoted);
    // -1 is no seat, so this branch must return before Name(playerVoted) is used below.
    if (playerVoted == -1) {
        audioManager->PlayAudioClip(audioManager->acTrialNobody);
        gameData->ReportDeaths({.cause = DeathCause::Condemned,
                                .title = content::kTrialTitle,
                                .deathText = content::kNoTrialDeath,
                                .noDeathText = content::kNoConsensus});
        HandOver();
        return;
    }
    audioManager->PlayAudioClip(audioManager->acTrialDefense);
    trialState = defense;
    guiltyVotes = 0;
    innocentVotes = 0;
    uiManager->Show(ChoicePanel{.title = content::kTrialTitle,
                                .text = PlainText(content::MostVotes(Name(playerVoted))),
                                .button = content::kNext});
}

void TrialScript::ShowDefense(std::string timer) {
    uiManager->Show(CountdownPanel{.title = content::kDefenseTitle,
                                   .text = content::DefendYourself(Name(playerVoted)),
                                   .timer = std::move(timer),
                                   .bottomButton = content::kEndEarly});
}

Ticks TrialScript::DefenceCounted() const {
    return gameData->clock.now() - defenseBegan_;
}

Ticks TrialScript::NextChange() const {
    if (!Defending() || gameData->clock.paused) return kNever;
    // The first tick after the press shows the clock the press cleared.
    if (DefenceCounted() == 0) return 1;
    return TimedPeriodScript::UntilNextSecond(content::kDefense, DefenceCounted(), defenseTicks_);
}

void TrialScript::Update() {
    // The clock is shown anew on each tick the game's clock counts.
    if (!Defending() || gameData->clock.now() == defenseShownAt_) return;
    defenseShownAt_ = gameData->clock.now();
    defenseTimer = TimedPeriodScript::SecondsLeft(content::kDefense, DefenceCounted());
    ShowDefense(TimedPeriodScript::TimeText(defenseTimer));
    // Comes after the redraw so that the hand-over, not the countdown, is the panel left on show.
    if (DefenceCounted() >= defenseTicks_) startSentence();
}

void TrialScript::startSentence() {
    defenseTimer = 0.0;
    audioManager->PlayAudioClip(audioManager->acTrialDefenseOver);
    // The accused is skipped here and in sentenceButtonClick, so he has no say in his own
    // sentence.
    trialCurrentPlayer = NextLivingSeat(*gameData, 0, true, playerVoted);
    ShowSentenceHandOver();
    trialhidden = true;
    trialState = sentence;
}

void TrialScript::TopButton() {
    // The top button counts as Innocent only while a voter's ballot is open; at the hand-over or
    // in another stage it does nothing.
    if (trialState != sentence || trialhidden) return;
    CastSentenceVote(false);
}

void TrialScript::CastSentenceVote(bool guilty) {
    trialhidden = true;
    const int32_t weight = trialCurrentPlayer == gameData->PlayerWithRole(Role::Mayor) ? 2 : 1;
    (guilty ? guiltyVotes : innocentVotes) += weight;
    sentenceButtonClick();
}

void TrialScript::sentenceButtonClick() {
    trialCurrentPlayer = NextLivingSeat(*gameData, trialCurrentPlayer, false, playerVoted);
    if (trialCurrentPlayer < static_cast<int32_t>(gameData->players.size())) {
        ShowSentenceHandOver();
        return;
    }
    const std::string& accused = Name(playerVoted);
    DeathReport report{.cause = DeathCause::Condemned,
                       .title = content::kSentenceTitle,
                       .deathText = content::FoundGuilty(accused),
                       .noDeathText = content::FoundInnocent(accused)};
    gameData->story.TrialSentenced(playerVoted, guiltyVotes, innocentVotes);
    // Guilty needs more weight than innocent: two guilty votes against the mayor's innocent make 2
    // to 2, and the accused goes free.
    if (guiltyVotes > innocentVotes) {
        audioManager->PlayAudioClip(audioManager->acSentencedGuilty);
        // DeathScript marks him dead later, when it shows him; on an innocent verdict the list
        // stays empty.
        report.dead.push_back(playerVoted);
    } else {
        audioManager->PlayAudioClip(audioManager->acSentencedInnocent);
    }
    gameData->ReportDeaths(report);
    // The last verdict stays on show, without its Innocent, while the machine moves on.
    sentencePanel_.topButton.reset();
    ShowSentence(sentencePanel_);
    HandOver();
}

void TrialScript::ShowSentenceHandOver() {
    ShowSentence({.title = content::kTrialTitle,
                  .text = HandOverTo(Name(trialCurrentPlayer)),
                  .accused = playerVoted,
                  .bottomButton = content::kNext});
}

void TrialScript::ShowSentence(const TrialPanel& panel) {
    // Kept so that sentenceButtonClick can show the last ballot once more without its top button.
    sentencePanel_ = panel;
    uiManager->Show(panel);
}

}  // namespace mafia
