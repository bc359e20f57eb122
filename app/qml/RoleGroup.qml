// Its delegates read the ids of this file, and are only ever made by the views here.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import MafiaGM

// One side's role toggles under its heading, as the core lists them in the side's container.
ColumnLayout {
    id: group
    property LabelItem heading
    property EntryListModel roles
    property color tint: Theme.accent
    spacing: Theme.px(6)
    Layout.fillWidth: true

    SectionTitle { label: group.heading; tint: group.tint }
    Repeater {
        model: group.roles
        RoleSwitch { required property ToggleItem entry; item: entry; tint: group.tint }
    }
}
