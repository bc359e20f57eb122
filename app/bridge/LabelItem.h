#pragma once

#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>

#include "bridge/SceneItem.h"
#include "platform/Widgets.h"

// A role a label reveals, as the view shows it; all empty while it reveals none.
struct RevealView {
    QString role;
    QString lead;
    QString rest;
    QString side;
    bool operator==(const RevealView&) const = default;
};

// A text label. While the text hands the phone to somebody, `passTo` holds the name the core
// gave with it and `passLead` and `passEnd` the words round it, so that the screen can show
// the name in large type; otherwise all three are empty. Likewise while it reveals a role:
// `revealRole` holds the role's words, `revealLead` the words before them, `revealRest` the rest
// without the line breaks it starts on, and `revealSide` the side the role plays for ("town",
// "mafia", "independent"), which the screen colours it by.
class LabelItem : public SceneItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString passTo READ passTo NOTIFY passToChanged)
    Q_PROPERTY(QString passLead READ passLead NOTIFY passToChanged)
    Q_PROPERTY(QString passEnd READ passEnd NOTIFY passToChanged)
    Q_PROPERTY(QString revealRole READ revealRole NOTIFY revealChanged)
    Q_PROPERTY(QString revealLead READ revealLead NOTIFY revealChanged)
    Q_PROPERTY(QString revealRest READ revealRest NOTIFY revealChanged)
    Q_PROPERTY(QString revealSide READ revealSide NOTIFY revealChanged)

public:
    using SceneItem::SceneItem;

    QString text() const { return text_.shown; }
    QString passTo() const { return passTo_; }
    QString passLead() const { return passLead_; }
    QString passEnd() const { return passEnd_; }
    QString revealRole() const { return reveal_.role; }
    QString revealLead() const { return reveal_.lead; }
    QString revealRest() const { return reveal_.rest; }
    QString revealSide() const { return reveal_.side; }
    void Sync() override;

signals:
    void textChanged();
    void passToChanged();
    void revealChanged();

private:
    CoreText text_;
    std::string corePassTo_;
    std::optional<mafia::Label::Revealed> coreRevealed_;
    QString passTo_;
    QString passLead_;
    QString passEnd_;
    // The four change together, so one signal serves them.
    RevealView reveal_;
};
