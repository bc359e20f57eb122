import QtQuick
import QtQuick.Layouts
import MafiaGM

// What the volume warning's card says, and its one button.
ColumnLayout {
    KeyFocus.main: warned
    spacing: Theme.margin

    CoreText {
        Layout.fillWidth: true
        label: Ui.volumeWarningTitle
        color: Theme.gold
        font.pixelSize: Theme.fontHuge
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    CoreText {
        Layout.fillWidth: true
        label: Ui.volumeWarningText
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
    }
    AppButton { id: warned; Layout.fillWidth: true; item: Ui.volumeWarningButton }
}
