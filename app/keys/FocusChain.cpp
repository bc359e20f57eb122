#include "keys/FocusChain.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>

#include "keys/KeyFocus.h"

namespace keys {

namespace {

// Room for the focus ring drawn round a control.
constexpr qreal kRing = 8;

KeyFocus* KeysOf(QQuickItem* item) {
    // The false keeps this a pure lookup: an item without a KeyFocus gives null rather than
    // getting one attached.
    return qobject_cast<KeyFocus*>(qmlAttachedPropertiesObject<KeyFocus>(item, false));
}

bool Checked(QQuickItem* item) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    return reader != nullptr && reader->state().checked;
}

// What a scroller moves, or null if `scroller` is none.
QQuickItem* ContentOf(QQuickItem* scroller) {
    return scroller->inherits("QQuickFlickable")
               ? scroller->property("contentItem").value<QQuickItem*>()
               : nullptr;
}

// Lists make their rows when they lay out, which a list shown since the last frame has not
// done yet.
void LayOutLists(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        // The list is polished before the walk goes into it, so lists nested in its new rows are
        // found too.
        if (child->inherits("QQuickItemView")) child->ensurePolished();
        LayOutLists(child);
    }
}

// A list keeps its rows in the order it made them, which scrolling and reuse stir; Tab goes
// down the rows as they are drawn.
QList<QQuickItem*> InDrawnOrder(QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    QQuickItem* parent = item->parentItem();
    if (parent != nullptr && parent->inherits("QQuickItemView") && ContentOf(parent) == item) {
        std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) {
            // By y, then x, so the cells of a grid at (0,0), (100,0) and (0,50) come in that
            // order.
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
    }
    return children;
}

// A list makes only the rows in its view, and one shown with its screen at once (a game
// resumed) may have made only its first: the row whose entry is on is found in its model, as
// the core holds it, and brought into view.
QQuickItem* ChosenRow(QQuickItem* group) {
    if (!group->inherits("QQuickItemView")) return nullptr;
    const auto* model = group->property("model").value<QAbstractItemModel*>();
    if (model == nullptr) return nullptr;
    const int role = model->roleNames().key(QByteArrayLiteral("entry"), -1);
    if (role < 0) return nullptr;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QObject* entry = model->data(model->index(row, 0), role).value<QObject*>();
        if (entry == nullptr || !entry->property("on").toBool()) continue;
        // ListView.Contain: scrolled no further than it takes to show the row whole.
        constexpr int kContain = 4;
        QMetaObject::invokeMethod(group, "positionViewAtIndex", Q_ARG(int, row),
                                  Q_ARG(int, kContain));
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(group, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, row));
        return item;
    }
    return nullptr;
}

// Goes depth first, so a control comes before those inside it; `item` itself is never added. A
// hidden or disabled child drops out with everything under it.
void Collect(QQuickItem* item, QList<QQuickItem*>& controls) {
    for (QQuickItem* child : InDrawnOrder(item)) {
        if (!child->isVisible() || !child->isEnabled()) continue;
        const KeyFocus* keys = KeysOf(child);
        if (keys != nullptr && keys->group()) {
            // A group adds one stop at most, and the walk does not go into it here. GroupStop
            // collects from the group's children, not the group itself, so the two do not call
            // each other endlessly.
            if (QQuickItem* stop = GroupStop(child)) controls.append(stop);
            continue;
        }
        if (child->activeFocusOnTab()) controls.append(child);
        Collect(child, controls);
    }
}

// Scrolls `scroller` so that `box`, in its content's coordinates, is in view; the top of a box
// taller than the view.
void ShowIn(QQuickItem* scroller, const QRectF& box) {
    const qreal view = scroller->height();
    const qreal y = scroller->property("contentY").toReal();
    // In a view 400 high at contentY 100, a box from 480 to 520 scrolls to 120 and one from 60 to
    // 100 scrolls to 60; a box already in view moves nothing.
    if (box.top() < y || box.height() > view) {
        ScrollTo(scroller, box.top());
    } else if (box.bottom() > y + view) {
        ScrollTo(scroller, box.bottom() - view);
    }
}

}  // namespace

bool Usable(const QQuickItem* item, const QQuickWindow* window) {
    return item != nullptr && item->window() == window && item->isVisible() && item->isEnabled();
}

bool IsTextField(const QQuickItem* item) {
    return item != nullptr && item->inherits("QQuickTextInput");
}

bool IsButton(QQuickItem* item) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    return reader != nullptr && reader->role() == QAccessible::Button;
}

