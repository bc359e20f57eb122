/*
 * Decides where the keyboard focus of one window goes. Items showing or hiding, and the focus
 * moving, lead to Schedule, which queues a single Refocus; that finds the screen on top and picks
 * a control in it. Keys come in two ways: Tab is caught at the window before any item sees it,
 * while Return, Escape and the scrolling keys arrive through Key from the KeyFocus items they
 * reach. Both paths work on the items as they are at that moment, through the functions in keys.
 */
#include "keys/KeyFocusRouter.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "keys/FocusChain.h"
#include "keys/KeyFocus.h"

using keys::Controls;
using keys::Depth;
using keys::DrawnOver;
using keys::EditsText;
using keys::FirstScroller;
using keys::GroupStop;
using keys::IsButton;
using keys::IsModifier;
using keys::IsTextField;
using keys::NearestStop;
using keys::Press;
using keys::RevealNeighbour;
using keys::ScrollIntoView;
using keys::ScrollTo;
using keys::Usable;

KeyFocusRouter& KeyFocusRouter::For(QQuickWindow* window) {
    auto* router = window->findChild<KeyFocusRouter*>(QString(), Qt::FindDirectChildrenOnly);
    // The window owns the router as its child, which ends its life with the window and is also how
    // the next call finds it.
    return router != nullptr ? *router : *new KeyFocusRouter(window);
}

KeyFocusRouter::KeyFocusRouter(QQuickWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &KeyFocusRouter::FocusMoved);
}

void KeyFocusRouter::Add(KeyFocus* stop) {
    stops_.append(stop);
    // An item may enlist or change windows while already visible, with no change of visibility to
    // follow, so it counts as just shown.
    if (stop->item()->isVisible()) Shown(stop);
}

void KeyFocusRouter::Remove(KeyFocus* stop) {
    // Sweeps out entries whose KeyFocus is already gone along with the one asked for.
    const auto gone = [stop](const QPointer<KeyFocus>& s) { return s.isNull() || s == stop; };
    stops_.removeIf(gone);
    fresh_.removeIf(gone);
}

void KeyFocusRouter::VisibilityChanged(KeyFocus* stop) {
    if (stop->item()->isVisible()) {
        Shown(stop);
    } else {
        // Nothing is noted as fresh; Refocus works out from the present focus whether this
        // matters.
        Schedule();
    }
}

void KeyFocusRouter::Schedule() {
    if (pending_) return;
    pending_ = true;
    // Queued so that a burst of changes, such as one screen replacing another, is judged once
    // after it has settled and not at each half-done step.
    QMetaObject::invokeMethod(this, &KeyFocusRouter::Refocus, Qt::QueuedConnection);
}

void KeyFocusRouter::Shown(KeyFocus* stop) {
    fresh_.append(stop);
    Schedule();
}

void KeyFocusRouter::SetKeyboard(bool keyboard) {
    if (keyboard_ == keyboard) return;
    keyboard_ = keyboard;
    emit keyboardChanged();
}

KeyFocus* KeyFocusRouter::Top() const {
    KeyFocus* top = nullptr;
    for (const QPointer<KeyFocus>& stop : stops_) {
        if (stop.isNull() || !stop->screen() || !stop->item()->isVisible()) continue;
        // When neither is over the other, the screen that was added first stays.
        if (top == nullptr || DrawnOver(stop->item(), top->item())) top = stop;
    }
    return top;
}

QQuickItem* KeyFocusRouter::FirstControl(const KeyFocus& stop) const {
    // A `first` that is hidden, disabled or outside this stop is passed over, and the search goes
    // on as if none were set.
    if (Usable(stop.first(), window_) && stop.item()->isAncestorOf(stop.first())) {
        return stop.first();
    }
    // A control that takes the focus when it shows.
    if (stop.item()->activeFocusOnTab() && Usable(stop.item(), window_)) return stop.item();
    if (stop.group()) return GroupStop(stop.item());
    const QList<QQuickItem*> controls = Controls(stop.item());
    const auto field = std::find_if(controls.begin(), controls.end(), IsTextField);
    if (field != controls.end()) return *field;
    // A panel's controls before the screen's own: the game's panel before the pause button.
    const auto inPanel = std::find_if(controls.begin(), controls.end(), [&](QQuickItem* c) {
        // NearestStop begins at the control itself, so a button with a KeyFocus of its own counts
        // here too and goes before the plain ones.
        return NearestStop(c, false) != &stop;
    });
    if (inPanel != controls.end()) return *inPanel;
    return controls.isEmpty() ? nullptr : controls.front();
}

