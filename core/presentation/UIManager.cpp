#include "presentation/UIManager.h"

#include "model/GameData.h"
#include "platform/Services.h"

namespace mafia {

void UIManager::resetGameUIs() {
    roleObject->SetActive(false);
    countdownObject->SetActive(false);
    chooseObject->SetActive(false);
    deathObject->SetActive(false);
    trialObject->SetActive(false);
}

void UIManager::PopUp(const std::string& theText) {
    popUpText->text = theText;
    popUpMenu->SetActive(true);
}

void UIManager::PauseButton() {
    pauseScreenObject->SetActive(true);
    gameScreenObject->SetActive(false);
    gameData->clock.paused = true;
}

void UIManager::UnPause() {
    pauseScreenObject->SetActive(false);
    gameScreenObject->SetActive(true);
    gameData->clock.paused = false;
}

void UIManager::pauseMenuQuit() {
    screenLoader->ReloadCurrentScreen();
}

}  // namespace mafia
