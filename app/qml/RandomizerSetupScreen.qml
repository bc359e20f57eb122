import QtQuick
import MafiaGM

// The randomizer set-up: how many play and for how long; the roles are drawn by chance, and
// the host says only how often a special one comes up.
SetupScaffold {
    menu: Ui.RandomizerGameSetupMenu
    title: Ui.randomizerTitle
    back: Ui.RandomizerGameSetupMenuBack
    next: Ui.StartGameRandomizerButton

    NumberField { item: Ui.randomizerPlayerNumberInput }
    NumberField { item: Ui.randomizerDayTimeInput }
    NumberField { item: Ui.randomizerTownHallInput }

    SectionTitle { label: Ui.randomizerFrequencyHeading; tint: Theme.gold }
    SegmentedChoice { choices: Ui.randomizerFrequencies; tint: Theme.gold }

    SectionTitle { label: Ui.randomizerDeathHeading }
    RoleSwitch { item: Ui.randomizerShowOnlyFactionInput; tint: Theme.gold }
}
