import QtQuick
import MafiaGM

// The classic set-up: how many play, how many are Mafia, how long the day talks, which
// special roles are in the game.
SetupScaffold {
    menu: Ui.ClassicGameSetupMenu
    title: Ui.classicTitle
    back: Ui.ClassicGameSetupMenuBack
    next: Ui.StartGameClassicButton

    NumberField { item: Ui.playerNumberInput }
    NumberField { item: Ui.mafiaNumberInput }
    NumberField { item: Ui.timeNumberInput }

    RoleGroup { heading: Ui.classicTownHeading; roles: Ui.classicTownRoles; tint: Theme.town }
    RoleGroup { heading: Ui.classicMafiaHeading; roles: Ui.classicMafiaRoles; tint: Theme.mafia }
    RoleGroup {
        heading: Ui.classicIndependentHeading
        roles: Ui.classicIndependentRoles
        tint: Theme.independent
    }

    SectionTitle { label: Ui.classicDeathHeading }
    RoleSwitch { item: Ui.classicShowOnlyFactionInput; tint: Theme.gold }
}
