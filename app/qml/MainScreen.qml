import QtQuick
import MafiaGM

// Every view of the core's main screen, each shown by its own object, the overlays last. Each
// is made when it first shows, or beforehand while the screen before it shows, so that no press
// on the way into a game waits for a screen to be made. The menus, the set-ups, the names and
// the game come back every evening and are kept; the guide and the panels seen now and then go
// when they close, the guide opening again at its top.
Item {
    id: screens
    // Whether any mode's set-up shows: the names come next.
    readonly property bool setUpShown: {
        for (let i = 0; i < Ui.modes.length; ++i) {
            if ((Ui.get(Ui.modes[i].menu) as SceneItem).shown) return true
        }
        return false
    }

    ScreenLoader { shown: Ui.MainMenu.shown; source: "MainMenuScreen.qml" }
    ScreenLoader { shown: Ui.MainTutorialMenu.shown; kept: false; source: "HowToPlayScreen.qml" }
    ScreenLoader {
        shown: Ui.GamemodeChooserMenu.shown
        ahead: Ui.MainMenu.shown
        source: "ModeChooserScreen.qml"
    }
    // One set-up a mode, each the same screen over its mode's names.
    Repeater {
        model: Ui.modes
        ScreenLoader {
            required property ModeItem modelData
            readonly property SceneItem menu: Ui.get(modelData.menu) as SceneItem
            shown: menu.shown
            ahead: Ui.GamemodeChooserMenu.shown
            source: "SetupScreen.qml"
            // Given its mode as soon as it is made, before it can show: a screen made ahead is
            // made a little each frame, and its parts come once it is whole.
            onLoaded: (item as SetupScreen).mode = modelData
        }
    }
    ScreenLoader {
        shown: Ui.playerNamesMenu.shown
        ahead: screens.setUpShown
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
