import QtQuick
import MafiaGM

// A player's face as the screens show it: named after its player for a screen reader, and
// dimmed as well as grey when it is a dead player's.
PortraitView {
    property string playerName

    opacity: greyed ? 0.7 : 1
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Face of %1").arg(playerName)
}