bool Press(QQuickItem* item) {
    // Qt 6.4's buttons have no press to call and ignore a reader's, so their click signal,
    // which every button of ours answers, stands in.
    if (item->inherits("QQuickAbstractButton")) return QMetaObject::invokeMethod(item, "clicked");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    if (reader == nullptr || reader->actionInterface() == nullptr) return false;
    // Nothing comes back from the action, so true means only that there was an interface to ask.
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

KeyFocus* NearestStop(QQuickItem* item, bool screen) {
    for (QQuickItem* i = item; i != nullptr; i = i->parentItem()) {
        KeyFocus* stop = KeysOf(i);
        // Items can carry a KeyFocus merely because something read its `keyboard`; only enlisted
        // ones count as stops.
        if (stop != nullptr && stop->enlisted() && (!screen || stop->screen())) return stop;
    }
    return nullptr;
}

QList<QQuickItem*> Controls(QQuickItem* root) {
    // Must come before Collect, which sees only rows that exist.
    LayOutLists(root);
    QList<QQuickItem*> controls;
    Collect(root, controls);
    return controls;
}

QQuickItem* GroupStop(QQuickItem* group) {
    QList<QQuickItem*> rows;
    Collect(group, rows);
    if (rows.isEmpty()) return nullptr;
    const auto focused = std::find_if(rows.begin(), rows.end(),
                                      [](QQuickItem* row) { return row->hasActiveFocus(); });
    if (focused != rows.end()) return *focused;
    const auto checked = std::find_if(rows.begin(), rows.end(), Checked);
    if (checked != rows.end()) return *checked;
    QQuickItem* chosen = ChosenRow(group);
    return chosen != nullptr ? chosen : rows.front();
}

int Depth(const QQuickItem* item) {
    int depth = 0;
    for (; item != nullptr; item = item->parentItem()) ++depth;
    return depth;
}

bool DrawnOver(QQuickItem* a, QQuickItem* b) {
    if (b->isAncestorOf(a)) return true;
    if (a->isAncestorOf(b)) return false;
    QList<QQuickItem*> pathA;
    QList<QQuickItem*> pathB;
    for (QQuickItem* i = a; i != nullptr; i = i->parentItem()) pathA.prepend(i);
    for (QQuickItem* i = b; i != nullptr; i = i->parentItem()) pathB.prepend(i);
    qsizetype at = 0;
    while (at < pathA.size() && at < pathB.size() && pathA[at] == pathB[at]) ++at;
    // Either the two share no root, or they are the same item; neither is over the other.
    if (at == 0 || at >= pathA.size() || at >= pathB.size()) return false;
    QQuickItem* branchA = pathA[at];
    QQuickItem* branchB = pathB[at];
    // Where the paths part, the higher z wins, and at equal z the later sibling. For paths root,
    // X, a and root, Y, b it is X and Y that are compared, not a and b.
    if (branchA->z() != branchB->z()) return branchA->z() > branchB->z();
    const QList<QQuickItem*> siblings = pathA[at - 1]->childItems();
    return siblings.indexOf(branchA) > siblings.indexOf(branchB);
}

void ScrollIntoView(QQuickItem* item) {
    for (QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
        QQuickItem* content = ContentOf(p);
        if (content == nullptr) continue;
        // Scrollers are handled from the inside out, and the box is mapped anew for each, so an
        // outer one works with the place the inner scroll left the item in.
        ShowIn(p, item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()))
                      .adjusted(-kRing, -kRing, kRing, kRing));
    }
}

void RevealNeighbour(QQuickItem* focus, bool forward) {
    // A list makes the rows beyond its view only in the background, as time allows.
    for (QQuickItem* p = focus != nullptr ? focus->parentItem() : nullptr; p != nullptr;
         p = p->parentItem()) {
        QQuickItem* content = ContentOf(p);
        if (content == nullptr || !p->inherits("QQuickItemView")) continue;
        QQuickItem* row = focus;
        while (row != nullptr && row->parentItem() != content) row = row->parentItem();
        // The focus is in the list but not in its scrolled content, so it has no neighbouring row.
        if (row == nullptr) continue;
        const QRectF box = row->mapRectToItem(content, QRectF(0, 0, row->width(), row->height()));
        // Takes the neighbour to be as tall as this row. With a row from 200 to 240 the reach is
        // 48, so going forward the box ends at 288, and a view 250 high at 0 scrolls to 38.
        const qreal reach = box.height() + kRing;
        ShowIn(p, forward ? box.adjusted(0, 0, 0, reach) : box.adjusted(0, -reach, 0, 0));
        p->ensurePolished();
    }
}

QQuickItem* FirstScroller(QQuickItem* root) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) continue;
        // Tested before its children, so an outer scroller wins over one inside it; one whose
        // content fits is only searched.
        if (child->inherits("QQuickFlickable") &&
            child->property("contentHeight").toReal() > child->height()) {
            return child;
        }
        if (QQuickItem* inner = FirstScroller(child)) return inner;
    }
    return nullptr;
}

void ScrollTo(QQuickItem* scroller, qreal y) {
    const qreal origin = scroller->property("originY").toReal();
    // A list's content need not start at 0, so both ends shift with originY. Content 1000 high in
    // a view of 400 stops at 600 from origin 0; the max with 0 keeps the upper bound from falling
    // below the lower when the content is shorter than the view.
    const qreal most = origin + std::max<qreal>(0, scroller->property("contentHeight").toReal() -
                                                       scroller->height());
    scroller->setProperty("contentY", std::clamp(y, origin, most));
}

bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

bool EditsText(const QKeyEvent& press, const QQuickItem* focus) {
    if (!IsTextField(focus)) return false;
    static const int kEditing[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                   Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    if (std::find(std::begin(kEditing), std::end(kEditing), press.key()) != std::end(kEditing)) {
        return true;
    }
    if (press.modifiers() & Qt::ControlModifier) return true;
    const QString text = press.text();
    // Tab and Return carry control characters as text and Up and Down carry none, so these do not
    // count as editing.
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace keys
