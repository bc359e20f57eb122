import QtQuick
import QtQuick.Layouts
import MafiaGM

// The countdown panel: the timed day periods and the trial's defence.
PanelCard {
    visible: Ui.countdownObject.shown
    KeyFocus.main: bottom
    // Not the Sheriff's shot, which a stray Return would fire.
    KeyFocus.first: bottom

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            objectName: "countdownTitle"
            Layout.fillWidth: true
            text: Ui.countdownTitle.text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        PanelText { label: Ui.countdownText; Layout.fillWidth: true }
        // While the seats show, the room round the clock goes to them.
        Item { visible: !seats.visible; Layout.fillHeight: true }
        Text {
            objectName: "countdownTimer"
            Layout.fillWidth: true
            text: Ui.countdownTimer.text
            textFormat: Text.PlainText
            color: Theme.gold
            font.pixelSize: Theme.fontTimer
            // Hours make the clock longer ("166:39:59"): it shrinks to the panel's width.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontBody
            font.bold: true
            font.family: "DejaVu Sans Mono"
            horizontalAlignment: Text.AlignHCenter
        }
        SeatGrid {
            id: seats
            seats: Ui.countdownSeats
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: implicitHeight
        }
        Item { visible: !seats.visible; Layout.fillHeight: true }
        AppButton {
            Layout.fillWidth: true
            item: Ui.countdownTopButton
            context: Ui.countdownText.text
            label: Ui.countdownTopButtonText
            primary: false
            // The Sheriff's shot.
            holdToAct: true
        }
        AppButton {
            id: bottom
            Layout.fillWidth: true
            item: Ui.countdownBottomButton
            context: Ui.countdownText.text
            label: Ui.countdownBottomButtonText
            // End Early: the time cut short is not given back.
            holdToAct: true
        }
    }
}
