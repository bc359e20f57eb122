import QtQuick
import MafiaGM

// The card a game panel stands on; `quiet` while the table has its eyes shut.
Rectangle {
    property bool quiet: false
    color: quiet ? Theme.cardQuiet : Theme.card
    radius: Theme.radius
    border.color: Theme.outline
    border.width: 1
}
