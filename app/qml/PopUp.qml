import QtQuick
import QtQuick.Layouts
import MafiaGM

// The message pop-up over everything else, closed by its own button.
Rectangle {
    visible: ui.popUpMenu.shown
    color: Theme.scrim

    // Swallows presses meant for what lies underneath.
    MouseArea { anchors.fill: parent }

    PanelCard {
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        height: box.implicitHeight + Theme.margin * 2
        color: Theme.surfaceRaised
        border.color: Theme.accent

        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            Text {
                objectName: "popUpText"
                Layout.fillWidth: true
                text: ui.popUpText.text
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.fontLarge
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            AppButton { Layout.fillWidth: true; item: ui.popUpClose }
        }
    }
}
