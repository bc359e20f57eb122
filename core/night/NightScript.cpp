// The night's screens as the table of NightSteps.cpp gives them: what skips them, the waits,
// and the presses.
#include "night/NightScript.h"
#include "content/GameTexts.h"
#include "content/Waits.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "night/NightSteps.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {
// BeginNight puts `roleOn` on the mafia's screen; the skip then moves it to the first screen
// called tonight, while the opening wait is already running.
void NightScript::Start() {
    BeginNight();
    skipScreensWithoutPlayers();
}

void NightScript::BeginNight() {
    Show(
        {.title = content::kNightTitle, .text = PlainText(content::kPlaceThePhone), .night = true});
    audioManager->PlayAudioClip(audioManager->acTurningNightTime);
    uiManager->Background(GradientLerper::night);
    // -1 means no choice yet. Without the reset, last night's save, block and frame would still
    // count tonight.
    doctorSavingID = -1;
    disablerID = -1;
    framedID = -1;
    audioManager->StartMusic();
    runFirstFrame = true;
    countdownShowRoleScreen = true;
    roleOn = mafiaScreen;
    // Begun in the night's Start, before its first update: this tick counts.
    waitEnd = gameData->clock.AfterFromThisTick(WaitTicks(content::kFirstWait));
    // One empty list per seat, which has to exist before the first choice since Visit indexes it
    // unchecked.
    visitors.assign(gameData->players.size(), {});
    gameData->story.NightFell();
}

// With `runFirstFrame` false the screen is waiting for a press and nothing happens here. Otherwise
// the end of the wait closes a screen nobody answered or opens `roleOn`.
void NightScript::Update() {
    if (!runFirstFrame || gameData->clock.now() < waitEnd) return;
    if (!countdownShowRoleScreen) return EndAbsent();
    // Both flags are cleared before the screen opens, because opening may start a new wait:
    // OpenAbsent and WakeEveryone set them again, and clearing them afterwards would stop the
    // night there.
    runFirstFrame = false;
    countdownShowRoleScreen = false;
    ShowRoleScreen(roleOn);
}

Ticks NightScript::NextChange() const {
    // No wait is running, so only a press can move the night on.
    if (!runFirstFrame) return kNever;
    return gameData->clock.Until(waitEnd);
}

void NightScript::skipScreensWithoutPlayers() {
    // The only way out is a step that is not passed, so the table's `skipTo` links must lead to
    // one from every screen.
    for (;;) {
        const NightStep& step = NightStepOf(roleOn);
        if (CallTonight(step, *gameData, CallsEveryRole()) != NightStep::Call::Passed) return;
        roleOn = step.skipTo;
    }
}

bool NightScript::Blocked(Role role) const {
    return gameData->PlayerWithRole(role) == disablerID;
}

void NightScript::ShowRoleScreen(nightScreen screen) {
    const NightStep& step = NightStepOf(screen);
    switch (step.kind) {
        case NightStep::Kind::Choice:
            return OpenChoice(step);
        case NightStep::Kind::Result:
            return;  // entered by a press, never by the wait
        case NightStep::Kind::Dawn:
            return OpenDawn();
        case NightStep::Kind::Morning:
            return OpenMorning();
    }
}

void NightScript::OpenChoice(const NightStep& step) {
    // Played before anyone checks for a living holder, so the call sounds the same whether or not
    // somebody wakes.
    audioManager->PlayAudioClip(WakeLine(step));
    if (!RoleIsPresent(step, *gameData)) return OpenAbsent();
    OpenTurn(step);
}

ClipId NightScript::WakeLine(const NightStep& step) const {
    // Neither the row nor the clip is checked: a Choice step must name a role whose row in the
    // role table has a `wakeClip`.
    return *FindRole(step.role)->wakeClip;
}

void NightScript::OpenAbsent() {
    ChoicePanel panel = shown_;
    panel.text = PlainText(content::kNobodyAwake);
    Show(std::move(panel));
    const float absence = random->RandomFloat(content::kShortestAbsence, content::kLongestAbsence);
    waitEnd = gameData->clock.After(WaitTicks(absence));
    // `countdownShowRoleScreen` is still false from Update, which is what sends the end of this
    // wait to EndAbsent instead of opening the screen again.
    runFirstFrame = true;
}

void NightScript::EndAbsent() {
    // As after a press; the list and the button it hides were never shown on this screen.
    CloseEyes(/*fullStop=*/true, /*keepTitle=*/false);
    // CloseEyes has started the wait; this settles which screen opens when it ends.
    MoveTo(AfterTurn(NightStepOf(roleOn)));
}

