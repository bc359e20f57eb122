import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// A slider of the core with its caption. The level follows the drag as it goes, so the table
// hears it change.
ColumnLayout {
    id: root
    property var item
    visible: item ? item.shown : false
    spacing: 0

    Text {
        Layout.fillWidth: true
        text: root.item ? root.item.caption : ""
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.fontLarge
        elide: Text.ElideRight
    }
    Slider {
        id: slider
        objectName: root.item ? root.item.name : ""
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.buttonHeight
        from: root.item ? root.item.minimum : 0
        to: root.item ? root.item.maximum : 1
        live: true
        onMoved: root.item.value = value
        Accessible.name: root.item ? root.item.caption : ""

        Binding on value {
            value: root.item ? root.item.value : 0
        }
    }
}
