import QtQuick
import QtQuick.Layouts
import MafiaGM

// "Pass the phone to NAME.", wherever the phone goes round: the words small, the name large
// enough to read across the table and kept whole. Read as the core's one sentence.
ColumnLayout {
    id: root
    property LabelItem label
    visible: label ? label.shown && label.passTo !== "" : false
    spacing: Theme.px(6)

    Text {
        objectName: root.label ? root.label.name + "Lead" : ""
        Layout.fillWidth: true
        text: root.label ? root.label.passLead : ""
        textFormat: Text.PlainText
        color: Theme.textDim
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // The large line below reads the whole sentence, these words included.
        Accessible.ignored: true
    }
    FitText {
        objectName: root.label ? root.label.name : ""
        Layout.fillWidth: true
        text: root.label ? root.label.passTo + root.label.passEnd : ""
        color: Theme.gold
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        Accessible.name: root.label ? root.label.text : ""
    }
}
