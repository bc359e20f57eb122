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

    FocusRing { controlRadius: Theme.px(8) }
}
