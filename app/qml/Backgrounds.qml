import QtQuick
import MafiaGM

// The five full-screen gradients that tell the phase of the game at a glance, cross-faded as
// the core says.
Item {
    component Phase: Rectangle {
        property color top
        property color bottom
        anchors.fill: parent
        visible: opacity > 0
        gradient: Gradient {
            GradientStop { position: 0; color: top }
            GradientStop { position: 1; color: bottom }
        }
    }

    Phase { top: Theme.redTop; bottom: Theme.redBottom; opacity: ui.backgrounds.red }
    Phase { top: Theme.dayTop; bottom: Theme.dayBottom; opacity: ui.backgrounds.day }
    Phase { top: Theme.trialTop; bottom: Theme.trialBottom; opacity: ui.backgrounds.trial }
    Phase { top: Theme.nightTop; bottom: Theme.nightBottom; opacity: ui.backgrounds.night }
    Phase { top: Theme.morningTop; bottom: Theme.morningBottom; opacity: ui.backgrounds.morning }
}
