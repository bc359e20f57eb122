import QtQuick
import MafiaGM

// The card a game panel stands on.
Rectangle {
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.outline
    border.width: 1
}
