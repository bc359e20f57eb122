import QtQuick
import QtQuick.Layouts
import MafiaGM

// The foot of a set-up screen: a way back and, wider, the way on.
RowLayout {
    property alias back: backButton.item
    property alias next: nextButton.item
    readonly property alias backControl: backButton
    readonly property alias nextControl: nextButton
    spacing: Theme.spacing

    AppButton {
        id: backButton
        primary: false
        Layout.preferredWidth: parent.width / 3
    }
    AppButton {
        id: nextButton
        Layout.fillWidth: true
    }
}
