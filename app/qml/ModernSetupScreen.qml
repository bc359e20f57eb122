import QtQuick
import QtQuick.Layouts
import MafiaGM

// The modern set-up: the classic numbers with a town hall after the day, and under each town
// role the switch that makes it public.
SetupScaffold {
    menu: ui.ModernGameSetupMenu
    title: ui.modernTitle
    back: ui.ModernGameSetupMenuBack
    next: ui.StartGameModernButton

    NumberField { item: ui.modernPlayerNumberInput }
    NumberField { item: ui.modernMafiaNumberInput }
    NumberField { item: ui.modernDayTimeInput }
    NumberField { item: ui.modernTownHallInput }

    RoleGroup { heading: ui.modernTownHeading; roles: ui.modernTownRoles; tint: Theme.town }
    RoleGroup { heading: ui.modernMafiaHeading; roles: ui.modernMafiaRoles; tint: Theme.mafia }
    RoleGroup {
        heading: ui.modernIndependentHeading
        roles: ui.modernIndependentRoles
        tint: Theme.independent
    }

    SectionTitle { label: ui.modernDeathHeading }
    RoleSwitch { item: ui.modernShowOnlyFactionInput; tint: Theme.gold }
}
