import QtQuick
import MafiaGM

// Every view of the core's main screen, each shown by its own object, the overlays last. Each
// is made when it first shows, or beforehand while the screen before it shows, so that no press
// on the way into a game waits for a screen to be made. The menus, the set-ups, the names and
// the game come back every evening and are kept; the guide and the panels seen now and then go
// when they close, the guide opening again at its top.
Item {
    ScreenLoader { shown: ui.MainMenu.shown; source: "MainMenuScreen.qml" }
    ScreenLoader { shown: ui.MainTutorialMenu.shown; kept: false; source: "HowToPlayScreen.qml" }
    ScreenLoader {
        shown: ui.GamemodeChooserMenu.shown
        ahead: ui.MainMenu.shown
        source: "ModeChooserScreen.qml"
    }
    ScreenLoader {
        shown: ui.ClassicGameSetupMenu.shown
        ahead: ui.GamemodeChooserMenu.shown
        source: "ClassicSetupScreen.qml"
    }
    ScreenLoader {
        shown: ui.ModernGameSetupMenu.shown
        ahead: ui.GamemodeChooserMenu.shown
        source: "ModernSetupScreen.qml"
    }
    ScreenLoader {
        shown: ui.RandomizerGameSetupMenu.shown
        ahead: ui.GamemodeChooserMenu.shown
        source: "RandomizerSetupScreen.qml"
    }
    ScreenLoader {
        shown: ui.playerNamesMenu.shown
        ahead: ui.ClassicGameSetupMenu.shown || ui.ModernGameSetupMenu.shown
               || ui.RandomizerGameSetupMenu.shown
        source: "NamesScreen.qml"
    }
    ScreenLoader {
        shown: ui.GameMenu.shown
        ahead: ui.playerNamesMenu.shown
        source: "GameScreen.qml"
    }
    ScreenLoader { shown: ui.gameUpdatesMenu.shown; kept: false; source: "NoticePanel.qml" }
    ScreenLoader { shown: ui.discardGameMenu.shown; kept: false; source: "DiscardGamePanel.qml" }
    ScreenLoader { shown: ui.settingsMenu.shown; kept: false; source: "SettingsPanel.qml" }
    ScreenLoader { shown: ui.popUpMenu.shown; source: "PopUp.qml" }
}
