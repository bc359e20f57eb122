import QtQuick
import QtQuick.Layouts
import MafiaGM

// The pause screen stands in for the game screen; the game waits until Resume.
Item {
    visible: Ui.pauseScreenObject.shown
    KeyFocus.screen: true
    KeyFocus.main: resume

    // The phase's background stays behind, and the day's and the morning's are too bright
    // under light text.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        spacing: Theme.spacing * 1.5

        Text {
            Layout.fillWidth: true
            text: Ui.pauseTitle.text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontHuge
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacing
            text: Ui.pauseHint.text
            textFormat: Text.PlainText
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        // The game can no longer be kept: said where no secret is on show.
        Text {
            objectName: Ui.journalStoppedText.name
            visible: Ui.journalStoppedText.shown
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacing
            text: Ui.journalStoppedText.text
            textFormat: Text.PlainText
            color: Theme.gold
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton { id: resume; Layout.fillWidth: true; item: Ui.UnPause }
        AppButton { Layout.fillWidth: true; item: Ui.pauseMenuQuit; primary: false; holdToAct: true }
    }
}
