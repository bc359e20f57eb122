import QtQuick
import QtQuick.Layouts
import MafiaGM

// How a game goes, section by section as the core lists them, scrolled by hand.
Item {
    visible: Ui.MainTutorialMenu.shown
    KeyFocus.screen: true
    KeyFocus.main: back
    KeyFocus.back: back

    CoreText {
        id: title
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        label: Ui.tutorialTitle
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: back.top
        anchors.topMargin: Theme.spacing
        anchors.bottomMargin: Theme.spacing
        contentWidth: width
        contentHeight: sections.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { flickable: scroller }

        ColumnLayout {
            id: sections
            x: Theme.margin
            width: scroller.width - Theme.margin * 2
            spacing: Theme.spacing

            Repeater {
                model: Ui.tutorialSections

                PanelCard {
                    id: section
                    required property string entryName
                    Layout.fillWidth: true
                    Layout.preferredHeight: words.implicitHeight + Theme.margin * 2

                    ColumnLayout {
                        id: words
                        anchors.fill: parent
                        anchors.margins: Theme.margin
                        spacing: Theme.px(6)

                        CoreText {
                            Layout.fillWidth: true
                            label: Ui.get(section.entryName + ".heading") as LabelItem
                            color: Theme.gold
                            font.pixelSize: Theme.fontLarge
                            font.bold: true
                        }
                        CoreText {
                            Layout.fillWidth: true
                            label: Ui.get(section.entryName + ".body") as LabelItem
                            color: Theme.textDim
                            lineHeight: 1.15
                        }
                    }
                }
            }
        }
    }

    AppButton {
        id: back
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        item: Ui.MainTutorialMenuBack
        primary: false
    }
}
