import QtQuick
import QtQuick.Layouts
import MafiaGM

// A whole-number field of the core. Only digits and a leading minus can be typed, as many as
// the core's field takes.
RowLayout {
    id: row
    property InputItem item
    spacing: Theme.spacing
    Layout.fillWidth: true

    Text {
        Layout.fillWidth: true
        text: row.item ? row.item.caption : ""
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
    }

    AppTextField {
        id: field
        objectName: row.item ? row.item.name : ""
        Layout.preferredWidth: Theme.px(110)
        Layout.preferredHeight: Theme.fieldHeight
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: Theme.fontLarge
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: RegularExpressionValidator { regularExpression: /-?[0-9]*/ }
        maximumLength: row.item && row.item.maxLength > 0 ? row.item.maxLength : 32767
        text: row.item ? row.item.text : ""
        onTextEdited: row.item.text = text
        Accessible.name: row.item ? row.item.caption : ""

        Connections {
            target: row.item
            function onTextChanged() {
                if (field.text !== row.item.text) field.text = row.item.text
            }
        }
    }
}
