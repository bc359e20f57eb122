import QtQuick
import QtQuick.Layouts
import MafiaGM

// A panel of the core that pops in over the screen: a scrim that takes every press meant for
// what lies underneath, and a card, named after the panel, that grows in each time it is shown
// and shrinks away when closed. Its content is laid out in a column.
Item {
    id: root
    property SceneItem item
    default property alias content: box.data

    visible: item ? item.shown : false
    KeyFocus.screen: true

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        // Fades with the card, and no further than full: the grow overshoots.
        opacity: Math.max(0, Math.min(1, tween.xScale))
        // Not a control: a reader should pass over it to the card.
        MouseArea { anchors.fill: parent; Accessible.ignored: true }
    }

    PanelCard {
        id: card
        objectName: root.item ? root.item.name : ""
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        height: Math.min(box.implicitHeight + Theme.margin * 2, parent.height - Theme.margin * 2)
        // Darker than a secondary button, so that the button stands out on it.
        color: Theme.surface
        border.color: Theme.accent
        transform: TweenScale { id: tween; item: root.item; target: card }

        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin
        }
    }
}
