#pragma once

#include "bridge/SceneItem.h"

// A text label. While the text hands the phone to somebody, `passTo` holds the name the core
// gave with it and `passLead` and `passEnd` the words round it, so that the screen can show
// the name in large type; otherwise all three are empty.
class LabelItem : public SceneItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString passTo READ passTo NOTIFY passToChanged)
    Q_PROPERTY(QString passLead READ passLead NOTIFY passToChanged)
    Q_PROPERTY(QString passEnd READ passEnd NOTIFY passToChanged)

public:
    using SceneItem::SceneItem;

    QString text() const { return text_; }
    QString passTo() const { return passTo_; }
    QString passLead() const { return passLead_; }
    QString passEnd() const { return passEnd_; }
    void Sync() override;

signals:
    void textChanged();
    void passToChanged();

private:
    QString text_;
    QString passTo_;
    QString passLead_;
    QString passEnd_;
};
