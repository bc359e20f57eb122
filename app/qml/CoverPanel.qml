import QtQuick
import QtQuick.Layouts
import MafiaGM

// The cover in front of a resumed game's secret screen: what comes next, said to whoever
// restarted the app, and the button that shows the screen to the one it belongs to. Opaque over
// the whole game screen, the phase's background too; the core keeps the panel behind it hidden,
// so nothing of it is drawn until the press. The pause button stands above it.
Rectangle {
    visible: Ui.coverObject.shown
    color: Theme.background
    KeyFocus.main: show
    KeyFocus.first: show

    // Presses meant for what lies underneath stop here.
    MouseArea { anchors.fill: parent; Accessible.ignored: true }

    PanelCard {
        id: card
        objectName: Ui.coverObject.name
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        height: Math.min(box.implicitHeight + Theme.margin * 2, parent.height - Theme.margin * 2)
        color: Theme.surface
        border.color: Theme.gold

        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            CoreText {
                Layout.fillWidth: true
                label: Ui.coverTitle
                font.pixelSize: Theme.fontTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            CoreText {
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: Ui.coverText
                font.pixelSize: Theme.fontLarge
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            AppButton {
                id: show
                Layout.fillWidth: true
                item: Ui.coverButton
                label: Ui.coverButtonText
                context: Ui.coverText.text
            }
        }
    }
}
