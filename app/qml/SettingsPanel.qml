import QtQuick
import QtQuick.Layouts
import MafiaGM

// The two volume levels, over the main menu; the night music plays while it is open.
PopInPanel {
    item: Ui.settingsMenu
    KeyFocus.main: back
    KeyFocus.back: back

    CoreText {
        Layout.fillWidth: true
        label: Ui.settingsTitle
        font.pixelSize: Theme.fontTitle
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    VolumeSlider { Layout.fillWidth: true; item: Ui.voicesSlider }
    VolumeSlider { Layout.fillWidth: true; item: Ui.musicSlider }
    AppButton { id: back; Layout.fillWidth: true; item: Ui.settingsMenuBack; primary: false }
}
