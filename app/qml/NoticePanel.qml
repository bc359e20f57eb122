import QtQuick
import QtQuick.Layouts
import MafiaGM

// What is new in this version, over the main menu on the first run of a version.
PopInPanel {
    item: Ui.gameUpdatesMenu
    KeyFocus.main: close
    KeyFocus.back: close

    CoreText {
        Layout.fillWidth: true
        label: Ui.gameUpdatesTitle
        color: Theme.gold
        font.pixelSize: Theme.fontTitle
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    CoreText {
        Layout.fillWidth: true
        label: Ui.gameUpdatesText
        font.pixelSize: Theme.fontBody
        lineHeight: 1.15
    }
    AppButton { id: close; Layout.fillWidth: true; item: Ui.GameUpdatesMenuClose }
}
