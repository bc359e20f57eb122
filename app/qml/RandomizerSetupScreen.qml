import QtQuick
import QtQuick.Layouts
import MafiaGM

// The randomizer set-up: how many play and for how long; the roles are drawn by chance, and
// the host says only how often a special one comes up.
SetupScaffold {
    menu: ui.RandomizerGameSetupMenu
    title: ui.randomizerTitle
    back: ui.RandomizerGameSetupMenuBack
    next: ui.StartGameRandomizerButton

    NumberField { item: ui.randomizerPlayerNumberInput }
    NumberField { item: ui.randomizerDayTimeInput }
    NumberField { item: ui.randomizerTownHallInput }

    SectionTitle { label: ui.randomizerFrequencyHeading; tint: Theme.gold }
    SegmentedChoice { choices: ui.randomizerFrequencies; tint: Theme.gold }

    SectionTitle { label: ui.randomizerDeathHeading }
    RoleSwitch { item: ui.randomizerShowOnlyFactionInput; tint: Theme.gold }
}
