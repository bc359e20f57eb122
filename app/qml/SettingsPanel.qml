import QtQuick
import QtQuick.Layouts
import MafiaGM

// The two volume levels, over the main menu; the night music plays while it is open.
PopInPanel {
    item: ui.settingsMenu
    KeyFocus.main: back
    KeyFocus.back: back

    CoreText {
        Layout.fillWidth: true
        label: ui.settingsTitle
        font.pixelSize: Theme.fontTitle
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    VolumeSlider { Layout.fillWidth: true; item: ui.voicesSlider }
    VolumeSlider { Layout.fillWidth: true; item: ui.musicSlider }
    AppButton { id: back; Layout.fillWidth: true; item: ui.settingsMenuBack; primary: false }
}
