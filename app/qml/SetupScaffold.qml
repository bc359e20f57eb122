import QtQuick
import QtQuick.Layouts
import MafiaGM

// A mode's set-up screen: the app's name over the mode's title, the form below them scrolling
// as it must, and Back and Next held at the foot. What the form holds is the mode's own.
Item {
    id: root
    property SceneItem menu
    property LabelItem title
    property alias back: actions.back
    property alias next: actions.next
    default property alias form: form.data

    visible: menu ? menu.shown : false
    KeyFocus.screen: true
    KeyFocus.main: actions.nextControl
    KeyFocus.back: actions.backControl

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: actions.height + Theme.margin * 2
        contentWidth: width
        contentHeight: form.implicitHeight + Theme.margin * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: form
            x: Theme.margin
            y: Theme.margin
            width: scroller.width - Theme.margin * 2
            spacing: Theme.px(6)

            Text {
                text: Ui.mainTitle.text
                textFormat: Text.PlainText
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
                font.bold: true
                font.letterSpacing: Theme.px(3)
                font.capitalization: Font.AllUppercase
            }
            Text {
                objectName: root.title ? root.title.name : ""
                Layout.fillWidth: true
                text: root.title ? root.title.text : ""
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.Wrap
                Layout.bottomMargin: Theme.spacing
            }
        }
        ScrollHint { flickable: scroller }
    }

    BackAndNext {
        id: actions
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
    }
}
