import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// A toggle of the core with its caption; `tint` marks the side the role plays for. A toggle
// that qualifies another (a role's Public switch) sits indented under it, and one the core
// will not switch now is greyed out.
Switch {
    id: control
    property ToggleItem item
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

    // The role's name, and under it what the role does, where the core says. A type of its
    // own, so that the ids inside it leave the control's contentItem deferred, as the style
    // wants it.
    component Caption: Item {
        id: words
        property string text
        property font font
        // A qualifier's caption is dimmer.
        property bool dim
        property ToggleItem item
        // The room kept for the indicator beside the words.
        property real clear
        readonly property bool hasLine: line.text !== ""
        implicitWidth: Math.max(caption.implicitWidth, line.implicitWidth) + clear
        implicitHeight: caption.implicitHeight + (hasLine ? gap + line.implicitHeight : 0)
        readonly property real gap: Theme.px(2)

        Text {
            id: caption
            width: words.width - words.clear
            // Beside the indicator while there is no line under it.
            y: words.hasLine ? 0 : (words.height - height) / 2
            text: words.text
            textFormat: Text.PlainText
            font: words.font
            color: words.dim ? Theme.textDim : Theme.text
            wrapMode: Text.Wrap
        }
        Text {
            id: line
            objectName: words.item ? words.item.name + "Description" : ""
            y: caption.y + caption.height + words.gap
            width: words.width - words.clear
            visible: words.hasLine
            text: words.item ? words.item.description : ""
            textFormat: Text.PlainText
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
    }
    contentItem: Caption {
        text: control.text
        font: control.font
        dim: control.qualifier
        item: control.item
        clear: control.indicator.width + control.spacing
    }

    FocusRing { controlRadius: Theme.px(8) }

    Binding on checked {
        value: control.item ? control.item.on : false
    }
}
