import QtQuick
import QtQuick.Layouts
import MafiaGM

// The classic set-up: how many play, how many are Mafia, how long the day talks, which
// special roles are in the game.
SetupScaffold {
    menu: ui.ClassicGameSetupMenu
    title: ui.classicTitle
    back: ui.ClassicGameSetupMenuBack
    next: ui.StartGameClassicButton

    NumberField { item: ui.playerNumberInput }
    NumberField { item: ui.mafiaNumberInput }
    NumberField { item: ui.timeNumberInput }

    RoleGroup { heading: ui.classicTownHeading; roles: ui.classicTownRoles; tint: Theme.town }
    RoleGroup { heading: ui.classicMafiaHeading; roles: ui.classicMafiaRoles; tint: Theme.mafia }
    RoleGroup {
        heading: ui.classicIndependentHeading
        roles: ui.classicIndependentRoles
        tint: Theme.independent
    }

    SectionTitle { label: ui.classicDeathHeading }
    RoleSwitch { item: ui.classicShowOnlyFactionInput; tint: Theme.gold }
}
