// The main menu's ends of a game's journal in ButtonManager: where a game begins (by Play, or
// by Play again on the screen before) and is let go of before its set-up, and the offer of a
// game an earlier run left cut off, or of a folder another copy of the app holds.
#include "content/MenuTexts.h"
#include "journal/GameJournal.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/PopOutTween.h"
#include "presentation/UIManager.h"
#include "setup/AppManager.h"
#include "setup/ButtonManager.h"

#include <utility>

namespace mafia {

void ButtonManager::OfferCutOffGame() {
    switch (journal->FindCutOff()) {
        case GameJournal::CutOff::kNone:
            return;
        case GameJournal::CutOff::kResumable:
            resumeGameOffer->SetActive(true);
            return;
        case GameJournal::CutOff::kOtherVersion:
            uiManager->PopUp(content::kCutOffOtherVersion);
            break;
        case GameJournal::CutOff::kDamaged:
            uiManager->PopUp(content::kCutOffDamaged);
            break;
        case GameJournal::CutOff::kNotDealt:
            // Closed on the menus, as phones close apps in the background: nothing was lost.
            break;
    }
    journal->DiscardCutOff();
}

void ButtonManager::playButtonPressed() {
    // A new game would put the one on offer aside for good: the table is asked first.
    if (resumeGameOffer->active) {
        playAfterDiscard_ = true;
        discardGameMenu->SetActive(true);
        return;
    }
    BeginNewGame();
}

void ButtonManager::BeginNewGame() {
    // Begun as Play begins it, also after the question: the replay, on a fresh main screen with
    // nothing to discard, presses Play and nothing else.
    journal->BeginGame(JournalInput::Click("playButtonPressed"));
    RecallForNewGame();
    // A replay begins on a fresh main screen, with nothing over the menu; so does the game.
    // Only the driver can press Play through these: on the phone they cover it.
    const bool settingsOpen = settingsMenu->IsShown();
    for (PopOutTween* over :
         {gameUpdatesMenuTween, settingsMenuTween, popUpMenuTween, discardGameMenuTween}) {
        over->disableObject();
    }
    if (settingsOpen) audioManager->StopMusic();
    resumeGameOffer->SetActive(false);
    MainMenu->SetActive(false);
    GamemodeChooserMenu->SetActive(true);
}

void ButtonManager::BeginRematch(const Rematch& game) {
    journal->BeginGame(JournalInput::PlayAgain(game.Bytes()));
    OpenRematch(game);
    RecallForNewGame();
}

void ButtonManager::GamemodeChooserMenuBack() {
    journal->EndGame();
    GamemodeChooserMenu->SetActive(false);
    MainMenu->SetActive(true);
}

void ButtonManager::resumeGameButton() {
    screenLoader->ResumeCutOffGame();
}

void ButtonManager::discardGameButton() {
    playAfterDiscard_ = false;
    discardGameMenu->SetActive(true);
}

void ButtonManager::discardGameConfirm() {
    journal->DiscardCutOff();
    resumeGameOffer->SetActive(false);
    discardGameMenuTween->hideObject();
    if (std::exchange(playAfterDiscard_, false)) BeginNewGame();
}

void ButtonManager::discardGameCancel() {
    playAfterDiscard_ = false;
    discardGameMenuTween->hideObject();
}

void ButtonManager::folderHeldQuit() {
    screenLoader->QuitApp();
}

void ButtonManager::folderHeldPlay() {
    appManager->keepingNothingChosen = true;
    folderHeldOffer->SetActive(false);
}

}  // namespace mafia
