#include "keys/KeyFocus.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

namespace {

bool Usable(const QQuickItem* item, const QQuickWindow* window) {
    return item != nullptr && item->window() == window && item->isVisible() && item->isEnabled();
}

bool IsTextField(const QQuickItem* item) {
    return item != nullptr && item->inherits("QQuickTextInput");
}

// What a reader announces as a button; a switch, a radio row or a slider is not one, so Return
// there is meant for the screen's own button.
bool IsButton(QQuickItem* item) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    return reader != nullptr && reader->role() == QAccessible::Button;
}

// A button as a click presses it. Qt 6.4's buttons have no press to call and ignore a reader's,
// so their click signal stands in; any other control is pressed as a reader presses it.
bool Press(QQuickItem* item) {
    if (item->inherits("QQuickAbstractButton")) return QMetaObject::invokeMethod(item, "clicked");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    if (reader == nullptr || reader->actionInterface() == nullptr) return false;
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Lists make their rows when they lay out, which a list shown since the last frame has not
// done yet.
void LayOutLists(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (child->inherits("QQuickItemView")) child->ensurePolished();
        LayOutLists(child);
    }
}

// What a scroller moves, or null if `scroller` is none.
QQuickItem* ContentOf(QQuickItem* scroller) {
    return scroller->inherits("QQuickFlickable")
               ? scroller->property("contentItem").value<QQuickItem*>()
               : nullptr;
}

bool IsGroup(QQuickItem* item) {
    const auto* keys = qobject_cast<KeyFocus*>(qmlAttachedPropertiesObject<KeyFocus>(item, false));
    return keys != nullptr && keys->group();
}

bool Checked(QQuickItem* item) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    return reader != nullptr && reader->state().checked;
}

QQuickItem* GroupStop(QQuickItem* group);

// A list keeps its rows in the order it made them, which scrolling and reuse stir; Tab goes
// down the rows as they are drawn.
QList<QQuickItem*> InDrawnOrder(QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    QQuickItem* parent = item->parentItem();
    if (parent != nullptr && parent->inherits("QQuickItemView") && ContentOf(parent) == item) {
        std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
    }
    return children;
}

void Collect(QQuickItem* item, QList<QQuickItem*>& controls) {
    for (QQuickItem* child : InDrawnOrder(item)) {
        if (!child->isVisible() || !child->isEnabled()) continue;
        if (IsGroup(child)) {
            if (QQuickItem* stop = GroupStop(child)) controls.append(stop);
            continue;
        }
        if (child->activeFocusOnTab()) controls.append(child);
        Collect(child, controls);
    }
}

// The one row of a group that Tab stops at.
QQuickItem* GroupStop(QQuickItem* group) {
    QList<QQuickItem*> rows;
    Collect(group, rows);
    if (rows.isEmpty()) return nullptr;
    const auto focused = std::find_if(rows.begin(), rows.end(),
                                      [](QQuickItem* row) { return row->hasActiveFocus(); });
    if (focused != rows.end()) return *focused;
    const auto checked = std::find_if(rows.begin(), rows.end(), Checked);
    return checked != rows.end() ? *checked : rows.front();
}

// The controls under `root` that Tab stops at, in the order it does.
QList<QQuickItem*> Controls(QQuickItem* root) {
    LayOutLists(root);
    QList<QQuickItem*> controls;
    Collect(root, controls);
    return controls;
}

int Depth(const QQuickItem* item) {
    int depth = 0;
    for (; item != nullptr; item = item->parentItem()) ++depth;
    return depth;
}

// `a` is drawn over `b`: it is inside it, or comes later among the children where their
// branches part.
bool DrawnOver(QQuickItem* a, QQuickItem* b) {
    if (b->isAncestorOf(a)) return true;
    if (a->isAncestorOf(b)) return false;
    QList<QQuickItem*> pathA;
    QList<QQuickItem*> pathB;
    for (QQuickItem* i = a; i != nullptr; i = i->parentItem()) pathA.prepend(i);
    for (QQuickItem* i = b; i != nullptr; i = i->parentItem()) pathB.prepend(i);
    qsizetype at = 0;
    while (at < pathA.size() && at < pathB.size() && pathA[at] == pathB[at]) ++at;
    if (at == 0 || at >= pathA.size() || at >= pathB.size()) return false;
    QQuickItem* branchA = pathA[at];
    QQuickItem* branchB = pathB[at];
    if (branchA->z() != branchB->z()) return branchA->z() > branchB->z();
    const QList<QQuickItem*> siblings = pathA[at - 1]->childItems();
    return siblings.indexOf(branchA) > siblings.indexOf(branchB);
}

