// Its delegates read the ids of this file, and are only ever made by the views here.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MafiaGM

// The choose panel: a prompt, the list of players to pick from, and the button that picks; or
// what a role learns, or the phone handed on to the next voter.
PanelCard {
    id: card
    readonly property bool choosing: Ui.chooseVoteDropdown.shown
    // Nothing to choose and nothing to press: words for a table whose eyes are shut or just
    // opening, read from across it.
    readonly property bool prompt: !choosing && !Ui.chooseBottomButton.shown
    readonly property bool handingOver: Ui.chooseText.passTo !== ""
    // The table's eyes are shut: whatever the screen shows, it sheds no more light than its
    // quiet screens do.
    readonly property bool night: Ui.chooseNight.shown

    visible: Ui.chooseObject.shown
    quiet: prompt || night
    KeyFocus.main: bottom

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        OwnerName { label: Ui.chooseOwner; Layout.fillWidth: true }
        Text {
            objectName: "chooseTitle"
            Layout.fillWidth: true
            visible: text !== ""
            text: Ui.chooseTitle.text
            textFormat: Text.PlainText
            color: card.prompt ? Theme.textFaint : card.night ? Theme.textNight : Theme.text
            // A hand-over's title as large as the reveal's, where the phone goes round alike.
            font.pixelSize: card.handingOver ? Theme.fontTitle : Theme.fontLarge
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        PanelText {
            label: Ui.chooseText
            active: card.choosing
            Layout.fillWidth: true
            color: card.night ? Theme.textNight : Theme.text
        }

        ListView {
            id: choices
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: Ui.chooseVoteDropdown.shown
            objectName: "chooseVoteDropdownContent"
            // Radio rows: one stop for Tab, and shown for the next voter or role, the focus goes
            // to the row chosen, or the first.
            KeyFocus.group: true
            clip: true
            spacing: Theme.px(8)
            model: Ui.chooseVoteDropdownContent
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            cacheBuffer: 0
            ScrollHint {
                id: choicesHint
                flickable: choices
                fade: card.night ? Theme.cardQuiet : Theme.surface
            }

            // The rows' width, room for the bar taken off while the rows overflow. The rows are
            // all one height, so their number says whether they overflow the moment they come,
            // before the list lays them out; and an emptied list keeps the width it had. So no
            // row is resized when the list is closed and filled again, which would have the
            // renderer draw every row's rounded corners anew.
            readonly property real rowsHeight: count * (Theme.rowHeight + spacing) - spacing
            property real rowWidth: width
            function fitRows() {
                if (count === 0) return
                rowWidth = width - (rowsHeight > height + 1 ? choicesHint.barSpace : 0)
            }
            onRowsHeightChanged: fitRows()
            onWidthChanged: fitRows()
            onHeightChanged: fitRows()

            delegate: Rectangle {
                id: choice
                required property string entryName
                required property ToggleItem entry
                required property int index
                readonly property bool chosen: entry.on
                width: choices.rowWidth
                height: Theme.rowHeight
                radius: Theme.radius
                color: card.night ? (chosen ? Theme.accentSoftNight : Theme.surfaceNight)
                                  : (chosen ? Theme.accentSoft : Theme.surfaceRaised)
                readonly property color accent: card.night ? Theme.accentNight : Theme.accent
                border.color: chosen ? accent : Theme.outline
                // At night a row is told by its ring and its name, with no edge to light it but
                // a thin one round the row chosen.
                border.width: card.night ? (chosen ? 1 : 0) : (chosen ? 2 : 1)
                objectName: entryName
                // The row's parts, looked up again only when the row is given another entry;
                // their texts change far more often than that.
                readonly property LabelItem titleLabel: Ui.get(entryName + ".Title") as LabelItem
                readonly property LabelItem jobLabel: Ui.get(entryName + ".Desc") as LabelItem
                readonly property PortraitItem face: Ui.get(entryName + ".profilepic") as PortraitItem
                readonly property string player: titleLabel.text
                readonly property string job: jobLabel.text

                function choose() { entry.on = true }
                // Return on the row already chosen goes on to the panel's button, which confirms.
                function chooseOrConfirm(event) {
                    if (chosen) event.accepted = false
                    else choose()
                }
                // Arrows only move along: passing a player never picks him.
                function moveFocus(step) {
                    const next = index + step
                    if (next < 0 || next >= choices.count) return
                    choices.positionViewAtIndex(next, ListView.Contain)
                    const row = choices.itemAtIndex(next)
                    if (row) row.forceActiveFocus()
                }
                activeFocusOnTab: true
                Keys.onSpacePressed: choose()
                Keys.onReturnPressed: (event) => chooseOrConfirm(event)
                Keys.onEnterPressed: (event) => chooseOrConfirm(event)
                Keys.onUpPressed: moveFocus(-1)
                Keys.onDownPressed: moveFocus(1)
                Accessible.role: Accessible.RadioButton
                Accessible.name: job !== "" ? player + ", " + job : player
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.focusable: true
                Accessible.onPressAction: choose()

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.px(10)
                    anchors.rightMargin: Theme.px(14)
                    spacing: Theme.spacing

                    Face {
                        portrait: choice.face
                        visible: choice.face ? choice.face.shown : false
                        // The brightest of a row by far: dimmed the most at night.
                        opacity: card.night ? 0.16 : 1
                        Layout.preferredWidth: Theme.portraitSmall
                        Layout.preferredHeight: Theme.portraitSmall
                        playerName: choice.player
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Text {
                            objectName: choice.entryName + ".Title"
                            Layout.fillWidth: true
                            text: choice.player
                            textFormat: Text.PlainText
                            color: card.night ? Theme.textNight : Theme.text
                            font.pixelSize: Theme.fontBody
                            font.bold: !card.night
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: choice.entryName + ".Desc"
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: choice.job
                            textFormat: Text.PlainText
                            color: card.night ? Theme.textNight : Theme.textDim
                            font.pixelSize: Theme.fontSmall
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        Layout.preferredWidth: Theme.px(26)
                        Layout.preferredHeight: Theme.px(26)
                        radius: width / 2
                        color: "transparent"
                        border.color: choice.chosen ? choice.accent
                                                    : card.night ? Theme.outlineNight : Theme.controlLine
                        border.width: Theme.px(3)
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width / 2
                            height: width
                            radius: width / 2
                            color: choice.accent
                            visible: choice.chosen
                        }
                    }
                }
                TapHandler { onTapped: choice.choose() }
                FocusRing { inside: true; controlRadius: Theme.radius }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !card.choosing

            PanelText {
                label: Ui.chooseText
                active: !card.choosing
                anchors.centerIn: parent
                width: parent.width
                pixelSize: card.prompt ? Theme.fontTitle : Theme.fontLarge
                font.bold: card.prompt
                color: card.prompt ? Theme.textFaint : card.night ? Theme.textNight : Theme.text
            }
        }

        AppButton {
            id: bottom
            Layout.fillWidth: true
            // At night the red fill alone would light the room more than all the rest: the
            // plain button, dimmed, its caption still at 4.5:1 on its fill.
            primary: !card.night
            opacity: card.night ? 0.55 : 1
            item: Ui.chooseBottomButton
            context: Ui.chooseTitle.text + "\n" + Ui.chooseText.text
            label: Ui.chooseBottomButtonText
        }
    }

    // Where the reveal hands the phone on too.
    HandOver {
        label: Ui.chooseText
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
    }
}
