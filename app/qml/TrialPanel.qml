import QtQuick
import QtQuick.Layouts
import MafiaGM

// The trial panel: the accused's face while the town votes guilty or innocent.
PanelCard {
    visible: Ui.trialObject.shown
    KeyFocus.main: bottom

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        // Over the title, well clear of the accused's face, which it would read as naming.
        OwnerName { label: Ui.trialOwner; Layout.fillWidth: true }
        Text {
            objectName: "trialTitle"
            Layout.fillWidth: true
            text: Ui.trialTitle.text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        // The ballot's words over the face, which the accused's name captions.
        PanelText { label: Ui.trialText; Layout.fillWidth: true; pixelSize: Theme.fontLarge }
        Item { Layout.fillHeight: true }
        Face {
            objectName: "trialPlayerPortrait"
            portrait: Ui.trialPlayerPortrait
            visible: Ui.trialPlayerPortrait.shown
            playerName: Ui.trialPlayerPortrait.playerName
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.portraitLarge
            Layout.preferredHeight: Theme.portraitLarge
        }
        FitText {
            objectName: "trialPlayerName"
            Layout.fillWidth: true
            visible: Ui.trialPlayerName.shown
            text: Ui.trialPlayerName.text
            size: Theme.fontTitle
            smallest: Theme.fontBody
            color: Theme.text
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: text
        }
        HandOver { label: Ui.trialText; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        AppButton {
            Layout.fillWidth: true
            item: Ui.trialTopButton
            context: Ui.trialText.text
            label: Ui.trialTopButtonText
            primary: false
            // Shown as the sentence begins: the vote is read out from its first choice, and a
            // second Return meant for the hand-over does not vote.
            KeyFocus.takesFocus: true
        }
        AppButton {
            id: bottom
            Layout.fillWidth: true
            item: Ui.trialBottomButton
            context: Ui.trialText.text
            label: Ui.trialBottomButtonText
        }
    }
}
