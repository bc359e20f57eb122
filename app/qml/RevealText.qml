import QtQuick
import QtQuick.Layouts
import MafiaGM

// A role revealed to the one holding the phone: the role large, the core's words before it small
// and the rest of them below it. Every role is drawn alike, in the same colours and in slots of
// the same height, whatever its side or the length of its words, so that nothing of it reads
// from across the table; only the words differ. Read as the core's one text.
ColumnLayout {
    id: root
    property LabelItem label
    // The card's say: the role is drawn only while its card is held.
    property bool held: true
    visible: label ? label.shown && label.revealRole !== "" && held : false
    spacing: Theme.px(6)

    FontMetrics {
        id: roleFont
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontHuge
        font.bold: true
    }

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
    Text {
        objectName: root.label ? root.label.name : ""
        Layout.fillWidth: true
        // Two lines of the large type whatever the role: "Doctor." must not leave to the words
        // below the room "Member of the Mafia." takes. A role too long for them shrinks.
        Layout.preferredHeight: Math.ceil(roleFont.height * 2)
        text: root.label ? root.label.revealRole : ""
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.fontHuge
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontLarge
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.name: root.label ? root.label.text : ""
    }
    Text {
        objectName: root.label ? root.label.name + "Rest" : ""
        Layout.fillWidth: true
        // The rest of the card, whatever the words take of it: there is no scrolling a card
        // held down, so the longest words shrink on a small phone until they fit.
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        Layout.topMargin: Theme.spacing
        text: root.label ? root.label.revealRest : ""
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: Theme.fontBody
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
