// The main screen's tree: what a layout file would hold. Objects are named after the fields
// that hold them; buttons bound to an operation are named after it.
#include "model/RoleTable.h"
#include "screens/MainScreen.h"

namespace mafia {
namespace {

// A button with a label child whose text the game writes.
Button& LabelledButton(SceneObject& parent, const std::string& name, Label*& label) {
    Button& button = parent.Add<Button>(name);
    label = &button.Add<Label>(name + "Text");
    return button;
}

}  // namespace

void MainScreen::BuildClassicSetupMenu() {
    ButtonManager& b = buttonManager;
    Panel& menu = scene.Add<Panel>("ClassicGameSetupMenu");
    b.ClassicGameSetupMenu = &menu;
    menu.Add<Label>("classicTitle", "Classic game");
    b.playerNumberInput = &menu.Add<TextInput>("playerNumberInput", true, "Players");
    b.mafiaNumberInput = &menu.Add<TextInput>("mafiaNumberInput", true, "Mafia members");
    b.timeNumberInput = &menu.Add<TextInput>("timeNumberInput", true, "Discussion minutes");
    // The role toggles, grouped by the side each role plays for.
    menu.Add<Label>("classicTownHeading", "Town");
    ListContainer& town = menu.Add<ListContainer>("classicTownRoles");
    menu.Add<Label>("classicMafiaHeading", "Mafia");
    ListContainer& mafia = menu.Add<ListContainer>("classicMafiaRoles");
    menu.Add<Label>("classicIndependentHeading", "Independent");
    ListContainer& independent = menu.Add<ListContainer>("classicIndependentRoles");
    for (const RoleInfo& role : Roles()) {
        if (role.toggleStem == nullptr) continue;
        ListContainer& side = role.side == Side::Town    ? town
                              : role.side == Side::Mafia ? mafia
                                                         : independent;
        Toggle& toggle =
            side.Add<Toggle>(std::string(role.toggleStem) + "Toggle", false, role.name);
        b.classicRoleToggles.push_back({role.role, &toggle});
    }
    menu.Add<Label>("classicDeathHeading", "When a player dies");
    b.classicShowOnlyFactionInput = &menu.Add<Toggle>("classicShowOnlyFactionInput", false,
                                                      "Keep the roles of the dead secret");
    menu.Add<Button>("StartGameClassicButton", "Next").onClick = [&b] {
        b.StartGameClassicButton();
    };
}

void MainScreen::BuildNamesMenu() {
    ButtonManager& b = buttonManager;
    Panel& menu = scene.Add<Panel>("playerNamesMenu");
    menu.SetActive(false);
    b.playerNamesMenu = &menu;
    menu.Add<Label>("namesTitle", "Who is playing?");
    menu.Add<Label>("namesHint", "Type each name in seat order. Tap a face to draw a new one.");
    b.playerNamesList = &menu.Add<ListContainer>("playerNamesList");
    menu.Add<Button>("PlayerNamesDecided", "Start").onClick = [&b] { b.PlayerNamesDecided(); };
}

void MainScreen::BuildGameMenu() {
    UIManager& u = uiManager;
    GameManager& g = gameManager;
    Panel& game = scene.Add<Panel>("GameMenu");
    game.SetActive(false);
    buttonManager.GameMenu = &game;

    Panel& screen = game.Add<Panel>("gameScreenObject");
    u.gameScreenObject = &screen;
    screen.Add<Button>("PauseButton", "Pause").onClick = [&u] { u.PauseButton(); };
    auto bottom = [&g] { g.BottomButtonPressed(); };
    auto top = [&g] { g.topButtonPressed(); };

    u.roleObject = &screen.Add<Panel>("roleObject");
    u.roleTitle = &u.roleObject->Add<Label>("roleTitle");
    u.roleText = &u.roleObject->Add<Label>("roleText");
    u.roleBottomButton = &LabelledButton(*u.roleObject, "roleBottomButton", u.roleBottomButtonText);
    u.roleBottomButton->onClick = bottom;

    u.countdownObject = &screen.Add<Panel>("countdownObject");
    u.countdownTitle = &u.countdownObject->Add<Label>("countdownTitle");
    u.countdownText = &u.countdownObject->Add<Label>("countdownText");
    u.countdownTimer = &u.countdownObject->Add<Label>("countdownTimer");
    u.countdownTopButton =
        &LabelledButton(*u.countdownObject, "countdownTopButton", u.countdownTopButtonText);
    u.countdownTopButton->onClick = top;
    u.countdownTopButton->SetActive(false);
    u.countdownBottomButton =
        &LabelledButton(*u.countdownObject, "countdownBottomButton", u.countdownBottomButtonText);
    u.countdownBottomButton->onClick = bottom;

    u.chooseObject = &screen.Add<Panel>("chooseObject");
    u.chooseTitle = &u.chooseObject->Add<Label>("chooseTitle");
    u.chooseText = &u.chooseObject->Add<Label>("chooseText");
    u.chooseVoteDropdown = &u.chooseObject->Add<Panel>("chooseVoteDropdown");
    u.chooseVoteDropdown->SetActive(false);
    u.chooseVoteDropdownContent =
        &u.chooseVoteDropdown->Add<ListContainer>("chooseVoteDropdownContent");
    u.chooseBottomButton =
        &LabelledButton(*u.chooseObject, "chooseBottomButton", u.chooseBottomButtonText);
    u.chooseBottomButton->onClick = bottom;

    u.deathObject = &screen.Add<Panel>("deathObject");
    u.deathTitle = &u.deathObject->Add<Label>("deathTitle");
    u.deathText = &u.deathObject->Add<Label>("deathText");
    u.deathPlayerPortrait = &u.deathObject->Add<playerPortrait>("deathPlayerPortrait");
    u.deathBottomButton =
        &LabelledButton(*u.deathObject, "deathBottomButton", u.deathBottomButtonText);
    u.deathBottomButton->onClick = bottom;

    u.trialObject = &screen.Add<Panel>("trialObject");
    u.trialTitle = &u.trialObject->Add<Label>("trialTitle", "Trial");
    u.trialText = &u.trialObject->Add<Label>("trialText");
    u.trialPlayerPortrait = &u.trialObject->Add<playerPortrait>("trialPlayerPortrait");
    u.trialTopButton = &LabelledButton(*u.trialObject, "trialTopButton", u.trialTopButtonText);
    u.trialTopButton->onClick = top;
    u.trialTopButton->SetActive(false);
    u.trialBottomButton =
        &LabelledButton(*u.trialObject, "trialBottomButton", u.trialBottomButtonText);
    u.trialBottomButton->onClick = bottom;
    u.resetGameUIs();

    u.pauseScreenObject = &game.Add<Panel>("pauseScreenObject");
    u.pauseScreenObject->SetActive(false);
    u.pauseScreenObject->Add<Label>("pauseTitle", "Paused");
    u.pauseScreenObject->Add<Label>("pauseHint", "The timers stand still until you resume.");
    u.pauseScreenObject->Add<Button>("UnPause", "Resume").onClick = [&u] { u.UnPause(); };
    u.pauseScreenObject->Add<Button>("pauseMenuQuit", "Quit").onClick = [&u] { u.pauseMenuQuit(); };
}

void MainScreen::BuildPopUp() {
    UIManager& u = uiManager;
    u.popUpMenu = &scene.Add<Panel>("popUpMenu");
    u.popUpMenu->SetActive(false);
    u.popUpText = &u.popUpMenu->Add<Label>("popUpText");
    Panel* popUp = u.popUpMenu;
    u.popUpMenu->Add<Button>("popUpClose", "Close").onClick = [popUp] { popUp->SetActive(false); };
}

}  // namespace mafia
