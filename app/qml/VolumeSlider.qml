import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// A slider of the core with its caption. The level follows the drag as it goes, so the table
// hears it change.
ColumnLayout {
    id: root
    property SliderItem item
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

        // The style's empty track is the accent at a third, too faint to show the range.
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            implicitWidth: 200
            implicitHeight: 48
            width: slider.availableWidth
            height: Theme.px(4)
            radius: height / 2
            color: Theme.controlLine

            Rectangle {
                width: slider.position * parent.width
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }

        FocusRing { controlRadius: Theme.px(8) }

        Binding on value {
            value: root.item ? root.item.value : 0
        }
    }
}
