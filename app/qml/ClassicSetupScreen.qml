import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// The classic set-up: how many play, how many are Mafia, how long the day talks, which
// special roles are in the game.
Item {
    visible: ui.ClassicGameSetupMenu.shown

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: actions.height + Theme.margin * 2
        contentWidth: width
        contentHeight: form.implicitHeight + Theme.margin * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: form
            x: Theme.margin
            y: Theme.margin
            width: scroller.width - Theme.margin * 2
            spacing: Theme.px(6)

            Text {
                text: ui.mainTitle.text
                textFormat: Text.PlainText
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
                font.bold: true
                font.letterSpacing: Theme.px(3)
                font.capitalization: Font.AllUppercase
            }
            Text {
                text: ui.classicTitle.text
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Layout.bottomMargin: Theme.spacing
            }

            NumberField { item: ui.playerNumberInput; Layout.fillWidth: true }
            NumberField { item: ui.mafiaNumberInput; Layout.fillWidth: true }
            NumberField { item: ui.timeNumberInput; Layout.fillWidth: true }

            // The core lays out the role toggles, one container per side.
            SectionTitle { text: ui.classicTownHeading.text; tint: Theme.town; Layout.fillWidth: true }
            Repeater {
                model: ui.classicTownRoles
                RoleSwitch { required property var entry; item: entry; tint: Theme.town }
            }

            SectionTitle { text: ui.classicMafiaHeading.text; tint: Theme.mafia; Layout.fillWidth: true }
            Repeater {
                model: ui.classicMafiaRoles
                RoleSwitch { required property var entry; item: entry; tint: Theme.mafia }
            }

            SectionTitle { text: ui.classicIndependentHeading.text; tint: Theme.independent; Layout.fillWidth: true }
            Repeater {
                model: ui.classicIndependentRoles
                RoleSwitch { required property var entry; item: entry; tint: Theme.independent }
            }

            SectionTitle { text: ui.classicDeathHeading.text; Layout.fillWidth: true }
            RoleSwitch { item: ui.classicShowOnlyFactionInput; tint: Theme.gold }
        }
    }

    BackAndNext {
        id: actions
        back: ui.ClassicGameSetupMenuBack
        next: ui.StartGameClassicButton
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
    }
}
