import QtQuick
import MafiaGM

// The ring round a control that has the keyboard's focus, shown only while the keyboard is in
// use: a light line between two dark edges, so that it stands out on the dark surfaces and
// on the bright day alike. It follows its parent's corners; `inside` draws it within the
// parent's edge, where a list that clips would cut it off.
Rectangle {
    id: ring
    property real controlRadius: 0
    property bool inside: false
    readonly property real gap: inside ? -(Theme.focusRingWidth + Theme.px(2)) : Theme.px(1)

    objectName: "focusRing"
    visible: parent.activeFocus && KeyFocus.keyboard
    anchors.fill: parent
    anchors.margins: -(gap + Theme.focusRingWidth)
    z: 10
    // Rounded only while it shows: the software renderer keeps a picture of the corners of every
    // rounded rectangle, hidden ones too, and every control of every screen has its ring.
    radius: visible && controlRadius > 0
            ? Math.max(0, controlRadius + gap + Theme.focusRingWidth) : 0
    color: "transparent"
    border.width: Theme.focusHaloWidth
    border.color: Theme.focusHalo

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.focusHaloWidth
        radius: Math.max(0, ring.radius - Theme.focusHaloWidth)
        color: "transparent"
        border.width: Theme.focusRingWidth - 2 * Theme.focusHaloWidth
        border.color: Theme.focusRing

        // A dark edge inside the light line too: a control's light outline right beside the
        // light line would blur into it.
        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.border.width
            radius: Math.max(0, parent.radius - parent.border.width)
            color: "transparent"
            border.width: Theme.focusHaloWidth
            border.color: Theme.focusHalo
        }
    }
}
