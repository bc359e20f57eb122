import QtQuick
import QtQuick.Layouts
import MafiaGM

// The role panel: the phone handed round, each player's role revealed, and the end of the game
// with the way to its story.
PanelCard {
    visible: Ui.roleObject.shown
    KeyFocus.main: bottom
    // At the end too: the story is there to be asked for, the way on is Menu.
    KeyFocus.first: bottom

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            objectName: "roleTitle"
            Layout.fillWidth: true
            text: Ui.roleTitle.text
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
            contentHeight: Math.max(height, words.implicitHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: words
                width: body.width
                // In the middle while it fits, from the top once it scrolls.
                y: Math.max(0, (body.height - implicitHeight) / 2)
                spacing: 0
                OwnerName { id: owner; label: Ui.roleOwner; Layout.fillWidth: true }
                // The room left under the owner's name, the same for every role.
                RevealCard {
                    label: Ui.roleText
                    Layout.fillWidth: true
                    Layout.topMargin: owner.visible ? Theme.spacing : 0
                    Layout.preferredHeight:
                        Math.max(Theme.px(240),
                                 body.height - (owner.visible ? owner.implicitHeight + Theme.spacing
                                                              : 0))
                }
                PanelText { label: Ui.roleText; pixelSize: Theme.fontLarge; Layout.fillWidth: true }
            }
            ScrollHint { flickable: body; fade: Theme.surface }
        }

        AppButton {
            Layout.fillWidth: true
            item: Ui.whatHappenedButton
            context: Ui.roleText.text
            primary: false
        }
        // At the end Play again stands beside Menu and takes the lead; the two share the row.
        RowLayout {
            id: endRow
            // One caption size for the pair, the size at which the longer caption fits, so
            // that neither looks the lesser button.
            readonly property int captionSize: {
                const widest = Math.max(menuCaption.width, againCaption.width);
                // Half the row each, less the round ends kept clear.
                const room = (width - spacing) / 2 - bottom.leftPadding - bottom.rightPadding;
                return widest <= room ? Theme.fontLarge
                                      : Math.max(Theme.fontSmall,
                                                 Math.floor(Theme.fontLarge * room / widest));
            }
            Layout.fillWidth: true
            spacing: Theme.spacing

            TextMetrics {
                id: menuCaption
                // The style draws captions in capitals.
                text: bottom.text.toUpperCase()
                font.bold: true
                font.pixelSize: Theme.fontLarge
            }
            TextMetrics {
                id: againCaption
                // The style draws captions in capitals.
                text: again.text.toUpperCase()
                font.bold: true
                font.pixelSize: Theme.fontLarge
            }

            AppButton {
                id: bottom
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                item: Ui.roleBottomButton
                context: Ui.roleText.text
                label: Ui.roleBottomButtonText
                primary: !again.visible
                font.pixelSize: again.visible ? endRow.captionSize : Theme.fontLarge
            }
            AppButton {
                id: again
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                item: Ui.playAgainButton
                context: Ui.roleText.text
                font.pixelSize: endRow.captionSize
            }
        }
    }

    // Where the vote hands the phone on too.
    HandOver {
        id: handOver
        label: Ui.roleText
        anchors.centerIn: parent
        width: parent.width - Theme.margin * 2
    }
    // Under the sentence, which stands where the vote's does.
    Text {
        objectName: "roleTextHandOverHint"
        visible: handOver.visible
        anchors.top: handOver.bottom
        anchors.topMargin: Theme.spacing * 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: handOver.width
        text: qsTr("Hold the card to see your role.")
        textFormat: Text.PlainText
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
