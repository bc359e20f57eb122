import QtQuick
import MafiaGM

// Every view of the core's main screen, each shown by its own object, the overlays last. Each
// is made when it first shows, or beforehand while the screen before it shows, so that no press
// on the way into a game waits for a screen to be made. The menus, the set-ups, the names and
// the game come back every evening and are kept; the guide and the panels seen now and then go
// when they close, the guide opening again at its top.
Item {
    ScreenLoader { shown: Ui.MainMenu.shown; source: "MainMenuScreen.qml" }
    ScreenLoader { shown: Ui.MainTutorialMenu.shown; kept: false; source: "HowToPlayScreen.qml" }
    ScreenLoader {
        shown: Ui.GamemodeChooserMenu.shown
        ahead: Ui.MainMenu.shown
        source: "ModeChooserScreen.qml"
    }
    ScreenLoader {
        shown: Ui.ClassicGameSetupMenu.shown
        ahead: Ui.GamemodeChooserMenu.shown
        source: "ClassicSetupScreen.qml"
    }
    ScreenLoader {
        shown: Ui.ModernGameSetupMenu.shown
        ahead: Ui.GamemodeChooserMenu.shown
        source: "ModernSetupScreen.qml"
    }
    ScreenLoader {
        shown: Ui.RandomizerGameSetupMenu.shown
        ahead: Ui.GamemodeChooserMenu.shown
        source: "RandomizerSetupScreen.qml"
    }
    ScreenLoader {
        shown: Ui.playerNamesMenu.shown
        ahead: Ui.ClassicGameSetupMenu.shown || Ui.ModernGameSetupMenu.shown
               || Ui.RandomizerGameSetupMenu.shown
        source: "NamesScreen.qml"
    }
    ScreenLoader {
        shown: Ui.GameMenu.shown
        ahead: Ui.playerNamesMenu.shown
        source: "GameScreen.qml"
    }
    ScreenLoader { shown: Ui.gameUpdatesMenu.shown; kept: false; source: "NoticePanel.qml" }
    ScreenLoader { shown: Ui.discardGameMenu.shown; kept: false; source: "DiscardGamePanel.qml" }
    ScreenLoader { shown: Ui.settingsMenu.shown; kept: false; source: "SettingsPanel.qml" }
    ScreenLoader { shown: Ui.popUpMenu.shown; source: "PopUp.qml" }
}