// Room for the focus ring drawn round a control.
constexpr qreal kRing = 8;

// Scrolls `scroller` so that `box`, in its content's coordinates, is in view; the top of a box
// taller than the view.
void ShowIn(QQuickItem* scroller, const QRectF& box) {
    const qreal view = scroller->height();
    qreal y = scroller->property("contentY").toReal();
    if (box.top() < y || box.height() > view) {
        y = box.top();
    } else if (box.bottom() > y + view) {
        y = box.bottom() - view;
    } else {
        return;
    }
    const qreal origin = scroller->property("originY").toReal();
    const qreal most =
        origin + std::max<qreal>(0, scroller->property("contentHeight").toReal() - view);
    scroller->setProperty("contentY", std::clamp(y, origin, most));
}

// Scrolls whatever scrolls round `item` so that it and its ring are in view.
void ScrollIntoView(QQuickItem* item) {
    for (QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
        QQuickItem* content = ContentOf(p);
        if (content == nullptr) continue;
        ShowIn(p, item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()))
                      .adjusted(-kRing, -kRing, kRing, kRing));
    }
}

// Brings the row after (or before) the one with `focus` into its list's view and lays the list
// out, so that the row is there to go to: a list makes the rows beyond its view only in the
// background, as time allows.
void RevealNeighbour(QQuickItem* focus, bool forward) {
    for (QQuickItem* p = focus != nullptr ? focus->parentItem() : nullptr; p != nullptr;
         p = p->parentItem()) {
        QQuickItem* content = ContentOf(p);
        if (content == nullptr || !p->inherits("QQuickItemView")) continue;
        QQuickItem* row = focus;
        while (row != nullptr && row->parentItem() != content) row = row->parentItem();
        if (row == nullptr) continue;
        const QRectF box = row->mapRectToItem(content, QRectF(0, 0, row->width(), row->height()));
        const qreal reach = box.height() + kRing;
        ShowIn(p, forward ? box.adjusted(0, 0, 0, reach) : box.adjusted(0, -reach, 0, 0));
        p->ensurePolished();
    }
}

QQuickItem* FirstScroller(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (child->inherits("QQuickFlickable") &&
            child->property("contentHeight").toReal() > child->height()) {
            return child;
        }
        if (QQuickItem* inner = FirstScroller(child)) return inner;
    }
    return nullptr;
}

bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

