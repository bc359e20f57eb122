import QtQuick
import MafiaGM

// The card a game panel stands on.
Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.outline
    border.width: 1
}
