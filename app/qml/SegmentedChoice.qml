// Its delegates read the ids of this file, and are only ever made by the views here.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MafiaGM

// A container of the core's exclusive toggles as one row of segments. A press switches the
// segment's toggle over; the core switches the others off, and may leave none on.
RowLayout {
    id: row
    property EntryListModel choices
    property color tint: Theme.accent
    spacing: 0
    Layout.fillWidth: true
    Layout.topMargin: Theme.px(4)
    Layout.bottomMargin: Theme.px(4)

    Repeater {
        model: row.choices
        AbstractButton {
            id: segment
            required property ToggleItem entry
            required property int index
            readonly property bool first: index === 0
            readonly property bool last: index === row.choices.count - 1

            objectName: entry.name
            visible: entry.shown
            checked: entry.on
            text: entry.caption
            Layout.fillWidth: true
            Layout.preferredWidth: 1  // equal shares of the row
            implicitHeight: Theme.fieldHeight
            font.pixelSize: Theme.fontBody
            font.bold: checked
            onClicked: entry.on = !entry.on
            Accessible.role: Accessible.RadioButton
            Accessible.name: text
            Accessible.checked: checked

            background: Item {
                // The row's two ends are round; the inner edges meet square, one line between.
                clip: true
                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: segment.first ? 0 : -radius
                    anchors.rightMargin: segment.last ? 0 : -radius
                    radius: segment.first || segment.last ? height / 2 : 0
                    color: segment.checked ? row.tint
                                           : segment.down ? Theme.surfacePressed : Theme.surfaceRaised
                    border.color: segment.checked ? row.tint : Theme.outline
                    border.width: 1
                }
            }
            FocusRing { inside: true; controlRadius: Theme.px(8) }

            contentItem: Text {
                text: segment.text
                textFormat: Text.PlainText
                font: segment.font
                color: segment.checked ? Theme.onTint : Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
