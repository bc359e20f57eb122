import QtQuick
import QtQuick.Layouts
import MafiaGM

// A role revealed to the one holding the phone: the role large, in the colour of the side the
// core says it plays for, the core's words before it small and the rest of them below it.
// Read as the core's one text.
ColumnLayout {
    id: root
    property LabelItem label
    visible: label ? label.shown && label.revealRole !== "" : false
    spacing: Theme.px(6)

    Text {
        objectName: root.label ? root.label.name + "Lead" : ""
        Layout.fillWidth: true
        text: root.label ? root.label.revealLead : ""
        textFormat: Text.PlainText
        color: Theme.textDim
        font.pixelSize: Theme.fontLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    FitText {
        objectName: root.label ? root.label.name : ""
        Layout.fillWidth: true
        text: root.label ? root.label.revealRole : ""
        color: Theme.sideColour(root.label ? root.label.revealSide : "")
        font.bold: true
        wrapsFirst: true
        horizontalAlignment: Text.AlignHCenter
        Accessible.name: root.label ? root.label.text : ""
    }
    Text {
        objectName: root.label ? root.label.name + "Rest" : ""
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        text: root.label ? root.label.revealRest : ""
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeight: 1.1
        Accessible.ignored: true
    }
}