void NightScript::OpenTurn(const NightStep& step) {
    if (step.blockable && Blocked(step.role)) return OpenBlocked();
    // Stays -1 for a step that bars no player. If the doctor last saved 4, his step passes 4 and
    // the list is made without him.
    int32_t excluded = -1;
    if (step.excludePlayer == NightStep::Excluded::LastBlocked) {
        excluded = gameData->disablerLastDisabledId;
    } else if (step.excludePlayer == NightStep::Excluded::LastSaved) {
        excluded = gameData->doctorLastSaveId;
    }
    Show({.title = step.title,
          .list = gameManager->ChoiceEntries(excluded, step.excludeRole, step.optionNone),
          .button = step.button,
          .night = true});
}

void NightScript::OpenBlocked() {
    // Starts from the closed-eyes panel, which has no list, so the blocked holder can only press
    // on.
    ChoicePanel panel = shown_;
    panel.text = PlainText(content::kBlockedText);
    panel.button = content::kNext;
    Show(std::move(panel));
}

void NightScript::OpenDawn() {
    // Must come first: it shows a panel under the old title, which the lines below then replace
    // with the morning's.
    WakeEveryone();
    ChoicePanel panel = shown_;
    panel.title = content::kMorningTitle;
    Show(std::move(panel));
}

void NightScript::WakeEveryone() {
    audioManager->PlayAudioClip(audioManager->acEverybodyOpen);
    runFirstFrame = true;
    countdownShowRoleScreen = true;
    // Set directly and not through MoveTo, so no skipping applies to the morning.
    roleOn = morningScreen;
    waitEnd = gameData->clock.After(WaitTicks(content::kBeforeMorning));
    // The whole table opens its eyes: the morning's screens are no longer dimmed.
    Show({.title = shown_.title, .text = PlainText(content::kEverybodyWakeUp)});
    audioManager->StopMusic();
}

void NightScript::OpenMorning() {
    ChoicePanel panel = shown_;
    panel.button = content::kNext;
    Show(std::move(panel));
    // Comes after the panel is shown, as it ends by calling FinishState.
    MorningResolution();
}

void NightScript::ShowFinding(const std::optional<std::string>& finding) {
    ChoicePanel panel = shown_;
    // The choice has been made; without the list only the button is left to press.
    panel.list.reset();
    if (finding) panel.text = PlainText(*finding);
    panel.button = content::kNext;
    Show(std::move(panel));
}

void NightScript::CloseEyes(bool fullStop, bool keepTitle) {
    audioManager->PlayAudioClip(audioManager->acCloseEyes);
    Show({.title = keepTitle ? shown_.title : std::string(),
          .text = PlainText(fullStop ? content::kCloseYourEyes : content::kCloseYourEyesNoStop),
          .night = true});
    waitEnd = gameData->clock.After(WaitTicks(content::kBetweenRoles));
    runFirstFrame = true;
    countdownShowRoleScreen = true;
}

// Taken by value, so a panel built from `shown_` is complete before `shown_` is overwritten.
void NightScript::Show(ChoicePanel panel) {
    shown_ = std::move(panel);
    uiManager->Show(shown_);
}

void NightScript::MoveTo(nightScreen screen) {
    // Only names the screen. It opens when a wait started by CloseEyes runs out; after a finding
    // no wait runs, and the Result screen just awaits its press.
    roleOn = screen;
    skipScreensWithoutPlayers();
}

void NightScript::BottomButton() {
    const NightStep& step = NightStepOf(roleOn);
    const bool blocked = step.blockable && Blocked(step.role);
    switch (step.kind) {
        case NightStep::Kind::Choice:
            if (step.pressLog != nullptr) log->Write(step.pressLog);
            if (blocked) {
                // Blocked has just matched the role's holder with `disablerID`, so that id is the
                // holder's seat.
                gameData->story.TurnBlocked(step.role, disablerID);
                CloseEyes(step.fullStop, step.keepTitle);
                // Goes by `skipTo` because `next` may be the role's Result screen, and a blocked
                // holder has learnt nothing to read there.
                return MoveTo(step.skipTo);
            }
            if (step.find != nullptr) {
                // The holder reads what he learnt; he is put to sleep by the next press.
                ShowFinding((this->*step.find)(gameManager->PlayerVotedFor()));
                return MoveTo(step.next);
            }
            (this->*step.act)(gameManager->PlayerVotedFor());
            CloseEyes(step.fullStop, step.keepTitle);
            return MoveTo(step.next);
        case NightStep::Kind::Result:
            if (!blocked) CloseEyes(step.fullStop, step.keepTitle);
            return MoveTo(step.next);
        case NightStep::Kind::Dawn:
        case NightStep::Kind::Morning:
            return MoveTo(step.next);
    }
}

}  // namespace mafia
