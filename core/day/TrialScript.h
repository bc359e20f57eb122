#pragma once

#include <cstdint>
#include <string>

#include "content/Waits.h"
#include "day/PhoneVoteScript.h"
#include "presentation/GamePanels.h"

namespace mafia {

// The modern day's trial: the town accuses one player by secret vote, hears his thirty-second
// defence, and sentences him guilty or innocent, the mayor's votes counting twice.
class TrialScript : public PhoneVoteScript {
public:
    enum TrialState : int32_t { initialvoting = 0, defense = 1, sentence = 2 };

    int32_t guiltyVotes = 0;
    int32_t innocentVotes = 0;
    TrialState trialState = initialvoting;
    bool allowingDefense = false;
    // The defence's seconds left, as its last tick left them.
    double defenseTimer = content::kDefense;

    void Start() override;
    void Update() override;
    // The tick the defence's shown second next changes, or it ends; never while no defence
    // runs or the game is paused.
    Ticks NextChange() const override;
    void TopButton() override;
    void BottomButton() override;
    void startSentence();
    void sentenceButtonClick();

private:
    // The defence runs: its clock counts.
    bool Defending() const { return trialState == defense && allowingDefense; }
    Ticks DefenceCounted() const;
    void Accuse();
    // The countdown panel of the defence, its clock reading `timer`.
    void ShowDefense(std::string timer);
    // The trial panel handing the phone to `trialCurrentPlayer` for his verdict.
    void ShowSentenceHandOver();
    void ShowSentence(const TrialPanel& panel);
    // The trial panel as last shown.
    TrialPanel sentencePanel_;
    void CastSentenceVote(bool guilty);
    // The tick of the game's clock the defence began on (it counts from the next), the ticks
    // it lasts, and the tick its clock was last shown for.
    Ticks defenseBegan_ = 0;
    Ticks defenseTicks_ = 0;
    Ticks defenseShownAt_ = 0;
};

}  // namespace mafia
