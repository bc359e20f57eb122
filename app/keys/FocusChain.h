#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>

class KeyFocus;
class QKeyEvent;
class QQuickWindow;

// What the keys need to know of the items on a window: which take the focus and in what order,
// which are buttons, how to press them, and how to scroll them into view. Items are looked at
// as a person sees them: hidden or disabled ones are not there.
namespace keys {

bool Usable(const QQuickItem* item, const QQuickWindow* window);
bool IsTextField(const QQuickItem* item);
// What a reader announces as a button; a switch, a radio row or a slider is not one, so Return
// there is meant for the screen's own button.
bool IsButton(QQuickItem* item);
// Presses a button as a click does, any other control as a reader does; false if it cannot.
bool Press(QQuickItem* item);

// The panel or screen of KeyFocus nearest round `item`, itself included; with `screen`, only
// a screen.
KeyFocus* NearestStop(QQuickItem* item, bool screen);
// The controls under `root` that Tab stops at, in the order it does: the order they are drawn
// in, and of a group of radio rows only one.
QList<QQuickItem*> Controls(QQuickItem* root);
// The one row of a group that Tab stops at: the focused, else the checked (of a list, looked up
// in its model where the row is not made yet), else the first.
QQuickItem* GroupStop(QQuickItem* group);
int Depth(const QQuickItem* item);
// `a` is drawn over `b`: it is inside it, or comes later among the children where their
// branches part.
bool DrawnOver(QQuickItem* a, QQuickItem* b);

// Scrolls whatever scrolls round `item` so that it and its ring are in view.
void ScrollIntoView(QQuickItem* item);
// Brings the row after (or before) the one with `focus` into its list's view and lays the list
// out, so that the row is there to go to.
void RevealNeighbour(QQuickItem* focus, bool forward);
// The first thing under `root` with more to show than fits, or null.
QQuickItem* FirstScroller(QQuickItem* root);
// Moves `scroller`'s view to `y`, kept within its content.
void ScrollTo(QQuickItem* scroller, qreal y);

// A key that moves nothing but a modifier.
bool IsModifier(int key);
// A key a text field keeps for its text, which moves no focus.
bool EditsText(const QKeyEvent& press, const QQuickItem* focus);

}  // namespace keys
