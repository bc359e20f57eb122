import QtQuick
import QtQuick.Layouts
import MafiaGM

// The main menu: the title grows in and the buttons unfold one after another.
Item {
    visible: ui.MainMenu.shown
    KeyFocus.screen: true
    KeyFocus.main: play

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
        spacing: Theme.spacing

        CoreText {
            Layout.fillWidth: true
            label: ui.mainTitle
            font.pixelSize: Theme.fontHuge
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(72)
            Layout.preferredHeight: Theme.px(4)
            radius: height / 2
            color: Theme.accent
        }
        CoreText {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.margin * 1.5
            label: ui.mainSubtitle
            color: Theme.textDim
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton { id: play; Layout.fillWidth: true; item: ui.playButtonPressed }
        AppButton { Layout.fillWidth: true; item: ui.settingsButton; primary: false }
        AppButton { Layout.fillWidth: true; item: ui.howToPlayButton; primary: false }
        AppButton { Layout.fillWidth: true; item: ui.privacyPolicyButton; primary: false }
        AppButton { Layout.fillWidth: true; item: ui.SendEmail; primary: false }
    }
}
