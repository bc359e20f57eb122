#pragma once

#include <string>

#include "platform/Widgets.h"
#include "presentation/playerPortrait.h"

namespace mafia {

class GameData;
class GradientLerper;
class ScreenLoader;

// The game screen's five panels, the message pop-up and the pause screen. The fields point
// into the main screen's tree, which owns them; the layout fills them in.
class UIManager {
public:
    GameData* gameData = nullptr;
    Panel* popUpMenu = nullptr;
    Label* popUpText = nullptr;
    GradientLerper* gradientLerper = nullptr;
    Panel* roleObject = nullptr;
    Label* roleTitle = nullptr;
    Label* roleText = nullptr;
    Button* roleBottomButton = nullptr;
    Label* roleBottomButtonText = nullptr;
    // Beside the end screen's Menu; shown by the end state only.
    Button* playAgainButton = nullptr;
    // On the end screen only: opens the story of the game.
    Button* whatHappenedButton = nullptr;
    Panel* countdownObject = nullptr;
    Label* countdownTitle = nullptr;
    Label* countdownText = nullptr;
    Label* countdownTimer = nullptr;
    Button* countdownTopButton = nullptr;
    Button* countdownBottomButton = nullptr;
    Label* countdownTopButtonText = nullptr;
    Label* countdownBottomButtonText = nullptr;
    Panel* chooseObject = nullptr;
    Label* chooseTitle = nullptr;
    Label* chooseText = nullptr;
    Panel* chooseVoteDropdown = nullptr;
    ListContainer* chooseVoteDropdownContent = nullptr;
    Button* chooseBottomButton = nullptr;
    Label* chooseBottomButtonText = nullptr;
    Panel* deathObject = nullptr;
    Label* deathTitle = nullptr;
    Label* deathText = nullptr;
    playerPortrait* deathPlayerPortrait = nullptr;
    Button* deathBottomButton = nullptr;
    Label* deathBottomButtonText = nullptr;
    Panel* trialObject = nullptr;
    Label* trialTitle = nullptr;
    Label* trialText = nullptr;
    playerPortrait* trialPlayerPortrait = nullptr;
    Button* trialTopButton = nullptr;
    Button* trialBottomButton = nullptr;
    Label* trialTopButtonText = nullptr;
    Label* trialBottomButtonText = nullptr;
    Panel* pauseScreenObject = nullptr;
    Panel* gameScreenObject = nullptr;

    // Reloads the main screen when the game is quit.
    ScreenLoader* screenLoader = nullptr;

    // Hides the five game panels and nothing else.
    void resetGameUIs();
    void PopUp(const std::string& theText);
    void PauseButton();
    void UnPause();
    // Ends the running game: the main screen is built afresh once the press has been handled.
    void pauseMenuQuit();
};

}  // namespace mafia
