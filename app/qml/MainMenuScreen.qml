import QtQuick
import QtQuick.Layouts
import MafiaGM

// The main menu: the title grows in and the buttons unfold one after another. A game an
// earlier run left cut off is offered above them, to resume or to discard; with it the menu
// may be taller than a small phone, and then it scrolls. So is the word that another copy of the
// app holds the data folder, with the choice to quit or to play keeping nothing.
Item {
    id: root
    visible: Ui.MainMenu.shown
    KeyFocus.screen: true
    KeyFocus.main: Ui.folderHeldOffer.shown ? keepNothing
                   : Ui.resumeGameOffer.shown ? resume : play

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, menu.implicitHeight + Theme.margin * 2)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: menu
            x: Theme.margin
            y: (scroller.contentHeight - implicitHeight) / 2
            width: scroller.width - Theme.margin * 2
            spacing: Theme.spacing

            CoreText {
                Layout.fillWidth: true
                label: Ui.mainTitle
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
                label: Ui.mainSubtitle
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
            }
            PanelCard {
                objectName: Ui.resumeGameOffer.name
                visible: Ui.resumeGameOffer.shown
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing
                implicitHeight: offer.implicitHeight + Theme.margin * 2
                border.color: Theme.gold

                ColumnLayout {
                    id: offer
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.spacing

                    CoreText {
                        Layout.fillWidth: true
                        label: Ui.resumeGameText
                        horizontalAlignment: Text.AlignHCenter
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacing
                        AppButton { id: resume; Layout.fillWidth: true; item: Ui.resumeGameButton }
                        AppButton {
                            Layout.fillWidth: true
                            item: Ui.discardGameButton
                            primary: false
                        }
                    }
                }
            }
            PanelCard {
                objectName: Ui.folderHeldOffer.name
                visible: Ui.folderHeldOffer.shown
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing
                implicitHeight: held.implicitHeight + Theme.margin * 2
                border.color: Theme.gold

                ColumnLayout {
                    id: held
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.spacing

                    CoreText {
                        Layout.fillWidth: true
                        label: Ui.folderHeldText
                        horizontalAlignment: Text.AlignHCenter
                    }
                    AppButton { id: keepNothing; Layout.fillWidth: true; item: Ui.folderHeldPlay }
                    AppButton { Layout.fillWidth: true; item: Ui.folderHeldQuit; primary: false }
                }
            }
            AppButton {
                id: play
                Layout.fillWidth: true
                item: Ui.playButtonPressed
                // A game on offer is what the table most likely wants.
                primary: !Ui.resumeGameOffer.shown && !Ui.folderHeldOffer.shown
            }
            AppButton { Layout.fillWidth: true; item: Ui.settingsButton; primary: false }
            AppButton { Layout.fillWidth: true; item: Ui.howToPlayButton; primary: false }
            AppButton { Layout.fillWidth: true; item: Ui.privacyPolicyButton; primary: false }
            AppButton { Layout.fillWidth: true; item: Ui.SendEmail; primary: false }
        }
        ScrollHint { flickable: scroller }
    }
}