QQuickItem* KeyFocusRouter::Landing(const KeyFocus& stop) const {
    QQuickItem* control = FirstControl(stop);
    // While it has nothing to press, the panel itself: Return there presses nothing else.
    return control != nullptr ? control : stop.item();
}

void KeyFocusRouter::Focus(QQuickItem* item) const {
    // A ring shows on a control focused this way only while the keyboard is in use.
    item->forceActiveFocus(keyboard_ ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void KeyFocusRouter::FocusMoved() {
    // Only the item that has the focus now is watched; the connections to the last one would
    // otherwise pile up.
    disconnect(focusHidden_);
    disconnect(focusDisabled_);
    QQuickItem* focus = window_->activeFocusItem();
    if (focus != nullptr) {
        focusHidden_ = connect(focus, &QQuickItem::visibleChanged, this, &KeyFocusRouter::Schedule);
        focusDisabled_ =
            connect(focus, &QQuickItem::enabledChanged, this, &KeyFocusRouter::Schedule);
        if (focus->activeFocusOnTab()) {
            // Remembered on the screen and not in the router, so each screen under a pop-up keeps
            // its own place for Refocus to return to.
            if (KeyFocus* screen = NearestStop(focus, true)) screen->lastFocus_ = focus;
            ScrollIntoView(focus);
            return;
        }
    }
    // On nothing, or on a list whose row has gone.
    Schedule();
}

void KeyFocusRouter::Refocus() {
    // Cleared first, so that changes brought about by this pass can queue another.
    pending_ = false;
    QList<QPointer<KeyFocus>> fresh;
    // Taken even if no screen shows; what is shown from here on belongs to the next pass.
    fresh.swap(fresh_);
    KeyFocus* top = Top();
    if (top == nullptr) return;
    QQuickItem* const root = top->item();
    QQuickItem* const focus = window_->activeFocusItem();
    const auto inTop = [root](QQuickItem* item) {
        return item != nullptr && (item == root || root->isAncestorOf(item));
    };

    // Of the panels shown since, the innermost: a screen and its panel often show together.
    KeyFocus* shown = nullptr;
    for (const QPointer<KeyFocus>& stop : fresh) {
        // Skips a panel that was hidden again before this ran, or that lies outside the top
        // screen.
        if (stop.isNull() || !stop->item()->isVisible() || !inTop(stop->item())) continue;
        // With a screen at depth 3 and its panel at depth 5 the panel wins; at equal depth the one
        // shown earlier stays.
        if (shown == nullptr || Depth(stop->item()) > Depth(shown->item())) shown = stop;
    }

    QQuickItem* target = nullptr;
    if (shown != nullptr) {
        target = Landing(*shown);
    } else if (inTop(focus) && Usable(focus, window_)) {
        if (focus->activeFocusOnTab()) return;
        // On a panel that had nothing to press, or a list whose row went.
        target = Landing(*NearestStop(focus, false));
    } else if (inTop(focus)) {
        // The control was hidden: the nearest panel round it that still shows.
        KeyFocus* stop = NearestStop(focus, false);
        // The climb cannot run out: the focus is the top screen's item or inside it, and that
        // screen is itself an enlisted stop.
        while (stop != top && !stop->item()->isVisible()) {
            stop = NearestStop(stop->item()->parentItem(), false);
        }
        target = Landing(*stop);
    } else if (Usable(top->lastFocus_, window_) && inTop(top->lastFocus_)) {
        // Out from under a pop-up: back where it was.
        target = top->lastFocus_;
    } else {
        target = Landing(*top);
    }
    // The test also brings things to rest. A panel holding the focus itself is often no Tab stop,
    // so FocusMoved schedules another pass; that one lands on the same panel and stops here.
    if (target != focus) Focus(target);
}

bool KeyFocusRouter::Tab(bool forward) {
    KeyFocus* top = Top();
    // False leaves the key to Qt's own handling; from here on the key is taken, even if there is
    // nothing to go to.
    if (top == nullptr) return false;
    // Must come before Controls, since a row beyond the list's view may not have been made yet.
    RevealNeighbour(window_->activeFocusItem(), forward);
    const QList<QQuickItem*> controls = Controls(top->item());
    if (controls.isEmpty()) return true;
    const qsizetype count = controls.size();
    const qsizetype at = controls.indexOf(window_->activeFocusItem());
    // Adding count - 1 is a step back that stays positive: of 5 controls, back from 0 gives 4, and
    // forward from 4 gives 0. A focus not in the list enters at the first control going forward
    // and at the last going back.
    const qsizetype next =
        at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    controls[next]->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool KeyFocusRouter::Scroll(QQuickItem* root, QQuickItem* focus, int key) const {
    // A control inside a scrolling list or form brings itself into view as the focus moves.
    for (QQuickItem* i = focus; i != nullptr && i != root; i = i->parentItem()) {
        if (i->inherits("QQuickFlickable")) return false;
    }
    QQuickItem* scroller = FirstScroller(root);
    if (scroller == nullptr) return false;
    // A page leaves a tenth of the view in sight for the eye to hold on to. A view 600 high moves
    // by 540 or 48; one 40 high by 36 for either key.
    const qreal page = scroller->height() * 0.9;
    const qreal line = std::min<qreal>(page, 48);
    const qreal step = key == Qt::Key_Up       ? -line
                       : key == Qt::Key_Down   ? line
                       : key == Qt::Key_PageUp ? -page
                                               : page;
    ScrollTo(scroller, scroller->property("contentY").toReal() + step);
    return true;
}

// `at` is the stop the key has reached on its way up from the focus. False lets the key go on, so
// a panel without the fitting button leaves it to the next stop round it.
bool KeyFocusRouter::Key(KeyFocus* at, int key) {
    QQuickItem* focus = window_->activeFocusItem();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // When the focused button is itself the stop, it is left to handle the key; if it does
            // not, the key climbs to the next stop, where this test passes and the button is
            // pressed.
            if (Usable(focus, window_) && focus != at->item() && IsButton(focus))
                return Press(focus);
            if (IsTextField(focus)) {
                // Brings in the next row of a list, so that a text field in it is among the
                // controls collected below.
                RevealNeighbour(focus, true);
                const QList<QQuickItem*> controls = Controls(at->item());
                const auto here = std::find(controls.begin(), controls.end(), focus);
                if (here != controls.end()) {
                    // Looks only further on and does not wrap, so Return in the last text field
                    // goes on to press `main`.
                    const auto next = std::find_if(here + 1, controls.end(), IsTextField);
                    if (next != controls.end()) {
                        Focus(*next);
                        return true;
                    }
                }
            }
            return Usable(at->main(), window_) && Press(at->main());
        }
        case Qt::Key_Escape:
            return Usable(at->back(), window_) && Press(at->back());
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // A panel that is no screen lets these keys pass up to its screen.
            return at->screen() && Scroll(at->item(), focus, key);
        default:
            return false;
    }
}

bool KeyFocusRouter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* press = static_cast<const QKeyEvent*>(event);
            // Typing into a field pressed with a finger is no sign that the keyboard is finding
            // its way round the screen.
            if (!IsModifier(press->key()) && !EditsText(*press, window_->activeFocusItem())) {
                // Done before Tab moves the focus, so that rings are already on when the new
                // control gets it.
                SetKeyboard(true);
            }
            const bool tab = press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab;
            if (!tab || (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            // Going back may arrive as Backtab or as Tab with Shift held; both count.
            return Tab(press->key() == Qt::Key_Tab && !(press->modifiers() & Qt::ShiftModifier));
        }
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            SetKeyboard(false);
            // The press is only noted and still goes to the items.
            return false;
        default:
            return false;
    }
}
