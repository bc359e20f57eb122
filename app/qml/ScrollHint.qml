import QtQuick
import QtQuick.Controls
import MafiaGM

// The sign that a list goes on past its foot, laid over `flickable` (declared inside it): the
// foot fades into `fade`, what the list stands on, until the end is in view; and a scroll bar
// shows while there is anything to scroll. Neither takes a press.
Item {
    id: root
    property Flickable flickable
    property color fade: Theme.redBottom
    readonly property bool scrolls: flickable !== null && flickable.contentHeight > flickable.height + 1
    readonly property bool more: scrolls
                                 && flickable.contentY + flickable.height < flickable.contentHeight - 1
    // What a list's rows leave free on their right for the bar while it shows, and that room
    // now.
    readonly property real barSpace: Theme.px(10)
    readonly property real barRoom: scrolls ? barSpace : 0

    Rectangle {
        objectName: "moreBelow"
        parent: root.flickable
        visible: root.more
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        height: Theme.px(56)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.fade.r, root.fade.g, root.fade.b, 0) }
            GradientStop { position: 1; color: root.fade }
        }
    }

    ScrollIndicator {
        objectName: "scrollBar"
        parent: root.flickable
        visible: root.scrolls
        anchors.top: parent ? parent.top : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        orientation: Qt.Vertical
        active: true
        size: root.flickable ? root.flickable.visibleArea.heightRatio : 1
        position: root.flickable ? root.flickable.visibleArea.yPosition : 0
        contentItem: Rectangle {
            implicitWidth: Theme.px(4)
            radius: width / 2
            color: Theme.controlLine
        }
    }
}
