#pragma once

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

#include "bridge/CoreHost.h"
#include "platform/SeededRandom.h"
#include "support/InMemoryServices.h"

class ManualAnimationClock;

// The real QML over the core with in-memory services and time stepped by hand, for the game
// and for Qt's animations alike. Items are found by objectName (the core's names) and pressed
// with real mouse and key events. Each fixture is a first run: the notice of what is new
// shows over the main menu, unless the fixture is given a data folder an earlier one used.
class UiFixture {
public:
    enum class Opening { MainMenu, VolumeWarning };

    // `data`, when given, stands for the in-memory folder: one that outlives the fixture, as
    // a phone's does its app.
    explicit UiFixture(uint32_t seed = 2026, Opening opening = Opening::MainMenu,
                       mafia::DataFolder* data = nullptr);
    ~UiFixture();

    QQuickWindow* window() const { return window_; }
    CoreHost& host() { return *host_; }
    mafia::InMemoryServices& services() { return services_; }

    // The visible item of that name, or null.
    QQuickItem* Find(const QString& name) const;
    // Every visible item drawn with a size, parents before children.
    QList<QQuickItem*> Drawn() const;
    // How large the named item is drawn against its own size, across and down; (-1, -1) when
    // it is not visible.
    QSizeF DrawnScale(const QString& name) const;
    // Scrolls the named item into view as a person would; false if it is not visible or stays
    // partly off the window.
    bool ScrollTo(const QString& name);
    // A mouse press and release at the middle of the named item, once every button on show
    // takes presses again, as a person reads a new screen before pressing on; false if it is
    // not visible or drawn with no size.
    bool Click(const QString& name);
    // The same press at once, guard or none, as a hasty finger presses.
    bool Tap(const QString& name);
    // Waits, on Qt's clock alone, until no button on show is ignoring presses after it came
    // or changed: the guard of the touch front end, which the core knows nothing of.
    void WaitOutTapGuards();
    // A press at `fraction` of the named item's width, halfway down, held until Release().
    bool PressAt(const QString& name, double fraction);
    // Moves the held press to `fraction` of the named item's width, in small steps.
    bool DragTo(const QString& name, double fraction);
    void Release();
    // Keeps the press of PressAt() held for `seconds`, on Qt's clock alone, as the guards are
    // waited out.
    void HoldFor(double seconds);
    // A press held on the middle of the named item for `seconds` and let go, once every button
    // on show takes presses: how a finger acts on a button that must be held.
    bool Hold(const QString& name, double seconds = 1.05);
    // Focuses the named field by clicking it, clears it and types `text` key by key.
    bool TypeInto(const QString& name, const QString& text);
    // A key pressed and released on the window, `times` over, each once the buttons take
    // presses, and what it changed drawn.
    void Key(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // `text` typed key by key into whatever has the focus.
    void Type(const QString& text);
    // The item with the keyboard's focus, or null.
    QQuickItem* Focused() const;
    // Its name, or its type where it has none; "<nothing>" when nothing has the focus.
    QString FocusedName() const;
    // Every focus ring drawn.
    QList<QQuickItem*> FocusRings() const;
    // One focus ring is drawn, and it is the focused control's, round it or just inside its
    // edge, with rounded corners as every control has.
    bool FocusRingShows() const;
    // Game time passes frame by frame, and Qt's animations with it.
    void Step(double seconds = 0.1);
    // Lets every grow-in or shrink on show run to its end.
    void SettleTweens();
    // The main menu unfolded, with the notice of a first run closed if it shows.
    bool ReachTheMainMenu();
    // From the main menu to a mode's set-up as a host goes: the notice closed, Play, the mode's
    // button; true once the set-up's `next` button shows.
    bool OpenSetUp(const QString& modeButton, const QString& next);
    bool OpenClassicSetUp();
    // Types each number into the field of that name, in order.
    bool FillIn(const QList<QPair<QString, int>>& numbers);
    // Types how many play, how many are Mafia and how long the day talks into the set-up.
    bool FillClassicSetUp(int players, int mafia, int minutes);
    // The named item is drawn whole: inside the window and every clipping item round it, and
    // its text, and every text drawn inside it (a button's caption), neither elided nor
    // spilling out of what holds it.
    bool ShowsWhole(const QString& name) const;
    // From nightfall to the morning report, in a game whose only night role is the Mafia and
    // who spare everyone; `whileTheMafiaChoose` runs while their choice list shows.
    bool PassAQuietNight(const std::function<void()>& whileTheMafiaChoose = nullptr);
    // The text the core holds for the label `name` on the screen on show.
    QString CoreLabel(const QString& name);
    // The role revealed as the screen draws it, its three parts (the words before the role,
    // the role, the rest) joined back as the core's text; empty when no reveal shows.
    QString ShownReveal() const;
    // With MAFIA_GM_SHOTS=DIR set, saves what the window shows as DIR/program-NN-label.png.
    void Shot(const QString& label);

    static void SetUpApplication();

private:
    void Settle() const;
    QQuickItem* FindDrawn(const QString& name) const;
    // The scene point at `fraction` of the item's width, halfway down; false off the window.
    bool PointOn(const QString& name, double fraction, QPoint& point);

    mafia::SeededRandom random_;
    mafia::InMemoryServices services_;
    std::unique_ptr<CoreHost> host_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    ManualAnimationClock* clock_ = nullptr;
    QQuickWindow* window_ = nullptr;
    QPoint held_;
};
