import QtQuick
import MafiaGM

// The five full-screen gradients that tell the phase of the game at a glance, cross-faded as
// the core says.
Item {
    component Phase: Rectangle {
        id: phase
        property color topColor
        property color bottomColor
        anchors.fill: parent
        visible: opacity > 0
        gradient: Gradient {
            GradientStop { position: 0; color: phase.topColor }
            GradientStop { position: 1; color: phase.bottomColor }
        }
    }

    Phase { topColor: Theme.redTop; bottomColor: Theme.redBottom; opacity: Ui.backgrounds.red }
    Phase { topColor: Theme.dayTop; bottomColor: Theme.dayBottom; opacity: Ui.backgrounds.day }
    Phase { topColor: Theme.trialTop; bottomColor: Theme.trialBottom; opacity: Ui.backgrounds.trial }
    Phase { topColor: Theme.nightTop; bottomColor: Theme.nightBottom; opacity: Ui.backgrounds.night }
    Phase { topColor: Theme.morningTop; bottomColor: Theme.morningBottom; opacity: Ui.backgrounds.morning }
}
