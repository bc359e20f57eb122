import QtQuick
import QtQuick.Layouts
import MafiaGM

// A label of the core as a panel's text. A line that hands the phone on shows the name in
// large type, so it can be read across the table; the words round it stay small.
ColumnLayout {
    id: root
    property var label
    property int pixelSize: Theme.fontBody
    readonly property bool passing: label ? label.passTo !== "" : false
    visible: label ? label.shown && label.text !== "" : false
    spacing: Theme.px(6)

    Text {
        visible: root.passing
        Layout.fillWidth: true
        text: root.label ? root.label.passLead : ""
        textFormat: Text.PlainText
        color: Theme.textDim
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
        // The large line below reads the whole sentence, these words included.
        Accessible.ignored: true
    }
    Text {
        objectName: root.label ? root.label.name : ""
        Layout.fillWidth: true
        text: root.label
              ? (root.passing ? root.label.passTo + root.label.passEnd : root.label.text) : ""
        textFormat: Text.PlainText
        color: root.passing ? Theme.gold : Theme.text
        font.pixelSize: root.passing ? Theme.fontHuge : root.pixelSize
        font.bold: root.passing
        horizontalAlignment: Text.AlignHCenter
        wrapMode: root.passing ? Text.WrapAnywhere : Text.Wrap
        maximumLineCount: root.passing ? 3 : 40
        elide: Text.ElideRight
        lineHeight: 1.1
        Accessible.name: root.label ? root.label.text : ""
    }
}
