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

            RolePanel { anchors.fill: parent }
            CountdownPanel { anchors.fill: parent }
            ChoosePanel { anchors.fill: parent }
            DeathPanel { anchors.fill: parent }
            TrialPanel { anchors.fill: parent }
            StoryPanel { anchors.fill: parent }
        }
    }

    PauseScreen { anchors.fill: parent }
}
