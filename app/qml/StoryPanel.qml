import QtQuick
import QtQuick.Layouts
import MafiaGM

// What happened, over the end screen: every player with his face, role and fate, then the
// story of the game as the core tells it, one text that can be copied.
PanelCard {
    visible: Ui.storyObject.shown
    KeyFocus.main: back
    KeyFocus.back: back
    KeyFocus.first: back

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            objectName: "storyTitle"
            Layout.fillWidth: true
            text: Ui.storyTitle.text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: words.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: words
                width: body.width - hint.barRoom
                spacing: Theme.spacing

                Repeater {
                    model: Ui.storyPlayers

                    RowLayout {
                        id: row
                        required property string entryName
                        readonly property PortraitItem face: Ui.get(entryName + ".face") as PortraitItem
                        readonly property LabelItem name: Ui.get(entryName + ".name") as LabelItem
                        readonly property LabelItem role: Ui.get(entryName + ".role") as LabelItem
                        readonly property LabelItem fate: Ui.get(entryName + ".fate") as LabelItem
                        objectName: entryName
                        Layout.fillWidth: true
                        spacing: Theme.spacing

                        Face {
                            objectName: row.entryName + ".face"
                            portrait: row.face
                            greyed: row.face ? row.face.dead : false
                            playerName: row.name ? row.name.text : ""
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: Theme.portraitSmall
                            Layout.preferredHeight: Theme.portraitSmall
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Text {
                                objectName: row.entryName + ".name"
                                Layout.fillWidth: true
                                text: row.name ? row.name.text : ""
                                textFormat: Text.PlainText
                                color: Theme.text
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: row.entryName + ".role"
                                Layout.fillWidth: true
                                text: row.role ? row.role.text : ""
                                textFormat: Text.PlainText
                                color: Theme.sideColour(row.role ? row.role.revealSide : "")
                                font.pixelSize: Theme.fontSmall
                                font.bold: true
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: row.entryName + ".fate"
                                Layout.fillWidth: true
                                text: row.fate ? row.fate.text : ""
                                textFormat: Text.PlainText
                                color: Theme.textDim
                                font.pixelSize: Theme.fontSmall
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                Text {
                    objectName: "storyText"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing
                    text: Ui.storyText.text
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                }
            }
            ScrollHint { id: hint; flickable: body; fade: Theme.surface }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            AppButton { Layout.fillWidth: true; item: Ui.copyStoryButton; primary: false }
            AppButton { id: back; Layout.fillWidth: true; item: Ui.storyBackButton }
        }
    }
}
