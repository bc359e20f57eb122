import QtQuick
import QtQuick.Layouts
import MafiaGM

// The question before a game cut off is thrown away, over the main menu. The keys keep it: the
// focus starts on Keep it, and Return and Escape press that.
PopInPanel {
    item: Ui.discardGameMenu
    KeyFocus.first: keep
    KeyFocus.main: keep
    KeyFocus.back: keep

    CoreText {
        Layout.fillWidth: true
        label: Ui.discardGameText
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
    }
    AppButton { Layout.fillWidth: true; item: Ui.discardGameConfirm }
    AppButton { id: keep; Layout.fillWidth: true; item: Ui.discardGameCancel; primary: false }
}
