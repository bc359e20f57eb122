import QtQuick
import MafiaGM

// A label of the core as a panel's text, while it neither hands the phone on nor reveals a
// role: those have layouts of their own (HandOver, RevealText).
Text {
    id: root
    property LabelItem label
    property int pixelSize: Theme.fontBody
    // The panel's own say in whether it shows here, where a panel has more than one place for it.
    property bool active: true

    objectName: label ? label.name : ""
    visible: active && label
             ? label.shown && label.text !== "" && label.passTo === "" && label.revealRole === ""
             : false
    text: label ? label.text : ""
    textFormat: Text.PlainText
    color: Theme.text
    font.pixelSize: pixelSize
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    maximumLineCount: 40
    lineHeight: 1.1
    Accessible.name: label ? label.text : ""
}
