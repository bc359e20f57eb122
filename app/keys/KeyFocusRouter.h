#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class KeyFocus;
class QQuickItem;
class QQuickWindow;

// One to a window, made by the first KeyFocus on it: which of its screens is on top, where the
// focus goes as screens and panels change, Tab kept to the top screen, the keys a focused
// control leaves to its panel, and whether the keyboard is in use.
class KeyFocusRouter : public QObject {
    Q_OBJECT

public:
    static KeyFocusRouter& For(QQuickWindow* window);

    bool keyboard() const { return keyboard_; }

    void Add(KeyFocus* stop);
    void Remove(KeyFocus* stop);
    void VisibilityChanged(KeyFocus* stop);
    // Return, Enter, Escape or a scrolling key that reached the panel of `at` unused; true if
    // it did something with it.
    bool Key(KeyFocus* at, int key);
    // Settles the focus after the events of this change: a screen and its panels often change
    // together.
    void Schedule();

signals:
    void keyboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyFocusRouter(QQuickWindow* window);

    void Shown(KeyFocus* stop);
    void SetKeyboard(bool keyboard);
    KeyFocus* Top() const;
    QQuickItem* FirstControl(const KeyFocus& stop) const;
    QQuickItem* Landing(const KeyFocus& stop) const;
    void Focus(QQuickItem* item) const;
    void FocusMoved();
    void Refocus();
    bool Tab(bool forward);
    bool Scroll(QQuickItem* root, QQuickItem* focus, int key) const;

    QQuickWindow* window_;
    QList<QPointer<KeyFocus>> stops_;
    // Shown since the focus was last settled.
    QList<QPointer<KeyFocus>> fresh_;
    QMetaObject::Connection focusHidden_;
    QMetaObject::Connection focusDisabled_;
    bool pending_ = false;
    bool keyboard_ = false;
};
