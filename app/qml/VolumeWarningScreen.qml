import QtQuick
import MafiaGM

// The first screen: turn the sound up. Once dismissed the card shrinks away, the loading
// indicator below it, while the main screen loads.
//
// The card grows in from nothing, so the first frame draws it at no size: what it says and the
// indicator are read on the loader's thread meanwhile and made just after that frame. The card
// itself is made at once, so that its grow keeps time with the core's.
Item {
    id: screen
    // Set by the window once its first frame has been handed to be drawn.
    property bool firstFrameDrawn: false
    KeyFocus.screen: true

    // Asked for before the first frame is out, made just after it; asked for later, at once.
    component AfterFirstFrame: Loader {
        required property bool firstFrameDrawn
        asynchronous: !firstFrameDrawn
    }

    AfterFirstFrame {
        firstFrameDrawn: screen.firstFrameDrawn
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height / 8
        width: parent.width - Theme.margin * 2
        height: item ? (item as Item).implicitHeight : 0
        source: "LoadingIndicator.qml"
    }

    PanelCard {
        id: card
        objectName: "volumeWarning"
        visible: Ui.volumeWarning.shown
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        height: (content.item ? (content.item as Item).implicitHeight : 0) + Theme.margin * 2
        color: Theme.surfaceRaised
        transform: TweenScale { item: Ui.volumeWarning; target: card }

        AfterFirstFrame {
            id: content
            firstFrameDrawn: screen.firstFrameDrawn
            anchors.fill: parent
            anchors.margins: Theme.margin
            source: "VolumeWarningContent.qml"
        }
    }
}
