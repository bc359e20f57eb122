// Its delegates read the ids of this file, and are only ever made by the views here.
pragma ComponentBehavior: Bound
import QtQuick
import MafiaGM

// A mode's set-up, laid out from what the core's table gives the mode: its number fields in
// order; its role switches by side, each under its heading in the side's colour, or the one
// choice of how often special roles come up; and whether the roles of the dead stay secret.
SetupScaffold {
    id: root
    // Given by the loader that makes it; until then the screen shows nothing.
    property ModeItem mode: null

    menu: mode ? Ui.get(mode.menu) as SceneItem : null
    title: mode ? Ui.get(mode.title) as LabelItem : null
    back: mode ? Ui.get(mode.back) as ButtonItem : null
    next: mode ? Ui.get(mode.next) as ButtonItem : null

    Repeater {
        model: root.mode ? root.mode.fields : []
        NumberField {
            required property string modelData
            item: Ui.get(modelData) as InputItem
        }
    }

    Repeater {
        model: root.mode ? root.mode.roleGroups : []
        RoleGroup {
            required property var modelData
            heading: Ui.get(modelData.heading) as LabelItem
            roles: Ui.model(modelData.roles)
            tint: Theme.sideColour(modelData.side)
        }
    }

    // A mode has the frequency choice or has it not: the repeaters make it once or never.
    Repeater {
        model: root.mode && root.mode.frequencies !== "" ? 1 : 0
        SectionTitle { label: Ui.get(root.mode.frequencyHeading) as LabelItem; tint: Theme.gold }
    }
    Repeater {
        model: root.mode && root.mode.frequencies !== "" ? 1 : 0
        SegmentedChoice { choices: Ui.model(root.mode.frequencies); tint: Theme.gold }
    }

    SectionTitle { label: root.mode ? Ui.get(root.mode.deathHeading) as LabelItem : null }
    RoleSwitch {
        item: root.mode ? Ui.get(root.mode.secretRoles) as ToggleItem : null
        tint: Theme.gold
    }
}
