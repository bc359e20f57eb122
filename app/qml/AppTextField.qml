// Its cursor, made by the field, reads the field by its id.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import MafiaGM

// A text field in the app's colours. The style's faint hint colour leaves the placeholder and
// the underline, often the only sign a field is there, too dim to read on our dark surfaces.
TextField {
    id: control
    placeholderTextColor: Theme.textFaint

    background: Rectangle {
        // Where the style puts its own underline, just below the text.
        y: control.height - height - control.bottomPadding + 8
        implicitWidth: 120
        height: control.activeFocus ? 2 : 1
        color: control.activeFocus ? Theme.accent : Theme.controlLine
    }

    // The cursor blinks for a few seconds after the field is focused or typed in, then stands
    // still, as on a desktop: a set-up left on the table for an hour then draws no frame at all.
    cursorDelegate: Rectangle {
        id: cursor
        readonly property int blinkSeconds: 5
        property int blinksLeft: 0

        function wake() {
            opacity = 1
            blinksLeft = Math.round(blinkSeconds * 1000 / Math.max(1, blink.interval))
            blink.restart()
        }

        color: Theme.accent
        width: 2
        visible: control.activeFocus && !control.readOnly
                 && control.selectionStart === control.selectionEnd
        onVisibleChanged: wake()
        Component.onCompleted: wake()

        Connections {
            target: control
            function onCursorPositionChanged() { cursor.wake() }
            function onTextChanged() { cursor.wake() }
        }
        Timer {
            id: blink
            interval: Application.styleHints.cursorFlashTime / 2
            repeat: true
            running: cursor.visible && cursor.blinksLeft > 0 && interval > 0
            onTriggered: {
                cursor.blinksLeft -= 1
                // It comes to rest shown, whichever way the count fell.
                cursor.opacity = cursor.blinksLeft > 0 && cursor.opacity > 0 ? 0 : 1
            }
        }
    }

    FocusRing { controlRadius: Theme.px(8) }
}
