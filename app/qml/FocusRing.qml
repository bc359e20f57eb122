import QtQuick
import MafiaGM

// The ring round a control that has the keyboard's focus, shown only while the keyboard is in
// use: a light line with a dark edge outside it, so that it stands out on the dark surfaces and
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
    radius: controlRadius > 0 ? Math.max(0, controlRadius + gap + Theme.focusRingWidth) : 0
    color: "transparent"
    border.width: Theme.focusHaloWidth
    border.color: Theme.focusHalo

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.focusHaloWidth
        radius: Math.max(0, ring.radius - Theme.focusHaloWidth)
        color: "transparent"
        border.width: Theme.focusRingWidth - Theme.focusHaloWidth
        border.color: Theme.focusRing
    }
}
