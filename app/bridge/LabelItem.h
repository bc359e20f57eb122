#pragma once

#include "bridge/SceneItem.h"

// A text label. `passTo` holds the name alone when the text asks to pass the phone to
// somebody, so that the screen can show that name in large type.
class LabelItem : public SceneItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString passTo READ passTo NOTIFY passToChanged)

public:
    using SceneItem::SceneItem;

    QString text() const { return text_; }
    QString passTo() const { return passTo_; }
    void Sync() override;

    // The name in "Pass the phone to NAME.", or empty for any other text.
    static QString PassToName(const QString& text);

signals:
    void textChanged();
    void passToChanged();

private:
    QString text_;
    QString passTo_;
};
