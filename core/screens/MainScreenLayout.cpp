// The main screen's tree: what a layout file would hold. Objects are named after the fields
// that hold them; buttons bound to an operation are named after it.
#include <cstddef>
#include <functional>
#include <string>

#include "content/HowToPlay.h"
#include "content/MenuTexts.h"
#include "model/RoleTable.h"
#include "presentation/MenuTweens.h"
#include "screens/MainScreen.h"
#include "screens/ModeScreenNames.h"
#include "setup/ModeTable.h"

namespace mafia {
namespace {

// A button with a label child whose text the game writes.
Button& LabelledButton(SceneObject& parent, const std::string& name, Label*& label) {
    // The label is handed back through the reference parameter and named after the button:
    // "roleBottomButton" gets the child "roleBottomButtonText".
    Button& button = parent.Add<Button>(name);
    label = &button.Add<Label>(name + "Text");
    return button;
}

// A clause as a sentence.
std::string Capitalized(std::string stem) {
    // Only a plain lower-case letter at the front is changed: 'd' (100) less 32 gives 'D' (68). An
    // empty text or one starting with anything else comes back as it was.
    if (!stem.empty() && stem.front() >= 'a' && stem.front() <= 'z') stem.front() -= 'a' - 'A';
    return stem;
}

// A set-up menu's role toggles, grouped under a heading for the side each role plays for,
// named from the mode's row (classicTownHeading, classicTownRoles, doctorToggle,
// modernDoctorToggle); with `publicToggles` each role that can be public gets one more
// (modernDoctorPublicToggle), switchable while the role is on.
std::vector<RoleToggle> RoleToggles(Panel& menu, const ModeInfo& mode, const ModeScreenNames& names,
                                    bool publicToggles) {
    // The groups come in the order of `Side`.
    constexpr const char* kSideHeadings[] = {"Town", "Mafia", "Independent"};
    // Indexed by the value of a role's side further down, so the headings, the mode's role groups
    // and `Side` must agree in order. There may be no more groups than the three headings, and a
    // role's side must have a group here.
    std::vector<ListContainer*> sides;
    for (std::size_t s = 0; s < names.roleGroups.size(); ++s) {
        menu.Add<Label>(names.roleGroups[s].heading, kSideHeadings[s]);
        sides.push_back(&menu.Add<ListContainer>(names.roleGroups[s].list));
    }
    std::vector<RoleToggle> toggles;
    for (const RoleInfo& role : Roles()) {
        // A role without a stem cannot be switched on or off by the table and gets no entry in the
        // result, so an index into the result is not an index into Roles().
        if (role.toggleStem == nullptr) continue;
        ListContainer& side = *sides[static_cast<std::size_t>(role.side)];
        Toggle& toggle = side.Add<Toggle>(RoleToggleName(mode, role.toggleStem), false, role.name);
        // A first-time table does not know what a Lookout or a Framer does.
        toggle.description = Capitalized(role.summary);
        Toggle* publicToggle = nullptr;
        if (publicToggles && role.canBePublic) {
            // Added to the same list straight after the role's own toggle, so the two stand
            // together. It starts unusable because the role itself starts off, and partOf ties it
            // to the role by the toggle's name.
            publicToggle = &side.Add<Toggle>(
                RoleToggleName(mode, role.toggleStem, /*publicSwitch=*/true), false, "Public");
            publicToggle->interactable = false;
            publicToggle->partOf = toggle.name;
            // Captures the pointer by value, since the local variable is gone by the time the
            // toggle is switched. Only interactable follows the role; the handler leaves the
            // public switch's own on or off state alone.
            toggle.onValueChanged = [publicToggle](bool on) { publicToggle->interactable = on; };
        }
        // The third member stays null for a role without a public switch, so whoever reads it must
        // check it first.
        toggles.push_back({role.role, &toggle, publicToggle});
    }
    return toggles;
}

// The end of every set-up menu: whether the dead's roles are kept secret, Next (which runs
// `onStart`), and Back to the mode chooser.
Toggle& SetUpMenuEnd(Panel& menu, const ModeScreenNames& names, std::function<void()> onStart,
                     Panel& chooser) {
    menu.Add<Label>(names.deathHeading, "When a player dies");
    Toggle& secret =
        menu.Add<Toggle>(names.secretRoles, false, "Keep the roles of the dead secret");
    menu.Add<Button>(names.next, "Next").onClick = std::move(onStart);
    // Needs the chooser panel to exist already, which is why the chooser is built before any
    // set-up menu.
    buttonNewMenu(menu.Add<Button>(names.back, "Back"), menu, chooser);
    return secret;
}

// A menu or panel that the start-up or a button shows.
Panel& HiddenPanel(Scene& scene, const std::string& name) {
    // Returned hidden but already in the scene, so the caller can fill it and keep its address
    // before anything shows it.
    Panel& panel = scene.Add<Panel>(name);
    panel.SetActive(false);
    return panel;
}

}  // namespace

void MainScreen::BuildMainMenu() {
    // A reference to the member, so the handlers that capture `b` by reference refer to
    // buttonManager itself and stay valid after this method returns. The other build methods rely
    // on the same thing.
    ButtonManager& b = buttonManager;
    Panel& menu = HiddenPanel(scene, "MainMenu");
    b.MainMenu = &menu;
    objectScaleIn(menu.Add<Label>("mainTitle", "Mafia GM"));
    menu.Add<Label>("mainSubtitle", "The game master for your table");
    // Shown when the start finds a game an earlier run left cut off.
    Panel& offer = menu.Add<Panel>("resumeGameOffer");
    // Both offers are hidden one by one, because they are children of the menu and would otherwise
    // appear along with it as soon as it is shown.
    offer.SetActive(false);
    b.resumeGameOffer = &offer;
    offer.Add<Label>("resumeGameText", content::kCutOffGameText);
    offer.Add<Button>("resumeGameButton", "Resume game").onClick = [&b] { b.resumeGameButton(); };
    offer.Add<Button>("discardGameButton", "Discard").onClick = [&b] { b.discardGameButton(); };
    Panel& held = menu.Add<Panel>("folderHeldOffer");
    held.SetActive(false);
    b.folderHeldOffer = &held;
    held.Add<Label>("folderHeldText", content::kFolderHeldText);
    held.Add<Button>("folderHeldQuit", content::kFolderHeldQuit).onClick = [&b] {
        b.folderHeldQuit();
    };
    held.Add<Button>("folderHeldPlay", content::kFolderHeldPlay).onClick = [&b] {
        b.folderHeldPlay();
    };
    // The buttons unfold one after another.
    Button& play = menu.Add<Button>("playButtonPressed", "Play");
    play.onClick = [&b] { b.playButtonPressed(); };
    // The second argument grows by 0.1 from button to button, from 0.0 for Play to 0.4 for the bug
    // report. A button put in between needs the later values moved along.
    buttonScaleIn(play, 0.0f);
    Button& settings = menu.Add<Button>("settingsButton", "Settings");
    settings.onClick = [&b] { b.settingsButton(); };
    buttonScaleIn(settings, 0.1f);
    // Left without a handler here, because the tutorial panel it opens does not exist yet;
    // BuildTutorialMenu wires it through this pointer.
    howToPlayButton_ = &menu.Add<Button>("howToPlayButton", "How to play");
    buttonScaleIn(*howToPlayButton_, 0.2f);
    Button& privacy = menu.Add<Button>("privacyPolicyButton", "Privacy policy");
    privacy.onClick = [&b] { b.privacyPolicyButton(); };
    buttonScaleIn(privacy, 0.3f);
    Button& bug = menu.Add<Button>("SendEmail", "Report a bug");
    bug.onClick = [this] { emailButton.SendEmail(); };
    buttonScaleIn(bug, 0.4f);
}

void MainScreen::BuildGameUpdatesMenu() {
    ButtonManager& b = buttonManager;
    Panel& notice = HiddenPanel(scene, "gameUpdatesMenu");
    b.gameUpdatesMenu = &notice;
    notice.Add<Label>("gameUpdatesTitle", content::kWhatsNewTitle);
    notice.Add<Label>("gameUpdatesText", content::kWhatsNew);
    notice.Add<Button>("GameUpdatesMenuClose", "Close").onClick = [&b] {
        b.GameUpdatesMenuClose();
    };
    gameUpdatesTween = std::make_unique<PopOutTween>(notice, notice);
    // The screen owns the tween and the button manager only borrows it. The other menu tweens are
    // shared in the same way.
    b.gameUpdatesMenuTween = gameUpdatesTween.get();
}

void MainScreen::BuildDiscardGameMenu() {
    ButtonManager& b = buttonManager;
    Panel& question = HiddenPanel(scene, "discardGameMenu");
    b.discardGameMenu = &question;
    question.Add<Label>("discardGameText", content::kDiscardGameQuestion);
    question.Add<Button>("discardGameConfirm", "Discard").onClick = [&b] {
        b.discardGameConfirm();
    };
    question.Add<Button>("discardGameCancel", "Keep it").onClick = [&b] { b.discardGameCancel(); };
    discardGameTween = std::make_unique<PopOutTween>(question, question);
    b.discardGameMenuTween = discardGameTween.get();
}

void MainScreen::BuildSettingsMenu() {
    ButtonManager& b = buttonManager;
    Panel& panel = HiddenPanel(scene, "settingsMenu");
    b.settingsMenu = &panel;
    panel.Add<Label>("settingsTitle", "Settings");
    b.voicesSlider = &panel.Add<Slider>("voicesSlider", AudioManager::kDefaultPosition, "Voices");
    // Set after the slider has been made with its default position, so making the slider cannot
    // call SetVoices. The music slider below follows the same order.
    b.voicesSlider->onValueChanged = [&b](float position) { b.SetVoices(position); };
    b.musicSlider = &panel.Add<Slider>("musicSlider", AudioManager::kDefaultPosition, "Music");
    b.musicSlider->onValueChanged = [&b](float position) { b.SetMusic(position); };
    panel.Add<Button>("settingsMenuBack", "Back").onClick = [&b] { b.settingsMenuBack(); };
    settingsTween = std::make_unique<PopOutTween>(panel, panel);
    b.settingsMenuTween = settingsTween.get();
}

void MainScreen::BuildTutorialMenu() {
    ButtonManager& b = buttonManager;
    Panel& menu = HiddenPanel(scene, "MainTutorialMenu");
    b.MainTutorialMenu = &menu;
    menu.Add<Label>("tutorialTitle", "How to play");
    ListContainer& sections = menu.Add<ListContainer>("tutorialSections");
    auto addSection = [&sections](const std::string& heading, const std::string& body) {
        // The list supplies the entry's name and the two labels extend it with ".heading" and
        // ".body", which keeps the names of different sections apart as long as the entry names
        // differ.
        Panel& section = sections.Add<Panel>(sections.NextEntryName());
        section.Add<Label>(section.name + ".heading", heading);
        section.Add<Label>(section.name + ".body", body);
    };
    std::vector<std::string> modes;
    // The guides are collected first because HowToPlay takes them all at once and returns the
    // finished sections in order.
    for (const ModeInfo& mode : Modes()) modes.emplace_back(mode.guide);
    for (const content::GuideSection& s : content::HowToPlay(modes)) addSection(s.heading, s.body);
    std::string roles;
    for (const RoleInfo& role : Roles()) {
        // A role with an empty summary is left out of the guide, rather than listed with nothing
        // after its colon.
        if (*role.summary == '\0') continue;
        // The line break goes before a role, and only if something is there already. Two roles
        // give "A: x", a break, then "B: y", with no empty line at either end.
        roles += (roles.empty() ? "" : "\n") + std::string(role.guideName) + ": " + role.summary;
    }
    addSection(content::kRolesHeading, roles);
    buttonNewMenu(menu.Add<Button>("MainTutorialMenuBack", "Back"), menu, *b.MainMenu);
    // The other half of the wiring begun in BuildMainMenu: this needs both the button made there
    // and the panel made here.
    buttonNewMenu(*howToPlayButton_, *b.MainMenu, menu);
}

void MainScreen::BuildGamemodeChooserMenu() {
    ButtonManager& b = buttonManager;
    Panel& menu = HiddenPanel(scene, "GamemodeChooserMenu");
    b.GamemodeChooserMenu = &menu;
    menu.Add<Label>("modeTitle", "Choose a game");
    // The buttons unfold one after another.
    float delay = 0.0f;
    for (const ModeInfo& mode : Modes()) {
        Button& button = menu.Add<Button>(mode.playButton, mode.buttonText);
        // The mode's value is copied into the handler, so it does not depend on the loop's
        // reference to the row.
        button.onClick = [&b, m = mode.mode] { b.ChooseMode(m); };
        buttonScaleIn(button, delay);
        // Raised once per mode, so the first three buttons get 0.0, 0.1 and 0.2; a new mode in the
        // table needs no change here.
        delay += 0.1f;
        menu.Add<Label>(ScreenNamesOf(mode).chooserText, mode.chooserText);
    }
    menu.Add<Button>("GamemodeChooserMenuBack", "Back").onClick = [&b] {
        b.GamemodeChooserMenuBack();
    };
}

void MainScreen::BuildSetUpMenu(const ModeInfo& mode) {
    ButtonManager& b = buttonManager;
    // A reference into the button manager's own record for this mode. What is stored through it
    // below is how the manager later reaches the menu's inputs and toggles; a copy would lose it.
    ModeSetUp& setUp = b.SetUpOf(mode.mode);
    const ModeScreenNames names = ScreenNamesOf(mode);
    Panel& menu = HiddenPanel(scene, names.menu);
    setUp.menu = &menu;
    menu.Add<Label>(names.title, mode.titleText);
    for (const FieldInfo& field : mode.fields) {
        TextInput& input = menu.Add<TextInput>(field.name, true, field.caption);
        // Pushed in the order of the mode's field table, so input i belongs to mode.fields[i].
        // This method must run once per mode on a screen, or the inputs would be listed twice.
        setUp.fields.push_back(&input);
        // A field is recognised by the number it fills, a pointer to member, and not by its name,
        // which comes from the mode's row. Only the player and mafia counts get an edit handler;
        // the other inputs have none.
        if (field.number == &SetUpNumbers::players) {
            input.onEdit = [&b, m = mode.mode] { b.PlayersEdited(m); };
        } else if (field.number == &SetUpNumbers::mafia) {
            input.onEdit = [&b, m = mode.mode] { b.MafiaEdited(m); };
        }
    }
    switch (mode.switches) {
        case RoleSwitchKind::None:
            break;
        // Both kinds build the same toggles; the comparison passed as the last argument decides
        // whether public switches are added. A mode of kind None leaves roleToggles untouched.
        case RoleSwitchKind::Plain:
        case RoleSwitchKind::WithPublic:
            setUp.roleToggles =
                RoleToggles(menu, mode, names, mode.switches == RoleSwitchKind::WithPublic);
            break;
        case RoleSwitchKind::Frequency: {
            menu.Add<Label>(names.frequencyHeading, mode.frequencyHeading);
            ListContainer& frequencies = menu.Add<ListContainer>(names.frequencies);
            for (const FrequencyInfo& f : mode.frequencies) {
                Toggle& toggle = frequencies.Add<Toggle>(f.name, false, f.caption);
                // Stored in the order of mode.frequencies, so toggle i stands for row i, and also
                // joined to the mode's one group.
                setUp.frequencies.push_back(&toggle);
                setUp.frequency.Join(toggle);
            }
            break;
        }
    }
    // Comes after the fields and switches, so the closing controls stand below them. The returned
    // toggle is kept, since it holds the table's choice about the roles of the dead.
    setUp.secretRoles = &SetUpMenuEnd(
        menu, names, [&b, m = mode.mode] { b.SetUpNext(m); }, *b.GamemodeChooserMenu);
}

void MainScreen::BuildNamesMenu() {
    ButtonManager& b = buttonManager;
    Panel& menu = HiddenPanel(scene, "playerNamesMenu");
    b.playerNamesMenu = &menu;
    menu.Add<Label>("namesTitle", "Who is playing?");
    menu.Add<Label>("namesHint", "Type each name in seat order. Tap a face to draw a new one.");
    // Starts empty: only the container is made here, and the button manager is given its address
    // to reach the entries.
    b.playerNamesList = &menu.Add<ListContainer>("playerNamesList");
    menu.Add<Button>("PlayerNamesDecided", "Start").onClick = [&b] { b.PlayerNamesDecided(); };
    menu.Add<Button>("playerNamesClear", content::kClearNames).onClick = [&b] { b.ClearNames(); };
    menu.Add<Button>("playerNamesMenuBack", "Back").onClick = [&b] { b.playerNamesMenuBack(); };
}

// Makes the game's panels and records their widgets in `u`, which the constructor passes to the UI
// manager afterwards. Each panel's main button calls the same game manager method, so the panels
// hold no rules of the game. What is not wanted at first is hidden here, since a new object would
// otherwise show with its parent.
void MainScreen::BuildGameMenu(GamePanelWidgets& u) {
    UIManager& ui = uiManager;
    GameManager& g = gameManager;
    Panel& game = HiddenPanel(scene, "GameMenu");
    buttonManager.GameMenu = &game;

    Panel& screen = game.Add<Panel>("gameScreenObject");
    u.gameScreenObject = &screen;
    // App finds this button by its name, both for its own pause and to show that a journal has
    // stopped. Under another name App::Pause would answer that no game is running. Inputs are
    // journaled by object name too, so renaming any object that takes input makes older journals
    // miss it on replay.
    u.pauseButton = &screen.Add<Button>("PauseButton", "Pause");
    u.pauseButton->onClick = [&ui] { ui.PauseButton(); };
    // One handler each for the bottom and the top buttons, copied into the buttons that use it. It
    // does not say which panel was pressed; the game manager has to know that from its own state.
    auto bottom = [&g] { g.BottomButtonPressed(); };
    auto top = [&g] { g.topButtonPressed(); };

    u.roleObject = &screen.Add<Panel>("roleObject");
    u.roleTitle = &u.roleObject->Add<Label>("roleTitle");
    u.roleOwner = &u.roleObject->Add<Label>("roleOwner");
    u.roleText = &u.roleObject->Add<Label>("roleText");
    u.roleBottomButton = &LabelledButton(*u.roleObject, "roleBottomButton", u.roleBottomButtonText);
    u.roleBottomButton->onClick = bottom;
    u.playAgainButton = &u.roleObject->Add<Button>("playAgainButton", "Play again");
    u.playAgainButton->onClick = [this] { buttonManager.PlayAgain(); };
    // Hidden although its parent panel is hidden too: the role panel also serves screens that do
    // not offer another game, and showing it must not bring this button along.
    u.playAgainButton->SetActive(false);
    u.whatHappenedButton = &u.roleObject->Add<Button>("whatHappenedButton", "What happened");
    u.whatHappenedButton->onClick = [this] { storyPanel.Open(); };
    u.whatHappenedButton->SetActive(false);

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
    // Hidden separately from its panel, so a countdown can be shown without the list of seats.
    u.countdownSeats = &u.countdownObject->Add<ListContainer>("countdownSeats");
    u.countdownSeats->SetActive(false);

    u.chooseObject = &screen.Add<Panel>("chooseObject");
    u.chooseTitle = &u.chooseObject->Add<Label>("chooseTitle");
    u.chooseOwner = &u.chooseObject->Add<Label>("chooseOwner");
    u.chooseText = &u.chooseObject->Add<Label>("chooseText");
    u.chooseVoteDropdown = &u.chooseObject->Add<Panel>("chooseVoteDropdown");
    u.chooseVoteDropdown->SetActive(false);
    // App::Pick looks for this very name and counts its entries by their place among the children.
    // Under another name every pick would be refused as if no list were shown, and a child that is
    // not a choice would shift the indexes.
    u.chooseVoteDropdownContent =
        &u.chooseVoteDropdown->Add<ListContainer>("chooseVoteDropdownContent");
    u.chooseBottomButton =
        &LabelledButton(*u.chooseObject, "chooseBottomButton", u.chooseBottomButtonText);
    u.chooseBottomButton->onClick = bottom;
    u.chooseNight = &u.chooseObject->Add<Panel>("chooseNight");
    u.chooseNight->SetActive(false);

    u.deathObject = &screen.Add<Panel>("deathObject");
    u.deathTitle = &u.deathObject->Add<Label>("deathTitle");
    u.deathText = &u.deathObject->Add<Label>("deathText");
    u.deathPlayerPortrait = &u.deathObject->Add<playerPortrait>("deathPlayerPortrait");
    u.deathBottomButton =
        &LabelledButton(*u.deathObject, "deathBottomButton", u.deathBottomButtonText);
    u.deathBottomButton->onClick = bottom;

    u.trialObject = &screen.Add<Panel>("trialObject");
    u.trialTitle = &u.trialObject->Add<Label>("trialTitle", "Trial");
    u.trialOwner = &u.trialObject->Add<Label>("trialOwner");
    u.trialText = &u.trialObject->Add<Label>("trialText");
    u.trialPlayerPortrait = &u.trialObject->Add<playerPortrait>("trialPlayerPortrait");
    u.trialPlayerName = &u.trialObject->Add<Label>("trialPlayerName");
    u.trialPlayerName->SetActive(false);
    u.trialTopButton = &LabelledButton(*u.trialObject, "trialTopButton", u.trialTopButtonText);
    u.trialTopButton->onClick = top;
    u.trialTopButton->SetActive(false);
    u.trialBottomButton =
        &LabelledButton(*u.trialObject, "trialBottomButton", u.trialBottomButtonText);
    u.trialBottomButton->onClick = bottom;
    // Placed after the five game panels and before the cover, so the story too lies behind the
    // cover when that is shown.
    BuildStoryPanel(screen);
    // Last, so that it stands in front of every panel; the pause button above stays usable.
    u.coverObject = &screen.Add<Panel>("coverObject");
    u.coverObject->SetActive(false);
    u.coverTitle = &u.coverObject->Add<Label>("coverTitle");
    u.coverText = &u.coverObject->Add<Label>("coverText");
    // App compares pressed objects with this pointer to keep the cover's own press out of the
    // journal while the cover is up. A replay never shows the cover, so the press would have
    // nothing to act on there.
    u.coverButton = &LabelledButton(*u.coverObject, "coverButton", u.coverButtonText);
    u.coverButton->onClick = [&ui] { ui.Uncover(); };
    // These five are hidden only now, after they have been filled; the story and the cover were
    // hidden as they were made. With all seven inactive, the screen object can be shown without
    // any panel appearing until one is chosen.
    for (Panel* panel :
         {u.roleObject, u.countdownObject, u.chooseObject, u.deathObject, u.trialObject}) {
        panel->SetActive(false);
    }

    // A child of the game menu beside gameScreenObject, not inside it, so the game's panels and
    // the pause screen can be shown and hidden independently.
    u.pauseScreenObject = &game.Add<Panel>("pauseScreenObject");
    u.pauseScreenObject->SetActive(false);
    u.pauseScreenObject->Add<Label>("pauseTitle", "Paused");
    u.pauseScreenObject->Add<Label>("pauseHint", "The timers stand still until you resume.");
    // Kept in a field of the screen and not in `u`, because App switches it directly: after each
    // event it is shown or hidden according to whether the journal has stopped.
    journalStoppedText =
        &u.pauseScreenObject->Add<Label>("journalStoppedText", content::kJournalStoppedText);
    journalStoppedText->SetActive(false);
    u.pauseScreenObject->Add<Button>("UnPause", "Resume").onClick = [&ui] { ui.UnPause(); };
    u.pauseScreenObject->Add<Button>("pauseMenuQuit", "Quit").onClick = [&ui] {
        ui.pauseMenuQuit();
    };
}

void MainScreen::BuildStoryPanel(Panel& screen) {
    // Fills the story panel's widget pointers, which are needed by the time whatHappenedButton can
    // call Open. As with `b` in the menus, the handlers capture the member itself through this
    // reference.
    StoryPanel& s = storyPanel;
    s.storyObject = &screen.Add<Panel>("storyObject");
    s.storyObject->SetActive(false);
    s.storyTitle = &s.storyObject->Add<Label>("storyTitle", "What happened");
    s.storyPlayers = &s.storyObject->Add<ListContainer>("storyPlayers");
    s.storyText = &s.storyObject->Add<Label>("storyText");
    s.storyObject->Add<Button>("copyStoryButton", "Copy").onClick = [&s] { s.Copy(); };
    s.storyObject->Add<Button>("storyBackButton", "Back").onClick = [&s] { s.Close(); };
}

void MainScreen::BuildPopUp(GamePanelWidgets& u) {
    // Added to the scene and not to the game menu, so it can appear while that menu is hidden,
    // over the set-up menus for instance. Its widgets still travel in `u`, so this must run before
    // Attach.
    u.popUpMenu = &scene.Add<Panel>("popUpMenu");
    u.popUpMenu->SetActive(false);
    u.popUpText = &u.popUpMenu->Add<Label>("popUpText");
    popUpTween = std::make_unique<PopOutTween>(*u.popUpMenu, *u.popUpMenu);
    buttonManager.popUpMenuTween = popUpTween.get();
    // Closes through the tween and not with SetActive, so the panel shrinks away. The handler
    // reads popUpTween from the screen when pressed, so the screen must still own the tween then.
    u.popUpMenu->Add<Button>("popUpClose", "Close").onClick = [this] { popUpTween->hideObject(); };
}

}  // namespace mafia
