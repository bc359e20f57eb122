/*
 * Ties one item to the router of the window it is in. Setting a role enlists the item, which makes
 * it watch its own visibility and keys; Join moves it between routers as its window changes. The
 * decisions about focus and keys are the router's, and this class only reports to it and hands
 * keys on.
 */
#include "keys/KeyFocus.h"

#include <QEvent>
#include <QKeyEvent>
#include <QQuickWindow>

#include "keys/KeyFocusRouter.h"

// An attachee that is no item leaves item_ null; it then joins no router and never enlists.
KeyFocus::KeyFocus(QObject* attachee)
    : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    if (item_ == nullptr) return;
    connect(item_, &QQuickItem::windowChanged, this, &KeyFocus::Join);
    Join(item_->window());
}

KeyFocus::~KeyFocus() {
    if (router_) router_->Remove(this);
}

KeyFocus* KeyFocus::qmlAttachedProperties(QObject* object) {
    return new KeyFocus(object);
}

void KeyFocus::setScreen(bool screen) {
    if (screen_ == screen) return;
    screen_ = screen;
    Enlist();
    emit roleChanged();
}

void KeyFocus::setTakesFocus(bool takes) {
    if (takesFocus_ == takes) return;
    takesFocus_ = takes;
    Enlist();
    emit roleChanged();
}

void KeyFocus::setGroup(bool group) {
    if (group_ == group) return;
    group_ = group;
    Enlist();
    emit roleChanged();
}

void KeyFocus::setMain(QQuickItem* button) {
    if (main_ == button) return;
    // Without this the former button would go on scheduling a refocus when it shows or hides.
    if (main_) disconnect(main_, nullptr, this, nullptr);
    main_ = button;
    // A panel that rested with nothing to press takes its button once it shows.
    if (main_) {
        connect(main_, &QQuickItem::visibleChanged, this, [this] {
            if (router_) router_->Schedule();
        });
    }
    Enlist();
    emit roleChanged();
}

void KeyFocus::setBack(QQuickItem* button) {
    if (back_ == button) return;
    back_ = button;
    Enlist();
    emit roleChanged();
}

void KeyFocus::setFirst(QQuickItem* control) {
    if (first_ == control) return;
    first_ = control;
    Enlist();
    emit roleChanged();
}

bool KeyFocus::keyboard() const {
    return router_ && router_->keyboard();
}

// Happens once and is not undone: setting a role back to false leaves the item enlisted.
void KeyFocus::Enlist() {
    if (enlisted_ || item_ == nullptr) return;
    enlisted_ = true;
    item_->installEventFilter(this);
    connect(item_, &QQuickItem::visibleChanged, this, [this] {
        if (router_) router_->VisibilityChanged(this);
    });
    if (router_) router_->Add(this);
}

void KeyFocus::Join(QQuickWindow* window) {
    KeyFocusRouter* router = window != nullptr ? &KeyFocusRouter::For(window) : nullptr;
    if (router_ == router) return;
    if (router_) {
        // Must precede the change of router_, or the old window would keep this item among its
        // stops.
        router_->Remove(this);
        disconnect(router_, nullptr, this, nullptr);
    }
    router_ = router;
    if (router_) {
        connect(router_, &KeyFocusRouter::keyboardChanged, this, &KeyFocus::keyboardChanged);
        if (enlisted_) router_->Add(this);
    }
    emit keyboardChanged();
}

bool KeyFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != item_ || event->type() != QEvent::KeyPress || !router_) return false;
    const auto* press = static_cast<const QKeyEvent*>(event);
    // Shift is not in the mask, so Shift+Return still acts as Return, while Ctrl+Return passes by.
    if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    return router_->Key(this, press->key());
}
