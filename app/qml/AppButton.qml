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
//
// Some presses cannot be undone: the Sheriff's shot, ending a timer early, quitting the game.
// With `holdToAct` a finger must stay on the button for a second while a fill grows across it;
// a tap, or a press let go early, only says so in the caption's place. A key (Return, Enter,
// Space) or a reader presses twice: the first press arms the button for a few seconds and
// says so, the second acts.
Button {
    id: control
    property ButtonItem item
    property LabelItem label: null
    property bool primary: true
    property string context: ""
    property bool holdToAct: false
    // True while the button ignores presses.
    readonly property bool guarding: guard.running
    // How far a hold has filled the button, from 0 to 1; it acts at 1.
    property real held: 0
    // Armed by a first press of a key: the next acts.
    readonly property bool armed: armedWait.running
    // Said in the caption's place: how to act, after a tap, or once armed.
    readonly property string hint: armed ? qsTr("Press again to confirm")
                                         : tapHint.running ? qsTr("Hold to confirm") : ""

    function rearm() {
        // A button that comes to do something else drops a hold or an arming begun on it.
        cancelHold()
        armedWait.stop()
        tapHint.stop()
        if (visible) guard.restart()
    }
    function cancelHold() {
        fill.stop()
        held = 0
    }
    function act() {
        cancelHold()
        armedWait.stop()
        tapHint.stop()
        item.click()
    }

    readonly property PauseAnimation guard: PauseAnimation { duration: 500 }
    readonly property PauseAnimation armedWait: PauseAnimation { duration: 4000 }
    readonly property PauseAnimation tapHint: PauseAnimation { duration: 2000 }
    readonly property NumberAnimation fill: NumberAnimation {
        target: control
        property: "held"
        from: 0
        to: 1
        duration: 1000
        onFinished: if (holdArea.pressed && holdArea.containsMouse) control.act()
    }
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
    // With `holdToAct` the finger's presses go to the hold, so a click here is a key's or a
    // reader's.
    onClicked: {
        if (guarding) return
        if (!holdToAct) item.click()
        else if (armed) act()
        else armedWait.restart()
    }
    Accessible.name: text
    Accessible.description: hint
    transform: TweenScale { item: control.item; target: control }

    FocusRing { controlRadius: control.height / 2 }

    MouseArea {
        id: holdArea
        anchors.fill: parent
        enabled: control.holdToAct
        // The button itself is what a reader meets.
        Accessible.ignored: true
        onPressed: {
            control.armedWait.stop()
            control.tapHint.stop()
            if (!control.guarding) control.fill.restart()
        }
        onReleased: {
            if (control.fill.running) control.tapHint.restart()
            control.cancelHold()
        }
        onCanceled: control.cancelHold()
        // A finger that slides off lets go of the hold, as it would of a press.
        onContainsMouseChanged: if (pressed && !containsMouse) control.cancelHold()
    }

    background: Rectangle {
        implicitHeight: Theme.buttonHeight
        radius: height / 2
        color: control.primary ? (control.down ? Theme.accentFillDown : Theme.accentFill)
                               : (control.down ? Theme.surfacePressed : Theme.surfaceRaised)
        border.color: control.primary ? Theme.accent : Theme.outline
        border.width: 1

        // The hold, growing from the left until the button acts.
        Rectangle {
            objectName: control.item ? control.item.name + "Fill" : ""
            visible: control.held > 0
            height: parent.height
            width: height + (parent.width - height) * control.held
            radius: height / 2
            color: control.primary ? Theme.accentSoft : Theme.accentFill
        }
    }

    contentItem: Text {
        text: control.hint !== "" ? control.hint : control.text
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
