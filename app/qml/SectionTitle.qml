import QtQuick
import QtQuick.Layouts
import MafiaGM

// A heading of the core inside a screen, with the colour of what it heads.
RowLayout {
    id: row
    property LabelItem label
    property color tint: Theme.textDim
    spacing: Theme.spacing
    Layout.fillWidth: true
    Layout.topMargin: Theme.spacing

    Rectangle {
        Layout.preferredWidth: Theme.px(6)
        Layout.preferredHeight: Theme.px(22)
        radius: width / 2
        color: row.tint
    }
    Text {
        objectName: row.label ? row.label.name : ""
        Layout.fillWidth: true
        text: row.label ? row.label.text : ""
        textFormat: Text.PlainText
        color: row.tint
        font.pixelSize: Theme.fontSmall
        font.bold: true
        font.capitalization: Font.AllUppercase
        font.letterSpacing: Theme.px(2)
        wrapMode: Text.Wrap
    }
}
