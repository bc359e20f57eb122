#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace mafia {
struct ModeScreenNames;
}  // namespace mafia

// One mode as the screens show it: the names of its objects in the core, which a screen reads
// with `Ui.get(name)` (a list's model with `Ui.model(name)`), so that one chooser card and one
// set-up screen serve every mode the core's table holds. `roleGroups` is one map a side ({heading,
// roles, side}: the heading's name, the list's, and the side as Theme.sideColour takes it), empty
// for a mode without role switches; `frequencyHeading` and `frequencies` are empty for a mode
// without the choice.
class ModeItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui.modes, which holds one per mode")
    Q_PROPERTY(QString chooserButton MEMBER chooserButton_ CONSTANT)
    Q_PROPERTY(QString chooserText MEMBER chooserText_ CONSTANT)
    Q_PROPERTY(QString menu MEMBER menu_ CONSTANT)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QStringList fields MEMBER fields_ CONSTANT)
    Q_PROPERTY(QVariantList roleGroups MEMBER roleGroups_ CONSTANT)
    Q_PROPERTY(QString frequencyHeading MEMBER frequencyHeading_ CONSTANT)
    Q_PROPERTY(QString frequencies MEMBER frequencies_ CONSTANT)
    Q_PROPERTY(QString deathHeading MEMBER deathHeading_ CONSTANT)
    Q_PROPERTY(QString secretRoles MEMBER secretRoles_ CONSTANT)
    Q_PROPERTY(QString next MEMBER next_ CONSTANT)
    Q_PROPERTY(QString back MEMBER back_ CONSTANT)

public:
    ModeItem(const mafia::ModeScreenNames& names, QObject* parent);

private:
    QString chooserButton_;
    QString chooserText_;
    QString menu_;
    QString title_;
    QStringList fields_;
    QVariantList roleGroups_;
    QString frequencyHeading_;
    QString frequencies_;
    QString deathHeading_;
    QString secretRoles_;
    QString next_;
    QString back_;
};
