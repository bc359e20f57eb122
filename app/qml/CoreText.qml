import QtQuick
import MafiaGM

// A label of the core as plain text: shown while its object is, grown in as the core says.
Text {
    id: root
    property LabelItem label: null

    objectName: label ? label.name : ""
    visible: label ? label.shown : false
    text: label ? label.text : ""
    textFormat: Text.PlainText
    color: Theme.text
    font.pixelSize: Theme.fontBody
    wrapMode: Text.Wrap
    transform: TweenScale { item: root.label; target: root }
}
