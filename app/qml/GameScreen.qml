import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// The game screen: one of its panels at a time (the story only once the game is over), a pause
// button, and the pause screen.
Item {
    visible: ui.GameMenu.shown

    Item {
        anchors.fill: parent
        visible: ui.gameScreenObject.shown
        KeyFocus.screen: true

        RoundButton {
            id: pause
            objectName: "PauseButton"
            visible: ui.PauseButton.shown
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.px(10)
            width: Theme.px(52)
            height: Theme.px(52)
            text: "\u275a\u275a"
            background: Rectangle {
                radius: width / 2
                color: pause.down ? Theme.surfacePressed : Theme.surfaceRaised
                border.color: Theme.outline
            }
            font.pixelSize: Theme.fontSmall
            onClicked: ui.PauseButton.click()
            Accessible.name: ui.PauseButton.caption
            FocusRing { controlRadius: pause.width / 2 }
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: pause.height + Theme.px(14)
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            anchors.bottomMargin: Theme.margin

            // Each panel comes back through every game, so each is kept once made; the reveal,
            // which opens every game, is made while the players are named.
            ScreenLoader {
                shown: ui.roleObject.shown
                ahead: ui.playerNamesMenu.shown
                source: "RolePanel.qml"
            }
            ScreenLoader { shown: ui.countdownObject.shown; source: "CountdownPanel.qml" }
            ScreenLoader { shown: ui.chooseObject.shown; source: "ChoosePanel.qml" }
            ScreenLoader { shown: ui.deathObject.shown; source: "DeathPanel.qml" }
            ScreenLoader { shown: ui.trialObject.shown; source: "TrialPanel.qml" }
            ScreenLoader { shown: ui.storyObject.shown; source: "StoryPanel.qml" }
        }
    }

    ScreenLoader { shown: ui.pauseScreenObject.shown; source: "PauseScreen.qml" }
}
