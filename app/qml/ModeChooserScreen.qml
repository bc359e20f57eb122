import QtQuick
import QtQuick.Layouts
import MafiaGM

// Which game to play: each mode of the core's table, its button with what the mode is.
Item {
    visible: Ui.GamemodeChooserMenu.shown
    KeyFocus.screen: true
    KeyFocus.back: back

    component Mode: PanelCard {
        id: mode
        property alias button: pick.item
        property alias description: words.label
        Layout.fillWidth: true
        Layout.preferredHeight: column.implicitHeight + Theme.margin * 2

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing

            AppButton { id: pick; Layout.fillWidth: true }
            CoreText {
                id: words
                Layout.fillWidth: true
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: back.height + Theme.margin * 2
        contentWidth: width
        contentHeight: modes.implicitHeight + Theme.margin * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: modes
            x: Theme.margin
            y: Theme.margin
            width: scroller.width - Theme.margin * 2
            spacing: Theme.margin

            CoreText {
                Layout.fillWidth: true
                label: Ui.modeTitle
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Repeater {
                model: Ui.modes
                Mode {
                    required property ModeItem modelData
                    button: Ui.get(modelData.chooserButton) as ButtonItem
                    description: Ui.get(modelData.chooserText) as LabelItem
                }
            }
        }
        ScrollHint { flickable: scroller }
    }

    AppButton {
        id: back
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        item: Ui.GamemodeChooserMenuBack
        primary: false
    }
}
