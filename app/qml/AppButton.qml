import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MafiaGM

// A button of the core: shown, labelled and pressed as the core says. `label` (a label item
// of the core) overrides the button's own caption where the game writes the text.
Button {
    id: control
    property ButtonItem item
    property LabelItem label: null
    property bool primary: true

    objectName: item ? item.name : ""
    visible: item ? item.shown : false
    text: label ? label.text : (item ? item.caption : "")
    implicitHeight: Theme.buttonHeight
    // Clear of the round ends.
    leftPadding: Theme.px(16)
    rightPadding: Theme.px(16)
    font.pixelSize: Theme.fontLarge
    font.bold: true
    onClicked: item.click()
    Accessible.name: text
    transform: TweenScale { item: control.item; target: control }

    FocusRing { controlRadius: control.height / 2 }

    background: Rectangle {
        implicitHeight: Theme.buttonHeight
        radius: height / 2
        color: control.primary ? (control.down ? Theme.accentFillDown : Theme.accentFill)
                               : (control.down ? Theme.surfacePressed : Theme.surfaceRaised)
        border.color: control.primary ? Theme.accent : Theme.outline
        border.width: 1
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A long caption ("Shoot (Sheriff Only)" on a small phone) shrinks before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
}
