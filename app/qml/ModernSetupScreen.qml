import QtQuick
import MafiaGM

// The modern set-up: the classic numbers with a town hall after the day, and under each town
// role the switch that makes it public.
SetupScaffold {
    menu: Ui.ModernGameSetupMenu
    title: Ui.modernTitle
    back: Ui.ModernGameSetupMenuBack
    next: Ui.StartGameModernButton

    NumberField { item: Ui.modernPlayerNumberInput }
    NumberField { item: Ui.modernMafiaNumberInput }
    NumberField { item: Ui.modernDayTimeInput }
    NumberField { item: Ui.modernTownHallInput }

    RoleGroup { heading: Ui.modernTownHeading; roles: Ui.modernTownRoles; tint: Theme.town }
    RoleGroup { heading: Ui.modernMafiaHeading; roles: Ui.modernMafiaRoles; tint: Theme.mafia }
    RoleGroup {
        heading: Ui.modernIndependentHeading
        roles: Ui.modernIndependentRoles
        tint: Theme.independent
    }

    SectionTitle { label: Ui.modernDeathHeading }
    RoleSwitch { item: Ui.modernShowOnlyFactionInput; tint: Theme.gold }
}
