/*
 * Switches the game screen between its panels and writes their words. A Show call goes through
 * ShowOnly, which hides all five panels and then either shows the wanted one or, while the cover
 * stands, parks it in behindCover_ for Uncover to bring out. The seat and choice lists are costly
 * to lose, so copies of what they hold are kept and a list is rebuilt only when its copy no longer
 * matches. Attach must come first, since everything else follows the widget pointers it stores.
 */
#include "presentation/UIManager.h"

#include <utility>

#include "content/GameTexts.h"
#include "model/GameData.h"
#include "platform/Services.h"
#include "presentation/playerVoteButton.h"

namespace mafia {
namespace {

// A missing value hides the button and also empties its caption, so no old word is left to be read
// from it.
void PutButton(Button& button, Label& caption, const PanelButton& value) {
    button.SetActive(value.has_value());
    caption.text = value.value_or(std::string());
}

// Shown only when it names somebody, so that a panel no player owns has no empty line of it.
void PutOwner(Label& owner, const std::string& name) {
    owner.text = name;
    owner.SetActive(!name.empty());
}

// Copies the pointers one by one: a widget added to the panels needs its own line here, or readers
// of `panels()` won't get it.
GamePanelView ReadOnlyView(const GamePanelWidgets& w) {
    GamePanelView v;
    v.popUpMenu = w.popUpMenu;
    v.popUpText = w.popUpText;
    v.roleObject = w.roleObject;
    v.roleTitle = w.roleTitle;
    v.roleOwner = w.roleOwner;
    v.roleText = w.roleText;
    v.roleBottomButton = w.roleBottomButton;
    v.roleBottomButtonText = w.roleBottomButtonText;
    v.playAgainButton = w.playAgainButton;
    v.whatHappenedButton = w.whatHappenedButton;
    v.countdownObject = w.countdownObject;
    v.countdownTitle = w.countdownTitle;
    v.countdownText = w.countdownText;
    v.countdownTimer = w.countdownTimer;
    v.countdownTopButton = w.countdownTopButton;
    v.countdownBottomButton = w.countdownBottomButton;
    v.countdownTopButtonText = w.countdownTopButtonText;
    v.countdownBottomButtonText = w.countdownBottomButtonText;
    v.countdownSeats = w.countdownSeats;
    v.chooseObject = w.chooseObject;
    v.chooseTitle = w.chooseTitle;
    v.chooseOwner = w.chooseOwner;
    v.chooseText = w.chooseText;
    v.chooseVoteDropdown = w.chooseVoteDropdown;
    v.chooseVoteDropdownContent = w.chooseVoteDropdownContent;
    v.chooseBottomButton = w.chooseBottomButton;
    v.chooseBottomButtonText = w.chooseBottomButtonText;
    v.chooseNight = w.chooseNight;
    v.deathObject = w.deathObject;
    v.deathTitle = w.deathTitle;
    v.deathText = w.deathText;
    v.deathPlayerPortrait = w.deathPlayerPortrait;
    v.deathBottomButton = w.deathBottomButton;
    v.deathBottomButtonText = w.deathBottomButtonText;
    v.trialObject = w.trialObject;
    v.trialTitle = w.trialTitle;
    v.trialOwner = w.trialOwner;
    v.trialText = w.trialText;
    v.trialPlayerPortrait = w.trialPlayerPortrait;
    v.trialPlayerName = w.trialPlayerName;
    v.trialTopButton = w.trialTopButton;
    v.trialBottomButton = w.trialBottomButton;
    v.trialTopButtonText = w.trialTopButtonText;
    v.trialBottomButtonText = w.trialBottomButtonText;
    v.pauseButton = w.pauseButton;
    v.coverObject = w.coverObject;
    v.coverTitle = w.coverTitle;
    v.coverText = w.coverText;
    v.coverButton = w.coverButton;
    v.coverButtonText = w.coverButtonText;
    v.pauseScreenObject = w.pauseScreenObject;
    v.gameScreenObject = w.gameScreenObject;
    return v;
}

}  // namespace

void UIManager::Attach(const GamePanelWidgets& widgets) {
    w_ = widgets;
    // The view is a copy made once, so a pointer changed in `w_` afterwards would not reach it.
    view_ = ReadOnlyView(w_);
}

void UIManager::resetGameUIs() {
    w_.roleObject->SetActive(false);
    w_.countdownObject->SetActive(false);
    w_.chooseObject->SetActive(false);
    w_.deathObject->SetActive(false);
    w_.trialObject->SetActive(false);
    // A panel waiting behind the cover counts as hidden too; if it were kept, Uncover would bring
    // it back after the reset.
    behindCover_ = nullptr;
}

void UIManager::CoverRolePanel(bool covered) {
    if (covered) {
        w_.roleObject->SetActive(false);
        // Without this, pressing the cover away would put the role panel on show while the story
        // is open.
        if (behindCover_ == w_.roleObject) behindCover_ = nullptr;
        return;
    }
    ShowUnlessCovered(w_.roleObject);
}

void UIManager::ShowUnlessCovered(Panel* panel) {
    if (covered_) {
        behindCover_ = panel;
    } else {
        panel->SetActive(true);
    }
}

void UIManager::ShowOnly(Panel& panel) {
    // The reset must come first, because it clears behindCover_, which the next call may set to
    // this panel.
    resetGameUIs();
    ShowUnlessCovered(&panel);
    // Back with every panel but the end's, which hides it again as it is shown.
    w_.pauseButton->SetActive(true);
}

void UIManager::Show(const CoverPanel& panel) {
    // With a cover already standing, the panels are hidden and the waiting one is recorded, so
    // looking again would find none active and lose it. A second cover only changes the words.
    if (!covered_) {
        behindCover_ = nullptr;
        for (Panel* shown :
             {w_.roleObject, w_.countdownObject, w_.chooseObject, w_.deathObject, w_.trialObject}) {
            // The active flag is read before the next line clears it. With no panel on show,
            // behindCover_ stays null and Uncover later shows nothing.
            if (shown->active) behindCover_ = shown;
            shown->SetActive(false);
        }
    }
    covered_ = true;
    w_.coverTitle->text = panel.title;
    w_.coverText->text = panel.text;
    w_.coverButtonText->text = panel.button;
    w_.coverObject->SetActive(true);
}

void UIManager::Uncover() {
    if (!covered_) return;
    covered_ = false;
    w_.coverObject->SetActive(false);
    // The pointer is emptied as it is taken, so it can't outlive the cover it belonged to.
    if (Panel* panel = std::exchange(behindCover_, nullptr)) panel->SetActive(true);
}

void UIManager::Show(const RolePanel& panel) {
    ShowOnly(*w_.roleObject);
    // Runs after ShowOnly, which switches the pause button on: at the game's end Ready has to have
    // the last word and hide it.
    Ready(panel);
}

void UIManager::Ready(const RolePanel& panel) {
    w_.roleTitle->text = panel.title;
    PutOwner(*w_.roleOwner, panel.owner);
    Put(*w_.roleText, panel.text);
    w_.roleBottomButtonText->text = panel.button;
    w_.playAgainButton->SetActive(panel.gameOver);
    w_.whatHappenedButton->SetActive(panel.gameOver);
    // Nothing runs on at the end to be paused, and the story over it has its own way back.
    w_.pauseButton->SetActive(!panel.gameOver);
    // The end is told to everybody.
    if (panel.gameOver) Uncover();
}

void UIManager::Show(const CountdownPanel& panel) {
    Uncover();
    // Read between the two calls on purpose: Uncover may just have brought this very panel back,
    // and ShowOnly hides and shows it again, after which the flag would say nothing about before.
    const bool shownBefore = w_.countdownObject->active;
    ShowOnly(*w_.countdownObject);
    w_.countdownTitle->text = panel.title;
    w_.countdownText->text = panel.text;
    w_.countdownTimer->text = panel.timer;
    PutButton(*w_.countdownTopButton, *w_.countdownTopButtonText, panel.topButton);
    w_.countdownBottomButtonText->text = panel.bottomButton;
    // Shown again every second with the clock: remade only when a seat has changed, or as the
    // panel comes, in case a new game has drawn the same names new faces.
    if (!shownBefore || panel.seats != seats_) FillSeats(panel.seats);
}

void UIManager::Show(const ChoicePanel& panel) {
    ShowOnly(*w_.chooseObject);
    w_.chooseTitle->text = panel.title;
    PutOwner(*w_.chooseOwner, panel.owner);
    Put(*w_.chooseText, panel.text);
    w_.chooseNight->SetActive(panel.night);
    if (panel.list) {
        // The same list shown again is left alone, so the entry a player has switched on stays on.
        // When choices_ is empty it differs from any list, and the entries are made.
        if (panel.list != choices_) FillChoices(*panel.list);
    } else {
        EmptyChoices();
    }
    PutButton(*w_.chooseBottomButton, *w_.chooseBottomButtonText, panel.button);
}

void UIManager::Show(const TrialPanel& panel) {
    ShowOnly(*w_.trialObject);
    w_.trialTitle->text = panel.title;
    PutOwner(*w_.trialOwner, panel.owner);
    Put(*w_.trialText, panel.text);
    w_.trialPlayerPortrait->ShowPlayer(*gameData, panel.accused);
    w_.trialPlayerName->text = panel.accusedName;
    w_.trialPlayerName->SetActive(!panel.accusedName.empty());
    PutButton(*w_.trialTopButton, *w_.trialTopButtonText, panel.topButton);
    w_.trialBottomButtonText->text = panel.bottomButton;
}

void UIManager::Show(const DeathPanel& panel) {
    // A cover left standing through the night would tell a table that is awake to close its
    // eyes: the day's screens hide nothing and take it away.
    Uncover();
    ShowOnly(*w_.deathObject);
    w_.deathTitle->text = panel.title;
    w_.deathText->text = panel.text;
    // The portrait is read only when the value has one; otherwise the old face stays in the widget
    // and the next line hides it.
    if (panel.portrait) w_.deathPlayerPortrait->ShowPlayer(*gameData, *panel.portrait);
    w_.deathPlayerPortrait->SetActive(panel.portrait.has_value());
    w_.deathBottomButtonText->text = panel.button;
}

void UIManager::FillSeats(const std::vector<SeatEntry>& seats) {
    ListContainer& list = *w_.countdownSeats;
    while (!list.children.empty()) list.children.front()->Destroy();
    for (const SeatEntry& seat : seats) {
        Panel& entry = list.Add<Panel>(list.NextEntryName());
        playerPortrait& face = entry.Add<playerPortrait>(entry.name + ".face");
        face.ShowPlayer(*gameData, seat.player);
        face.dead = !seat.alive;
        entry.Add<Label>(entry.name + ".name", seat.name);
        entry.Add<Label>(entry.name + ".fate",
                         seat.alive ? content::kSeatAlive : content::kSeatDead);
    }
    list.SetActive(!seats.empty());
    // Kept for the countdown's next Show to compare with. If one seat goes from alive to dead, the
    // vectors differ and the list is made again.
    seats_ = seats;
}

void UIManager::FillChoices(const std::vector<ChoiceEntry>& entries) {
    // Clears the old entries first, and must come before the next line because it also hides the
    // dropdown.
    EmptyChoices();
    w_.chooseVoteDropdown->SetActive(true);
    ListContainer& list = *w_.chooseVoteDropdownContent;
    // The group keeps exactly one entry on, starting with the first, so an untouched list
    // reads back as an entry that was really offered.
    list.group.allowSwitchOff = false;
    for (const ChoiceEntry& choice : entries) {
        playerVoteButton& entry = playerVoteButton::MakeIn(list);
        entry.playerID = choice.player;
        entry.pName = choice.name;
        entry.job = choice.job;
        // The "None" entry stands for no player, so it has no face to show.
        if (choice.player == -1) {
            entry.profilepic->SetActive(false);
        } else {
            entry.profilepic->ShowPlayer(*gameData, choice.player);
        }
        list.group.Join(entry);
        entry.updateInfo();
    }
    choices_ = entries;
}

void UIManager::EmptyChoices() {
    ListContainer& list = *w_.chooseVoteDropdownContent;
    // The entries live in the list alone, so the list is read rather than the whole scene. They
    // are taken first, since each leaves the list as it is shelved; the next list made remakes
    // them.
    std::vector<playerVoteButton*> entries;
    entries.reserve(list.children.size());
    for (const auto& child : list.children) {
        auto* entry = dynamic_cast<playerVoteButton*>(child.get());
        if (entry != nullptr && entry->tag == "PlayerNameButton") entries.push_back(entry);
    }
    for (playerVoteButton* entry : entries) list.Shelve(*entry);
    w_.chooseVoteDropdown->SetActive(false);
    // Forgetting the list makes the next Show fill it again even if the same entries are offered,
    // as when two players in turn choose from equal lists.
    choices_.reset();
}

int32_t UIManager::TakeChoice() {
    // Stays 0 when no entry is on, which keeps "nothing chosen" apart from -1, the "None" entry.
    // With entries -1, 2 and 5 and the one for 5 on, the result is 5.
    int32_t result = 0;
    for (const auto& child : w_.chooseVoteDropdownContent->children) {
        const auto* entry = dynamic_cast<const playerVoteButton*>(child.get());
        if (entry != nullptr && entry->tag == "PlayerNameButton" && entry->isOn) {
            result = entry->playerID;
        }
    }
    // Only after the loop, since it takes the entries whose state is being read out of the list.
    EmptyChoices();
    return result;
}

void UIManager::Background(GradientLerper::BackgroundType background) {
    gradientLerper->updateGradient(background);
}

void UIManager::PopUp(const std::string& theText) {
    w_.popUpText->text = theText;
    w_.popUpMenu->SetActive(true);
}

void UIManager::PauseButton() {
    w_.pauseScreenObject->SetActive(true);
    w_.gameScreenObject->SetActive(false);
    // The flag sits on the game's shared clock, so pausing reaches beyond the screens swapped
    // here; UnPause has to undo all three steps.
    gameData->clock.paused = true;
}

void UIManager::UnPause() {
    w_.pauseScreenObject->SetActive(false);
    w_.gameScreenObject->SetActive(true);
    gameData->clock.paused = false;
}

void UIManager::pauseMenuQuit() {
    screenLoader->ReloadCurrentScreen();
}

}  // namespace mafia
