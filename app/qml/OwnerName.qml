import QtQuick
import MafiaGM

// The player a role or a ballot belongs to, set over its words in the colour of the name the
// hand-over called, so that the wrong hands see at once that the screen is not theirs.
Text {
    property LabelItem label

    objectName: label ? label.name : ""
    visible: label ? label.shown && label.text !== "" : false
    text: label ? label.text : ""
    textFormat: Text.PlainText
    color: Theme.gold
    font.pixelSize: Theme.fontLarge
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    Accessible.name: text
}
