import QtQuick
import QtQuick.Layouts
import MafiaGM

// One side's role toggles under its heading, as the core lists them in the side's container.
ColumnLayout {
    id: group
    property var heading
    property var roles
    property color tint: Theme.accent
    spacing: Theme.px(6)
    Layout.fillWidth: true

    SectionTitle { label: group.heading; tint: group.tint }
    Repeater {
        model: group.roles
        RoleSwitch { required property var entry; item: entry; tint: group.tint }
    }
}
