/*
 * Assembles the screen of the menus and the game in a fixed order: the pointers between its
 * long-lived members first, then the object tree, then the game's states, then the frame loop's
 * list of what it drives. The build steps hand their results on through buttonManager's fields,
 * the screen's own tween pointers and a local set of panel widgets, and later steps dereference
 * what earlier ones stored. States are registered as factories, so nothing of a state is made
 * here.
 */
#include "screens/MainScreen.h"

#include "content/AppSettings.h"
#include "day/DeathScript.h"
#include "day/SheriffScript.h"
#include "day/TimedPeriodScript.h"
#include "day/TrialScript.h"
#include "day/VotingScript.h"
#include "flow/RolesScript.h"
#include "flow/WinnerScript.h"
#include "night/NightScript.h"
#include "night/NightScriptRandomizer.h"

namespace mafia {

// Members are initialised in the order the class declares them, whatever the order written here.
// storyPanel takes references to gameData and uiManager, so both must stay declared before it;
// frameLoop comes from the base class and exists already.
MainScreen::MainScreen(AppServices& services, ScreenLoader& screens, AppManager& app,
                       GameJournal& journal)
    : Screen("MainScreen"),
      gameData(services.random),
      audioManager(services.audio, services.settings, services.log),
      storyPanel(gameData, uiManager, services.clipboard),
      gameManager(frameLoop, services.log),
      buttonManager(services.random, services.log, services.data, services.urls),
      emailButton(services.urls, content::kSupportAddress) {
    audioManager.gameData = &gameData;
    uiManager.gameData = &gameData;
    uiManager.gradientLerper = &gradientLerper;
    uiManager.screenLoader = &screens;
    gameManager.uiManager = &uiManager;
    gameManager.menuManager = &buttonManager;
    gameManager.gameData = &gameData;
    gameManager.audioManager = &audioManager;
    gameManager.random = &services.random;
    gameManager.journal = &journal;
    buttonManager.uiManager = &uiManager;
    buttonManager.gameManager = &gameManager;
    buttonManager.gameData = &gameData;
    buttonManager.audioManager = &audioManager;
    buttonManager.appManager = &app;
    buttonManager.journal = &journal;
    buttonManager.screenLoader = &screens;

    // The main menu must come first, since the tutorial menu dereferences MainMenu and
    // howToPlayButton_. The mode chooser must come before the set-up menus, whose Back buttons
    // lead to it.
    BuildMainMenu();
    BuildGameUpdatesMenu();
    BuildDiscardGameMenu();
    BuildSettingsMenu();
    BuildTutorialMenu();
    BuildGamemodeChooserMenu();
    for (const ModeInfo& mode : Modes()) BuildSetUpMenu(mode);
    BuildNamesMenu();
    // Filled by the next two calls and handed over once both are done, so Attach sees the pop-up's
    // widgets as well as the game's.
    GamePanelWidgets panels;
    BuildGameMenu(panels);
    BuildPopUp(panels);
    uiManager.Attach(panels);
    RegisterStates(screens);

    frameLoop.Drive(gameData.clock);
    frameLoop.Register(gameManager);
    frameLoop.Register(buttonManager);
    frameLoop.Register(gradientLerper);
    // The four tweens are made by the build steps above; dereferencing them any earlier would go
    // through a null pointer.
    frameLoop.Register(*popUpTween);
    frameLoop.Register(*gameUpdatesTween);
    frameLoop.Register(*settingsTween);
    frameLoop.Register(*discardGameTween);
}

MainScreen::~MainScreen() {
    audioManager.Silence();
}

void MainScreen::RegisterStates(ScreenLoader& screens) {
    using enum RoundScripts;
    gameManager.RegisterState(RoleState, [] { return std::make_unique<RolesScript>(); });
    gameManager.RegisterState(RoleDoubleRoleState,
                              [] { return std::make_unique<RoleDoubleRoleScript>(); });
    gameManager.RegisterState(NightState, [] { return std::make_unique<NightScript>(); });
    gameManager.RegisterState(DeathState, [] { return std::make_unique<DeathScript>(); });
    // The one factory that captures something: it keeps a reference to the loader, which must
    // therefore outlive this screen.
    gameManager.RegisterState(WinScreenState,
                              [&screens] { return std::make_unique<WinnerScript>(screens); });
    gameManager.RegisterState(DiscussionState, [] { return std::make_unique<DiscussionScript>(); });
    gameManager.RegisterState(DayPeriodState, [] { return std::make_unique<DayPeriodScript>(); });
    gameManager.RegisterState(TownHallState, [] { return std::make_unique<TownHallScript>(); });
    gameManager.RegisterState(VotingState, [] { return std::make_unique<VotingScript>(); });
    gameManager.RegisterState(TrialState, [] { return std::make_unique<TrialScript>(); });
    gameManager.RegisterState(SheriffState, [] { return std::make_unique<SheriffScript>(); });
    gameManager.RegisterState(NightRandomizerState,
                              [] { return std::make_unique<NightScriptRandomizer>(); });
}

}  // namespace mafia
