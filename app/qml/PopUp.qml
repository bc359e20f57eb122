import QtQuick
import QtQuick.Layouts
import MafiaGM

// The message pop-up over everything else, closed by its own button.
PopInPanel {
    item: Ui.popUpMenu
    KeyFocus.main: close
    KeyFocus.back: close

    CoreText {
        Layout.fillWidth: true
        label: Ui.popUpText
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
    }
    AppButton { id: close; Layout.fillWidth: true; item: Ui.popUpClose }
}
