import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MafiaGM

// A button of the core: shown, labelled and pressed as the core says. `label` (a label item
// of the core) overrides the button's own caption where the game writes the text.
//
// The phone goes round the table, and the next screen's button often stands where the last
// one was: a second tap meant for "Next" would open the next player's role in the wrong hands.
// So a button takes no press, by finger or key, for a moment after it appears or comes to do
// something else: its caption changes, or `context`, the words of the panel it belongs to.
// The guard runs on Qt's animation clock, the one the tests step by hand.
Button {
    id: control
    property ButtonItem item
    property LabelItem label: null
    property bool primary: true
    property string context: ""
    // True while the button ignores presses.
    readonly property bool guarding: guard.running

    function rearm() {
        if (visible) guard.restart()
    }

    readonly property PauseAnimation guard: PauseAnimation { duration: 500 }
    onVisibleChanged: rearm()
    onTextChanged: rearm()
    onContextChanged: rearm()
    onItemChanged: rearm()
    Component.onCompleted: rearm()

    objectName: item ? item.name : ""
    visible: item ? item.shown : false
    text: label ? label.text : (item ? item.caption : "")
    implicitHeight: Theme.buttonHeight
    // Clear of the round ends.
    leftPadding: Theme.px(16)
    rightPadding: Theme.px(16)
    font.pixelSize: Theme.fontLarge
    font.bold: true
    onClicked: if (!guarding) item.click()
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
