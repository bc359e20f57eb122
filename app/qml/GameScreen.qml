import QtQuick
import QtQuick.Controls
import MafiaGM

// The game screen: one of its panels at a time (the story only once the game is over), a pause
// button, the cover in front of a resumed game's secret screen, and the pause screen.
Item {
    visible: Ui.GameMenu.shown

    Item {
        anchors.fill: parent
        visible: Ui.gameScreenObject.shown
        KeyFocus.screen: true

        RoundButton {
            id: pause
            objectName: "PauseButton"
            // Above the cover of a resumed game, which may be paused like any screen.
            z: 2
            visible: Ui.PauseButton.shown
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
            onClicked: Ui.PauseButton.click()
            Accessible.name: Ui.PauseButton.caption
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
                shown: Ui.roleObject.shown
                ahead: Ui.playerNamesMenu.shown
                source: "RolePanel.qml"
            }
            ScreenLoader { shown: Ui.countdownObject.shown; source: "CountdownPanel.qml" }
            ScreenLoader { shown: Ui.chooseObject.shown; source: "ChoosePanel.qml" }
            ScreenLoader { shown: Ui.deathObject.shown; source: "DeathPanel.qml" }
            ScreenLoader { shown: Ui.trialObject.shown; source: "TrialPanel.qml" }
            ScreenLoader { shown: Ui.storyObject.shown; source: "StoryPanel.qml" }
        }

        // In front of the panels and the background alike after a resume.
        ScreenLoader { z: 1; shown: Ui.coverObject.shown; kept: false; source: "CoverPanel.qml" }
    }

    ScreenLoader { shown: Ui.pauseScreenObject.shown; source: "PauseScreen.qml" }
}
