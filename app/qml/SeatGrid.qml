// Its delegates read the ids of this file, and are only ever made by the views here.
pragma ComponentBehavior: Bound
import QtQuick
import MafiaGM

// Every seat of the table in seat order, face over name, the dead greyed: small, under the
// day's clock, for a table that talks over who is left. The faces take what room the panel
// leaves them, in as many columns as makes them largest, so that the whole table shows at once.
Item {
    id: grid
    property EntryListModel seats

    readonly property int count: seats ? seats.count : 0
    readonly property int gap: Theme.px(6)
    readonly property int nameHeight: Math.ceil(Theme.fontSmall * 1.25)
    // No face larger than a choice row's: the list must not crowd out the clock. Of the column
    // counts that give the largest faces, the most: the fewest rows, the most compact table.
    readonly property int largest: Theme.portraitSmall
    readonly property int smallest: Theme.px(20)
    // Room across for a name such as "Player14" at the least size it shrinks to.
    readonly property int narrowest: Theme.px(52)

    function acrossFor(columns) {
        return (width - (columns - 1) * gap) / columns
    }
    // The face's side with `columns` columns, in this item's room.
    function sideFor(columns) {
        const rows = Math.ceil(count / columns)
        const across = acrossFor(columns)
        const down = (height - (rows - 1) * gap) / rows - nameHeight
        return Math.floor(Math.min(across, down, largest))
    }
    readonly property int columns: {
        let best = 1
        for (let c = 2; c <= Math.max(1, count) && acrossFor(c) >= narrowest; ++c)
            if (sideFor(c) >= sideFor(best)) best = c
        // As few columns as fill the same rows, so that the last row is not left nearly empty
        // (three and two rather than four and one); the faces can only grow by it.
        return Math.ceil(Math.max(1, count) / Math.ceil(Math.max(1, count) / best))
    }
    readonly property int side: Math.max(smallest, sideFor(columns))
    readonly property int cellWidth: Math.floor(acrossFor(columns))

    visible: seats ? seats.shown && count > 0 : false
    implicitHeight: Math.ceil(count / Math.max(1, columns)) * (largest + nameHeight + gap)

    Grid {
        anchors.centerIn: parent
        columns: grid.columns
        spacing: grid.gap

        Repeater {
            model: grid.seats

            Column {
                id: seat
                required property string entryName
                readonly property PortraitItem face: Ui.get(entryName + ".face") as PortraitItem
                readonly property LabelItem name: Ui.get(entryName + ".name") as LabelItem
                readonly property LabelItem fate: Ui.get(entryName + ".fate") as LabelItem
                readonly property bool dead: face ? face.dead : false
                objectName: entryName
                width: grid.cellWidth
                spacing: 0
                // One thing for a screen reader: "Ann, dead".
                Accessible.role: Accessible.StaticText
                Accessible.name: (name ? name.text : "") + ", " + (fate ? fate.text : "")

                Face {
                    objectName: seat.entryName + ".face"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: grid.side
                    height: grid.side
                    portrait: seat.face
                    greyed: seat.dead
                    playerName: seat.name ? seat.name.text : ""
                    Accessible.ignored: true
                }
                Text {
                    objectName: seat.entryName + ".name"
                    width: parent.width
                    height: grid.nameHeight
                    text: seat.name ? seat.name.text : ""
                    textFormat: Text.PlainText
                    color: seat.dead ? Theme.textDim : Theme.text
                    font.pixelSize: Theme.fontSmall
                    font.bold: !seat.dead
                    font.strikeout: seat.dead
                    // A long name shrinks before it is cut short.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.px(10)
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
