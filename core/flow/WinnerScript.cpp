/*
 * Shows the result CheckWinStates stored before this state was created, and waits for the button
 * to reload the screen.
 */
#include "flow/WinnerScript.h"

#include "platform/Services.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {

void WinnerScript::Start() {
    uiManager->Show(gameManager->EndOfGame());
    uiManager->Background(GradientLerper::red);
}

void WinnerScript::BottomButton() {
    screens_.ReloadCurrentScreen();
}

}  // namespace mafia
