#pragma once

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/FrameLoop.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/PopOutTween.h"
#include "presentation/StoryPanel.h"
#include "presentation/UIManager.h"
#include "screens/AppServices.h"
#include "screens/Screen.h"
#include "setup/AppManager.h"
#include "setup/ButtonManager.h"
#include "setup/sendEmailButton.h"

#include <array>
#include <memory>

namespace mafia {

class GameJournal;

// The screen of the menus and the game. Builds the tree as the layout lays it out, makes the
// long-lived objects, wires them to each other by reference and wires every button. All of
// it lives exactly as long as the screen: leaving a game builds a new one.
class MainScreen : public Screen {
public:
    // `app` and `journal` outlive the screen: a game to play again waits in the first for the
    // next screen, and the second keeps the game being played.
    MainScreen(AppServices& services, ScreenLoader& screens, AppManager& app, GameJournal& journal);

    // Leaving the screen (a game quit or won) silences whatever the game left playing.
    ~MainScreen();

    GameData gameData;
    AudioManager audioManager;
    GradientLerper gradientLerper;
    UIManager uiManager;
    StoryPanel storyPanel;
    GameManager gameManager;
    ButtonManager buttonManager;
    sendEmailButton emailButton;
    // The panels that shrink away when closed: the pop-up, the notice and the settings.
    std::unique_ptr<PopOutTween> popUpTween;
    std::unique_ptr<PopOutTween> gameUpdatesTween;
    std::unique_ptr<PopOutTween> settingsTween;
    std::unique_ptr<PopOutTween> discardGameTween;
    // On the pause screen while the game being played can no longer be kept.
    Label* journalStoppedText = nullptr;

private:
    void BuildMainMenu();
    void BuildGameUpdatesMenu();
    void BuildDiscardGameMenu();
    void BuildSettingsMenu();
    void BuildTutorialMenu();
    void BuildGamemodeChooserMenu();
    // A set-up menu, from its mode's row.
    void BuildSetUpMenu(const ModeInfo& mode);
    void BuildNamesMenu();
    void BuildGameMenu(GamePanelWidgets& u);
    void BuildStoryPanel(Panel& screen);
    void BuildPopUp(GamePanelWidgets& u);
    void RegisterStates(ScreenLoader& screens);

    Button* howToPlayButton_ = nullptr;
};

}  // namespace mafia
