#include "day/TrialScript.h"

#include "day/Seats.h"
#include "day/TimedPeriodScript.h"
#include "flow/GameManager.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {

void TrialScript::Start() {
    BeginVote(audioManager->acTrialFromTownHall);
}

void TrialScript::BottomButton() {
    switch (trialState) {
        case initialvoting:
            if (VotePress("Trial")) Accuse();
            return;
        case defense:
            if (!allowingDefense) {
                uiManager->resetGameUIs();
                uiManager->countdownObject->SetActive(true);
                defenseTimer = content::kDefense;
                defenseBegan_ = defenseShownAt_ = gameData->clock.now();
                defenseTicks_ = WaitTicks(content::kDefense);
                allowingDefense = true;
                uiManager->countdownTitle->text = "Defense";
                uiManager->countdownText->text = "Defend yourself " + Name(playerVoted) + "!";
                uiManager->countdownTimer->text.clear();
                uiManager->countdownBottomButtonText->text = "End Early";
                return;
            }
            startSentence();
            return;
        case sentence:
            if (trialhidden) {
                trialhidden = false;
                uiManager->trialText->text = Name(trialCurrentPlayer) + ", vote now:";
                uiManager->trialTopButton->SetActive(true);
                uiManager->trialTopButtonText->text = "Innocent";
                uiManager->trialBottomButtonText->text = "Guilty";
                return;
            }
            CastSentenceVote(true);
            return;
    }
}

void TrialScript::Accuse() {
    playerVoted = 0;
    bool tie = false;
    trialCurrentPlayer = 0;
    const std::size_t seats = gameData->players.size();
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
    if (playerVoted == -1) {
        audioManager->PlayAudioClip(audioManager->acTrialNobody);
        gameData->ReportDeaths({.cause = DeathCause::Condemned,
                                .title = "Trial",
                                .deathText = "this text should never show",
                                .noDeathText = "The town could not come to a consensus."});
        HandOver();
        return;
    }
    audioManager->PlayAudioClip(audioManager->acTrialDefense);
    trialState = defense;
    uiManager->chooseTitle->text = "Trial";
    guiltyVotes = 0;
    innocentVotes = 0;
    uiManager->chooseText->text =
        Name(playerVoted) + " recieved the most amount of votes. Prepare to defend yourself!";
    uiManager->chooseBottomButtonText->text = "Next";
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
    uiManager->countdownTimer->text = TimedPeriodScript::TimeText(defenseTimer);
    if (DefenceCounted() >= defenseTicks_) startSentence();
}

void TrialScript::startSentence() {
    defenseTimer = 0.0;
    audioManager->PlayAudioClip(audioManager->acTrialDefenseOver);
    trialCurrentPlayer = NextLivingSeat(*gameData, 0, true, playerVoted);
    uiManager->resetGameUIs();
    uiManager->trialObject->SetActive(true);
    uiManager->trialTopButton->SetActive(false);
    uiManager->trialPlayerPortrait->ShowPlayer(*gameData, playerVoted);
    PassTo(*uiManager->trialText, trialCurrentPlayer);
    uiManager->trialBottomButtonText->text = "Next";
    trialhidden = true;
    trialState = sentence;
}

void TrialScript::TopButton() {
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
        PassTo(*uiManager->trialText, trialCurrentPlayer);
        uiManager->trialTopButton->SetActive(false);
        uiManager->trialBottomButtonText->text = "Next";
        return;
    }
    const std::string& accused = Name(playerVoted);
    DeathReport report{.cause = DeathCause::Condemned,
                       .title = "Sentence",
                       .deathText = accused + " was found guilty by the people! Any last words?",
                       .noDeathText = accused + " was found innocent by the people!"};
    gameData->story.TrialSentenced(playerVoted, guiltyVotes, innocentVotes);
    if (guiltyVotes > innocentVotes) {
        audioManager->PlayAudioClip(audioManager->acSentencedGuilty);
        report.dead.push_back(playerVoted);
    } else {
        audioManager->PlayAudioClip(audioManager->acSentencedInnocent);
    }
    gameData->ReportDeaths(report);
    uiManager->trialTopButton->SetActive(false);
    HandOver();
}

}  // namespace mafia
