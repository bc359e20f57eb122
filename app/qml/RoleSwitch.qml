import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// A toggle of the core with its caption; `tint` marks the side the role plays for.
Switch {
    id: control
    property var item
    property color tint: Theme.accent

    objectName: item ? item.name : ""
    visible: item ? item.shown : false
    onToggled: item.on = checked
    text: item ? item.caption : ""
    font.pixelSize: Theme.fontBody
    Layout.fillWidth: true

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Binding on checked {
        value: control.item ? control.item.on : false
    }
}
