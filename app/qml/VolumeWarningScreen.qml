import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// The first screen: turn the sound up. Once dismissed the card shrinks away, the loading
// indicator below it, while the main screen loads.
Item {
    KeyFocus.screen: true
    KeyFocus.main: warned

    ColumnLayout {
        objectName: "loading"
        visible: ui.loading.shown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height / 8
        width: parent.width - Theme.margin * 2
        spacing: Theme.margin

        BusyIndicator {
            objectName: "loadingIndicator"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.portraitSmall
            Layout.preferredHeight: Theme.portraitSmall
            running: ui.loading.shown
        }
        CoreText {
            Layout.fillWidth: true
            label: ui.loadingText
            color: Theme.textDim
            horizontalAlignment: Text.AlignHCenter
        }
    }

    PanelCard {
        id: card
        objectName: "volumeWarning"
        visible: ui.volumeWarning.shown
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        height: box.implicitHeight + Theme.margin * 2
        color: Theme.surfaceRaised
        transform: TweenScale { item: ui.volumeWarning; target: card }

        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            CoreText {
                Layout.fillWidth: true
                label: ui.volumeWarningTitle
                color: Theme.gold
                font.pixelSize: Theme.fontHuge
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            CoreText {
                Layout.fillWidth: true
                label: ui.volumeWarningText
                font.pixelSize: Theme.fontLarge
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.15
            }
            AppButton { id: warned; Layout.fillWidth: true; item: ui.volumeWarningButton }
        }
    }
}
