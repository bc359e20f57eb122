import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// The indicator under the volume warning while the main screen loads.
ColumnLayout {
    objectName: "loading"
    visible: ui.loading.shown
    spacing: Theme.margin

    BusyIndicator {
        objectName: "loadingIndicator"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Theme.portraitSmall
        Layout.preferredHeight: Theme.portraitSmall
        running: ui.loading.shown
    }
    CoreText {
        Layout.fillWidth: true
        label: ui.loadingText
        color: Theme.textDim
        horizontalAlignment: Text.AlignHCenter
    }
}
