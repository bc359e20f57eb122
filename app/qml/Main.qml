import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import MafiaGM

ApplicationWindow {
    id: window
    width: 390
    height: 844
    minimumWidth: 360
    minimumHeight: 640
    visible: true
    title: "Mafia GM"
    color: Theme.background

    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Material.background: Theme.surface
    Material.foreground: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    Binding {
        target: Theme
        property: "scale"
        value: Theme.scaleFor(window.width, window.height)
    }

    Backgrounds { anchors.fill: parent }

    // Each screen's views are made while the core shows it: the other's names do not exist yet.
    // The main screen is named by its file, so that none of its files is read before it loads.
    Loader {
        anchors.fill: parent
        active: Ui.mainScreenLoaded
        source: "MainScreen.qml"
    }
    Loader {
        id: warning
        anchors.fill: parent
        active: !Ui.mainScreenLoaded
        sourceComponent: VolumeWarningScreen {}
    }
    // The warning learns of the first frame from here: its own file cannot name this window.
    Binding {
        target: warning.item
        property: "firstFrameDrawn"
        value: window.firstFrameDrawn
        when: warning.item !== null
    }

    // Set once the first frame has been handed to be drawn: what it need not show waits for it.
    property bool firstFrameDrawn: false
    Connections {
        target: window
        enabled: !window.firstFrameDrawn
        // Qt 6.4's own description of Qt.callLater has it a property, not a method, which the
        // lint cannot call; this line alone is spared that check of types.
        function onAfterAnimating() { Qt.callLater(() => { window.firstFrameDrawn = true }) } // qmllint disable type
    }
}
