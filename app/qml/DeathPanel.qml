import QtQuick
import QtQuick.Layouts
import MafiaGM

// The death panel: who died, with their face, and what they were.
PanelCard {
    visible: Ui.deathObject.shown
    KeyFocus.main: bottom

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            objectName: "deathTitle"
            Layout.fillWidth: true
            text: Ui.deathTitle.text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true }
        Face {
            objectName: "deathPlayerPortrait"
            portrait: Ui.deathPlayerPortrait
            visible: Ui.deathPlayerPortrait.shown
            // Everyone on this screen has died: no smile in full colour.
            greyed: true
            playerName: Ui.deathPlayerPortrait.playerName
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.portraitLarge
            Layout.preferredHeight: Theme.portraitLarge
        }
        // The dead player's name as large as the hand-over's, to be read across the table.
        FitText {
            objectName: "deathPlayerName"
            Layout.fillWidth: true
            visible: Ui.deathPlayerPortrait.shown && text !== ""
            text: Ui.deathPlayerPortrait.playerName
            color: Theme.text
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            // The face is named for a screen reader already, and the words below name him too.
            Accessible.ignored: true
        }
        PanelText { label: Ui.deathText; Layout.fillWidth: true; pixelSize: Theme.fontLarge }
        Item { Layout.fillHeight: true }
        AppButton {
            id: bottom
            Layout.fillWidth: true
            item: Ui.deathBottomButton
            context: Ui.deathTitle.text + "\n" + Ui.deathText.text
            label: Ui.deathBottomButtonText
        }
    }
}
