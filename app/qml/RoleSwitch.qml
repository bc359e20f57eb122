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

    indicator: Rectangle {
        x: control.width - width - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.px(52)
        implicitHeight: Theme.px(30)
        radius: height / 2
        color: control.checked ? control.tint : Theme.surfaceRaised
        border.color: control.checked ? control.tint : Theme.outline
        border.width: 1

        Rectangle {
            width: parent.height - Theme.px(8)
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - Theme.px(4) : Theme.px(4)
            color: control.checked ? Theme.text : Theme.textDim
        }
    }

    contentItem: Text {
        rightPadding: control.indicator.width + control.spacing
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
