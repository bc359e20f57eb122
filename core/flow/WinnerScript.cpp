/*
 * Shows the end panel with its extra buttons and reloads the screen on a press; Start writes no
 * words, so CheckWinStates must have set the winner's.
 */
#include "flow/WinnerScript.h"

#include "platform/Services.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {

void WinnerScript::Start() {
    uiManager->resetGameUIs();
    uiManager->roleObject->SetActive(true);
    uiManager->playAgainButton->SetActive(true);
    uiManager->whatHappenedButton->SetActive(true);
    uiManager->gradientLerper->updateGradient(GradientLerper::red);
}

void WinnerScript::BottomButton() {
    screens_.ReloadCurrentScreen();
}

}  // namespace mafia
