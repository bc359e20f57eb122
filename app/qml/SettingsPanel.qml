import QtQuick
import QtQuick.Layouts
import MafiaGM

// The two volume levels, over the main menu; the night music plays while it is open.
PopInPanel {
    item: ui.settingsMenu

    CoreText {
        Layout.fillWidth: true
        label: ui.settingsTitle
        font.pixelSize: Theme.fontTitle
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    VolumeSlider { Layout.fillWidth: true; item: ui.voicesSlider }
    VolumeSlider { Layout.fillWidth: true; item: ui.musicSlider }
    AppButton { Layout.fillWidth: true; item: ui.settingsMenuBack; primary: false }
}
