import QtQuick
import QtQuick.Layouts
import MafiaGM

// The message pop-up over everything else, closed by its own button.
PopInPanel {
    item: ui.popUpMenu

    CoreText {
        Layout.fillWidth: true
        label: ui.popUpText
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
    }
    AppButton { Layout.fillWidth: true; item: ui.popUpClose }
}
