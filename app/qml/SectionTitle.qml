import QtQuick
import QtQuick.Layouts
import MafiaGM

// A heading inside a screen, with the colour of what it heads.
RowLayout {
    property alias text: label.text
    property color tint: Theme.textDim
    spacing: Theme.spacing
    Layout.topMargin: Theme.spacing

    Rectangle {
        Layout.preferredWidth: Theme.px(6)
        Layout.preferredHeight: Theme.px(22)
        radius: width / 2
        color: parent.tint
    }
    Text {
        id: label
        Layout.fillWidth: true
        textFormat: Text.PlainText
        color: parent.tint
        font.pixelSize: Theme.fontSmall
        font.bold: true
        font.capitalization: Font.AllUppercase
        font.letterSpacing: Theme.px(2)
    }
}
