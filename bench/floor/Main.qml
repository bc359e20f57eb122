import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    title: "Mafia GM floor"

    Material.theme: Material.Dark

    Text {
        anchors.centerIn: parent
        text: "Mafia GM"
        color: "white"
        font.pixelSize: 24
    }
}
