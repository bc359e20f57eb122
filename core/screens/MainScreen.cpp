#include "screens/MainScreen.h"

#include "flow/RolesScript.h"

namespace mafia {

MainScreen::MainScreen(AppServices& services, ScreenLoader& screens)
    : gameData(services.random),
      gameManager(frameLoop, services.log),
      buttonManager(services.random, services.log) {
    uiManager.gameData = &gameData;
    uiManager.screenLoader = &screens;
    gameManager.uiManager = &uiManager;
    gameManager.menuManager = &buttonManager;
    gameManager.gameData = &gameData;
    buttonManager.uiManager = &uiManager;
    buttonManager.gameManager = &gameManager;
    buttonManager.gameData = &gameData;

    BuildClassicSetupMenu();
    BuildNamesMenu();
    BuildGameMenu();
    BuildPopUp();
    RegisterStates();

    frameLoop.Register(gameManager);
    frameLoop.Register(buttonManager);
}

void MainScreen::RegisterStates() {
    using enum RoundScripts;
    gameManager.RegisterState(RoleState, [] { return std::make_unique<RolesScript>(); });
    gameManager.RegisterState(RoleDoubleRoleState,
                              [] { return std::make_unique<RoleDoubleRoleScript>(); });
}

void MainScreen::Tick(float deltaTime) {
    frameLoop.Tick(deltaTime);
    scene.Flush();
}

void MainScreen::Flush() {
    frameLoop.Flush();
    scene.Flush();
}

}  // namespace mafia
