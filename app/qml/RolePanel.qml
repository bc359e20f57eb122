import QtQuick
import QtQuick.Layouts
import MafiaGM

// The role panel: the role reveal and the end of the game.
PanelCard {
    visible: ui.roleObject.shown
    KeyFocus.main: bottom

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            objectName: "roleTitle"
            Layout.fillWidth: true
            text: ui.roleTitle.text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: Math.max(height, roleText.implicitHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            PanelText {
                id: roleText
                label: ui.roleText
                pixelSize: Theme.fontLarge
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        AppButton {
            id: bottom
            Layout.fillWidth: true
            item: ui.roleBottomButton
            label: ui.roleBottomButtonText
        }
    }
}
