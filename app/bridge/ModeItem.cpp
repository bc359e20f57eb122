/*
 * Copies the names of one mode's objects out of the core's table into Qt types, once, when the
 * item is made, so its properties can be constant.
 */
#include "bridge/ModeItem.h"

#include <QVariantMap>

#include "screens/ModeScreenNames.h"

namespace {

// Reads the bytes as UTF-8, as SceneBridge does for its keys, so these names match in Ui.get.
QString FromCore(const std::string& name) {
    return QString::fromStdString(name);
}

}  // namespace

ModeItem::ModeItem(const mafia::ModeScreenNames& names, QObject* parent)
    : QObject(parent),
      chooserButton_(FromCore(names.chooserButton)),
      chooserText_(FromCore(names.chooserText)),
      menu_(FromCore(names.menu)),
      title_(FromCore(names.title)),
      frequencyHeading_(FromCore(names.frequencyHeading)),
      frequencies_(FromCore(names.frequencies)),
      deathHeading_(FromCore(names.deathHeading)),
      secretRoles_(FromCore(names.secretRoles)),
      next_(FromCore(names.next)),
      back_(FromCore(names.back)) {
    for (const std::string& field : names.fields) fields_.append(FromCore(field));
    for (const mafia::RoleGroupNames& group : names.roleGroups) {
        // "roles" holds the name of the group's list, to be looked up with Ui.model, not the roles
        // themselves.
        roleGroups_.append(QVariantMap{
            {QStringLiteral("heading"), FromCore(group.heading)},
            {QStringLiteral("roles"), FromCore(group.list)},
            {QStringLiteral("side"), FromCore(group.side)},
        });
    }
}