// A key a text field keeps for its text, which moves no focus: typing into a field pressed with
// a finger is no sign that the keyboard is finding its way round the screen.
bool EditsText(const QKeyEvent& press, const QQuickItem* focus) {
    if (!IsTextField(focus)) return false;
    static const int kEditing[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                   Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    if (std::find(std::begin(kEditing), std::end(kEditing), press.key()) != std::end(kEditing)) {
        return true;
    }
    if (press.modifiers() & Qt::ControlModifier) return true;
    const QString text = press.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

// One to a window: which of its screens is on top, where the focus goes when screens change,
// Tab kept to the top screen, and whether the keyboard is in use.
class KeyFocusRouter : public QObject {
    Q_OBJECT

public:
    static KeyFocusRouter& For(QQuickWindow* window) {
        auto* router = window->findChild<KeyFocusRouter*>(QString(), Qt::FindDirectChildrenOnly);
        return router != nullptr ? *router : *new KeyFocusRouter(window);
    }

    bool keyboard() const { return keyboard_; }

    void Add(KeyFocus* stop) {
        stops_.append(stop);
        if (stop->item()->isVisible()) Shown(stop);
    }
    void Remove(KeyFocus* stop) {
        const auto gone = [stop](const QPointer<KeyFocus>& s) { return s.isNull() || s == stop; };
        stops_.removeIf(gone);
        fresh_.removeIf(gone);
    }
    void VisibilityChanged(KeyFocus* stop) {
        if (stop->item()->isVisible()) {
            Shown(stop);
        } else {
            Schedule();
        }
    }

    bool Key(KeyFocus* at, int key);
    // After the events of this change: a screen and its panels often change together.
    void Schedule() {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(this, &KeyFocusRouter::Refocus, Qt::QueuedConnection);
    }

signals:
    void keyboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyFocusRouter(QQuickWindow* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &KeyFocusRouter::FocusMoved);
    }

    void Shown(KeyFocus* stop) {
        fresh_.append(stop);
        Schedule();
    }
    void SetKeyboard(bool keyboard) {
        if (keyboard_ == keyboard) return;
        keyboard_ = keyboard;
        emit keyboardChanged();
    }

    KeyFocus* Top() const;
    KeyFocus* NearestStop(QQuickItem* item, bool screen) const;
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

KeyFocus* KeyFocusRouter::Top() const {
    KeyFocus* top = nullptr;
    for (const QPointer<KeyFocus>& stop : stops_) {
        if (stop.isNull() || !stop->screen() || !stop->item()->isVisible()) continue;
        if (top == nullptr || DrawnOver(stop->item(), top->item())) top = stop;
    }
    return top;
}

KeyFocus* KeyFocusRouter::NearestStop(QQuickItem* item, bool screen) const {
    for (QQuickItem* i = item; i != nullptr; i = i->parentItem()) {
        auto* stop = qobject_cast<KeyFocus*>(qmlAttachedPropertiesObject<KeyFocus>(i, false));
        if (stop != nullptr && stop->enlisted() && (!screen || stop->screen())) return stop;
    }
    return nullptr;
}

QQuickItem* KeyFocusRouter::FirstControl(const KeyFocus& stop) const {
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
    disconnect(focusHidden_);
    disconnect(focusDisabled_);
    QQuickItem* focus = window_->activeFocusItem();
    if (focus != nullptr) {
        focusHidden_ = connect(focus, &QQuickItem::visibleChanged, this, &KeyFocusRouter::Schedule);
        focusDisabled_ =
            connect(focus, &QQuickItem::enabledChanged, this, &KeyFocusRouter::Schedule);
        if (focus->activeFocusOnTab()) {
            if (KeyFocus* screen = NearestStop(focus, true)) screen->lastFocus_ = focus;
            ScrollIntoView(focus);
            return;
        }
    }
    // On nothing, or on a list whose row has gone.
    Schedule();
}

void KeyFocusRouter::Refocus() {
    pending_ = false;
    QList<QPointer<KeyFocus>> fresh;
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
        if (stop.isNull() || !stop->item()->isVisible() || !inTop(stop->item())) continue;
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
    if (target != focus) Focus(target);
}

bool KeyFocusRouter::Tab(bool forward) {
    KeyFocus* top = Top();
    if (top == nullptr) return false;
    RevealNeighbour(window_->activeFocusItem(), forward);
    const QList<QQuickItem*> controls = Controls(top->item());
    if (controls.isEmpty()) return true;
    const qsizetype count = controls.size();
    const qsizetype at = controls.indexOf(window_->activeFocusItem());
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
    const qreal page = scroller->height() * 0.9;
    const qreal line = std::min<qreal>(page, 48);
    const qreal step = key == Qt::Key_Up       ? -line
                       : key == Qt::Key_Down   ? line
                       : key == Qt::Key_PageUp ? -page
                                               : page;
    const qreal origin = scroller->property("originY").toReal();
    const qreal most = origin + std::max<qreal>(0, scroller->property("contentHeight").toReal() -
                                                       scroller->height());
    const qreal y = scroller->property("contentY").toReal() + step;
    scroller->setProperty("contentY", std::clamp(y, origin, most));
    return true;
}

bool KeyFocusRouter::Key(KeyFocus* at, int key) {
    QQuickItem* focus = window_->activeFocusItem();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (Usable(focus, window_) && focus != at->item() && IsButton(focus))
                return Press(focus);
            if (IsTextField(focus)) {
                RevealNeighbour(focus, true);
                const QList<QQuickItem*> controls = Controls(at->item());
                const auto here = std::find(controls.begin(), controls.end(), focus);
                if (here != controls.end()) {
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
            if (!IsModifier(press->key()) && !EditsText(*press, window_->activeFocusItem())) {
                SetKeyboard(true);
            }
            const bool tab = press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab;
            if (!tab || (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            return Tab(press->key() == Qt::Key_Tab && !(press->modifiers() & Qt::ShiftModifier));
        }
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            SetKeyboard(false);
            return false;
        default:
            return false;
    }
}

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
    if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    return router_->Key(this, press->key());
}

#include "KeyFocus.moc"
