/*
 * Gives QML a text field's contents, caption, placeholder and limits. The getters return copies
 * kept here, and each property has its own signal, so a change to one does not run the bindings on
 * the others. SceneBridge binds the item to its core object during the walk of the tree and calls
 * Sync once the walk is over.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include "bridge/SceneItem.h"

// A text field. Writing `text` sends the text to the core as typed input.
class InputItem : public SceneItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from Ui, which makes one per scene object")
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool wholeNumber READ wholeNumber NOTIFY wholeNumberChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    // Characters the field takes; 0 for no limit.
    Q_PROPERTY(int maxLength READ maxLength NOTIFY maxLengthChanged)

public:
    using SceneItem::SceneItem;

    QString caption() const { return caption_.shown; }

    QString text() const { return text_.shown; }
    void setText(const QString& text);
    bool wholeNumber() const { return wholeNumber_; }
    QString placeholder() const { return placeholder_.shown; }
    int maxLength() const { return maxLength_; }
    void Sync() override;

signals:
    void captionChanged();
    void textChanged();
    void wholeNumberChanged();
    void placeholderChanged();
    void maxLengthChanged();

private:
    CoreText caption_;
    // Keeps the QString shown ready, so a read from QML converts nothing.
    CoreText text_;
    bool wholeNumber_ = false;
    CoreText placeholder_;
    int maxLength_ = 0;
};
