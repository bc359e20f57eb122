import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// A toggle of the core with its caption; `tint` marks the side the role plays for. A toggle
// that qualifies another (a role's Public switch) sits indented under it, and one the core
// will not switch now is greyed out.
Switch {
    id: control
    property var item
    property color tint: Theme.accent
    readonly property bool qualifier: item ? item.partOf !== "" : false

    objectName: item ? item.name : ""
    visible: item ? item.shown : false
    enabled: item ? item.interactable : false
    onToggled: item.on = checked
    text: item ? item.caption : ""
    font.pixelSize: qualifier ? Theme.fontSmall : Theme.fontBody
    // Pulled up towards the role it qualifies; a toggle of its own keeps the style's padding.
    leftPadding: qualifier ? Theme.px(28) : undefined
    topPadding: qualifier ? 0 : undefined
    opacity: enabled ? 1 : 0.45
    Layout.fillWidth: true
    Accessible.name: text

    indicator: Rectangle {
        x: control.width - width - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: control.qualifier ? Theme.px(44) : Theme.px(52)
        implicitHeight: control.qualifier ? Theme.px(26) : Theme.px(30)
        radius: height / 2
        color: control.checked ? control.tint : Theme.surfaceRaised
        border.color: control.checked ? control.tint : Theme.controlLine
        border.width: 1

        Rectangle {
            width: parent.height - Theme.px(8)
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - Theme.px(4) : Theme.px(4)
            color: control.checked ? Theme.onTint : Theme.textDim
        }
    }

    // The role's name, and under it what the role does, where the core says.
    contentItem: Item {
        readonly property real clear: control.indicator.width + control.spacing
        readonly property bool hasLine: line.text !== ""
        implicitWidth: Math.max(caption.implicitWidth, line.implicitWidth) + clear
        implicitHeight: caption.implicitHeight + (hasLine ? gap + line.implicitHeight : 0)
        readonly property real gap: Theme.px(2)

        Text {
            id: caption
            width: parent.width - parent.clear
            // Beside the indicator while there is no line under it.
            y: parent.hasLine ? 0 : (parent.height - height) / 2
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            color: control.qualifier ? Theme.textDim : Theme.text
            wrapMode: Text.Wrap
        }
        Text {
            id: line
            objectName: control.item ? control.item.name + "Description" : ""
            y: caption.y + caption.height + parent.gap
            width: parent.width - parent.clear
            visible: parent.hasLine
            text: control.item ? control.item.description : ""
            textFormat: Text.PlainText
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
    }

    FocusRing { controlRadius: Theme.px(8) }

    Binding on checked {
        value: control.item ? control.item.on : false
    }
}
