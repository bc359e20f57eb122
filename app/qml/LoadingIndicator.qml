import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// The indicator under the volume warning while the main screen loads.
ColumnLayout {
    objectName: "loading"
    visible: Ui.loading.shown
    spacing: Theme.margin

    BusyIndicator {
        objectName: "loadingIndicator"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Theme.portraitSmall
        Layout.preferredHeight: Theme.portraitSmall
        running: Ui.loading.shown
    }
    CoreText {
        Layout.fillWidth: true
        label: Ui.loadingText
        color: Theme.textDim
        horizontalAlignment: Text.AlignHCenter
    }
}
