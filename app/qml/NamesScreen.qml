// Its delegates read the ids of this file, and are only ever made by the views here.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// Naming the players: one row per seat with a face (tap for a new one) and a name.
Item {
    visible: Ui.playerNamesMenu.shown
    KeyFocus.screen: true
    KeyFocus.main: actions.nextControl

    ColumnLayout {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        spacing: Theme.px(4)

        Text {
            text: Ui.namesTitle.text
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Text {
            Layout.fillWidth: true
            text: Ui.namesHint.text
            textFormat: Text.PlainText
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
        // Forgets the group the list was filled in with, for a table of new faces.
        AppButton {
            Layout.alignment: Qt.AlignRight
            item: Ui.playerNamesClear
            primary: false
        }
    }

    ListView {
        id: names
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: actions.top
        anchors.margins: Theme.margin
        objectName: "playerNamesList"
        clip: true
        spacing: Theme.px(10)
        model: Ui.playerNamesList
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { id: namesScroll; flickable: names }

        delegate: Rectangle {
            id: row
            required property string entryName
            required property int index
            readonly property InputItem nameField: Ui.get(entryName + ".playerName") as InputItem
            readonly property ButtonItem newFace: Ui.get(entryName + ".newFace") as ButtonItem
            // The name as the table will hear it: typed, or the core's stand-in until then.
            readonly property string playerName: nameField
                ? (nameField.text !== "" ? nameField.text : nameField.placeholder) : ""

            width: names.width - namesScroll.barRoom
            height: Theme.rowHeight
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.outline

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.px(8)
                anchors.rightMargin: Theme.px(8)
                spacing: Theme.spacing

                Face {
                    objectName: row.entryName + ".playerPortrait"
                    portrait: Ui.get(row.entryName + ".playerPortrait")
                    Layout.preferredWidth: Theme.portraitSmall
                    Layout.preferredHeight: Theme.portraitSmall
                    TapHandler { onTapped: row.newFace.click() }
                    activeFocusOnTab: true
                    Keys.onSpacePressed: row.newFace.click()
                    Keys.onReturnPressed: row.newFace.click()
                    Keys.onEnterPressed: row.newFace.click()
                    playerName: row.playerName
                    // A tap draws a new face: to a reader it is a button.
                    Accessible.role: Accessible.Button
                    Accessible.focusable: true
                    Accessible.onPressAction: row.newFace.click()
                    FocusRing { controlRadius: Theme.px(6) }
                }

                AppTextField {
                    id: field
                    objectName: row.entryName + ".playerName"
                    Layout.fillWidth: true
                    font.pixelSize: Theme.fontBody
                    placeholderText: row.nameField ? row.nameField.placeholder : ""
                    // The field counts UTF-16 units and cuts an emoji in two at its limit; the
                    // core counts characters and cuts between them, so the field leaves it room.
                    maximumLength: row.nameField && row.nameField.maxLength > 0
                                   ? 2 * row.nameField.maxLength : 32767
                    text: row.nameField ? row.nameField.text : ""
                    onTextEdited: row.nameField.text = text
                    Accessible.name: qsTr("Name of %1").arg(placeholderText)
                    Connections {
                        target: row.nameField
                        function onTextChanged() {
                            if (field.text !== row.nameField.text) field.text = row.nameField.text
                        }
                    }
                }

                RoundButton {
                    id: again
                    objectName: row.entryName + ".newFace"
                    text: "\u21bb"
                    font.pixelSize: Theme.fontLarge
                    flat: true
                    onClicked: row.newFace.click()
                    Accessible.name: row.newFace ? row.newFace.caption : ""
                    FocusRing { controlRadius: again.width / 2 }
                }
            }
        }
    }

    BackAndNext {
        id: actions
        back: Ui.playerNamesMenuBack
        next: Ui.PlayerNamesDecided
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
    }
}
