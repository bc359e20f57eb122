import QtQuick
import MafiaGM

// The card a role is revealed on, the same for every role: the role is drawn only while the one
// holding the phone holds the card down, and hides when the finger lifts. From the keyboard,
// Space, Return or Enter held while the card has the focus does the same. A reader has no
// finger to hold: its press shows the role, read as the core's one text, until its next press
// or the next screen.
Rectangle {
    id: card
    property LabelItem label
    property bool keyHeld: false
    property bool readerShown: false
    readonly property bool showing: holdArea.pressed || keyHeld || readerShown

    function hide() {
        keyHeld = false
        readerShown = false
    }
    function holdsOn(key) {
        return key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter
    }

    objectName: label ? label.name + "Card" : ""
    visible: label ? label.shown && label.revealRole !== "" : false
    color: Theme.surfaceRaised
    radius: Theme.radius
    border.color: Theme.outline
    border.width: 1

    activeFocusOnTab: true
    onVisibleChanged: hide()
    onActiveFocusChanged: if (!activeFocus) keyHeld = false
    Connections {
        target: card.label
        // Each reveal starts hidden, whoever held the last.
        function onRevealChanged() { card.hide() }
    }
    Keys.onPressed: (event) => {
        if (!card.holdsOn(event.key)) return
        event.accepted = true
        if (!event.isAutoRepeat) card.keyHeld = true
    }
    Keys.onReleased: (event) => {
        if (!card.holdsOn(event.key)) return
        event.accepted = true
        if (!event.isAutoRepeat) card.keyHeld = false
    }

    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.name: showing && label ? label.text : hint.text
    Accessible.onPressAction: readerShown = !readerShown

    MouseArea {
        id: holdArea
        anchors.fill: parent
        // A finger that wanders on the card still holds it.
        preventStealing: true
        // The card itself is what a reader meets.
        Accessible.ignored: true
    }

    Text {
        id: hint
        objectName: card.label ? card.label.name + "Hint" : ""
        visible: !card.showing
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        text: qsTr("Hold the card to see your role.")
        textFormat: Text.PlainText
        color: Theme.textDim
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    RevealText {
        label: card.label
        held: card.showing
        anchors.fill: parent
        anchors.margins: Theme.margin
    }

    FocusRing { controlRadius: card.radius }
}
