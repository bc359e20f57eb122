#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class KeyFocusRouter;

// How the screens are used from a keyboard, attached to the items that draw them:
//
//   SetupScaffold { KeyFocus.screen: true; KeyFocus.main: next; KeyFocus.back: back }
//   ChoosePanel { KeyFocus.main: confirm }
//   ListView { KeyFocus.group: true }
//   AppButton { KeyFocus.takesFocus: true }
//
// An item with any of these set takes the focus each time it is shown: to `first` if given,
// else to its first text field, else to its first control in Tab order, a panel's before the
// screen's own; a control takes it itself, and a panel with nothing to press holds it itself.
// Of the screens on show the one drawn on top owns the focus: Tab and Shift+Tab go round its
// controls only, and when a control with the focus is hidden the focus goes to the nearest
// panel round it, or back to where it was on a screen that comes out from under a pop-up.
// A `group` of radio rows is one stop for Tab, as a reader expects: the row with the focus,
// else the one checked (for a list whose row is not made yet, the row whose `entry` in its model
// is `on`, brought into view), else the first; its rows move the focus among themselves.
//
// Keys a focused control leaves unused reach the nearest panel round it: Return or Enter
// presses a focused button, moves from a text field to the next one, and otherwise presses
// `main`; Escape presses `back`. Up, Down, Page Up and Page Down scroll a screen whose focus is
// not in anything that scrolls.
//
// `keyboard` is the same for every item of a window: whether the keyboard has been finding its
// way round (any key but those that edit a field's text) since the last press of the mouse or
// a finger. Focus rings show only then.
class KeyFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyFocus is only attached to items: KeyFocus.main: next")
    QML_ATTACHED(KeyFocus)
    Q_PROPERTY(bool screen READ screen WRITE setScreen NOTIFY roleChanged)
    Q_PROPERTY(bool takesFocus READ takesFocus WRITE setTakesFocus NOTIFY roleChanged)
    Q_PROPERTY(bool group READ group WRITE setGroup NOTIFY roleChanged)
    Q_PROPERTY(QQuickItem* main READ main WRITE setMain NOTIFY roleChanged)
    Q_PROPERTY(QQuickItem* back READ back WRITE setBack NOTIFY roleChanged)
    Q_PROPERTY(QQuickItem* first READ first WRITE setFirst NOTIFY roleChanged)
    Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

public:
    explicit KeyFocus(QObject* attachee);
    ~KeyFocus() override;

    static KeyFocus* qmlAttachedProperties(QObject* object);

    bool screen() const { return screen_; }
    void setScreen(bool screen);
    bool takesFocus() const { return takesFocus_; }
    void setTakesFocus(bool takes);
    bool group() const { return group_; }
    void setGroup(bool group);
    QQuickItem* main() const { return main_; }
    void setMain(QQuickItem* button);
    QQuickItem* back() const { return back_; }
    void setBack(QQuickItem* button);
    QQuickItem* first() const { return first_; }
    void setFirst(QQuickItem* control);
    bool keyboard() const;

    QQuickItem* item() const { return item_; }
    // Set on any panel or screen: it takes the focus when shown and answers keys.
    bool enlisted() const { return enlisted_; }

signals:
    void roleChanged();
    void keyboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enlist();
    void Join(QQuickWindow* window);

    QQuickItem* item_ = nullptr;
    QPointer<QQuickItem> main_;
    QPointer<QQuickItem> back_;
    QPointer<QQuickItem> first_;
    bool screen_ = false;
    bool takesFocus_ = false;
    bool group_ = false;
    bool enlisted_ = false;
    QPointer<KeyFocusRouter> router_;
    // On a screen: its control that last had the focus, given back when a pop-up over it goes.
    QPointer<QQuickItem> lastFocus_;

    friend class KeyFocusRouter;
};
