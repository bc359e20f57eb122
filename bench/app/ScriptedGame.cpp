/*
 * Plays a whole game by object name through the bridge of a UiFixture, with game time moving only
 * when the script steps it. Deal walks the menus and the set-up in a fixed order and gives up at
 * the first control that is refused or never comes. PlayUntil then alternates between Act, which
 * makes at most one press, and short waits when there is nothing to press. Input the bridge
 * accepts goes through AfterPress, so it has been ticked and drawn before the next look at the
 * screen.
 */
#include "ScriptedGame.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include "bridge/EntryListModel.h"
#include "bridge/SceneBridge.h"
#include "bridge/SceneItem.h"
#include "flow/GameManager.h"
#include "ui/UiFixture.h"

namespace {

// The game's own buttons, in the order the script looks for them.
const char* const kButtons[] = {"roleBottomButton", "deathBottomButton", "countdownBottomButton",
                                "chooseBottomButton"};

}  // namespace

bool ScriptedGame::Shown(const QString& name) const {
    // The cast gives null for a null pointer or an object of another type, and either reads as not
    // shown.
    const auto* item = qobject_cast<SceneItem*>(ui_.host().bridge.get(name));
    return item != nullptr && item->shown();
}

bool ScriptedGame::Offered(const QString& name) const {
    // Shown comes first: it proves the object exists before its property is read.
    return Shown(name) && ui_.host().bridge.get(name)->property("interactable").toBool();
}

EntryListModel* ScriptedGame::Choices() const {
    // As QML reads it: get() gives the list's own item, the property its entries.
    return ui_.host().bridge.chooseVoteDropdownContent();
}

QObject* ScriptedGame::Entry(int row) const {
    EntryListModel* list = Choices();
    // No check is made here, so callers must know the list is on show and holds `row`.
    return list->data(list->index(row), EntryListModel::EntryRole).value<QObject*>();
}

bool ScriptedGame::Choosing() const {
    const EntryListModel* list = Choices();
    return list != nullptr && list->shown() && list->count() > 0;
}

bool ScriptedGame::Over() const {
    mafia::App& app = ui_.host().app;
    return app.onMainScreen() &&
           app.main().gameManager.currentState == mafia::RoundScripts::WinScreenState;
}

// Counts typed texts and switches as well as taps: a full Deal adds 24, or 25 when the notice had
// to be closed.
void ScriptedGame::AfterPress() {
    ++presses_;
    ui_.Step(mafia::App::kTick);
    (void)ui_.window()->grabWindow();
}

bool ScriptedGame::Press(const QString& name) {
    if (!ui_.host().bridge.Click(name)) return false;
    AfterPress();
    return true;
}

bool ScriptedGame::Type(const QString& name, const QString& text) {
    if (!ui_.host().bridge.Type(name, text)) return false;
    AfterPress();
    return true;
}

bool ScriptedGame::SwitchOn(const QString& name) {
    if (!ui_.host().bridge.SetToggle(name, true)) return false;
    AfterPress();
    return true;
}

// Leaves out AfterPress, so a caller that times the choice draws its own frame and the press count
// stays as it was.
bool ScriptedGame::Choose(int row) {
    if (!Choosing() || row >= Choices()->count()) return false;
    QObject* entry = Entry(row);
    // As the list's row does when tapped: the core may refuse, and `on` then reads false.
    entry->setProperty("on", true);
    return entry->property("on").toBool();
}

bool ScriptedGame::Await(const QString& name) {
    // At most 100 steps of 0.1, ten seconds of game time.
    for (int i = 0; i < 100 && !Offered(name); ++i) ui_.Step(0.1);
    return Offered(name);
}

QString ScriptedGame::Title(int row) const {
    const QString name = Entry(row)->property("name").toString();
    return ui_.host().bridge.get(name + QStringLiteral(".Title"))->property("text").toString();
}

bool ScriptedGame::Deal(int minutes) {
    // The notice of what is new shows on a first run; it is closed before Play, as on a phone.
    if (Offered(QStringLiteral("GameUpdatesMenuClose")) &&
        !Press(QStringLiteral("GameUpdatesMenuClose"))) {
        return false;
    }
    // The notice may stay on show for a while after its press, so Play waits until it has gone.
    for (int i = 0; i < 100 && Shown(QStringLiteral("gameUpdatesMenu")); ++i) ui_.Step(0.1);
    if (!Await(QStringLiteral("playButtonPressed")) ||
        !Press(QStringLiteral("playButtonPressed")) ||
        !Await(QStringLiteral("ClassicPlayButton")) ||
        !Press(QStringLiteral("ClassicPlayButton")) ||
        !Await(QStringLiteral("StartGameClassicButton"))) {
        return false;
    }
    bool ok = Type(QStringLiteral("playerNumberInput"), QString::number(kPlayers)) &&
              Type(QStringLiteral("mafiaNumberInput"), QStringLiteral("3")) &&
              Type(QStringLiteral("timeNumberInput"), QString::number(minutes));
    for (const char* role : {"doctorToggle", "detectiveToggle"}) {
        ok = ok && SwitchOn(QString::fromLatin1(role));
    }
    ok = ok && Press(QStringLiteral("StartGameClassicButton"));
    for (int seat = 0; ok && seat < kPlayers; ++seat) {
        ok = Type(QStringLiteral("playerNamesList[%1].playerName").arg(seat),
                  QStringLiteral("Player %1").arg(seat + 1));
    }
    return ok && Press(QStringLiteral("PlayerNamesDecided"));
}

bool ScriptedGame::Act() {
    for (const char* button : kButtons) {
        const QString name = QString::fromLatin1(button);
        if (!Offered(name)) continue;
        if (name == QLatin1String("chooseBottomButton") && Choosing()) {
            // The first player listed, past "None"; the button then confirms.
            const int count = Choices()->count();
            // Stops at the last row even if that is "None": with "None", "Player 1", "Player 2"
            // listed, `first` ends at 1.
            int first = 0;
            while (first + 1 < count && Title(first) == QLatin1String("None")) ++first;
            // A choice takes two calls: this one switches the row on, and the next finds it on and
            // presses the button.
            if (!Entry(first)->property("on").toBool()) {
                // A refused choice counts as nothing pressed, so PlayUntil waits and tries again.
                if (!Choose(first)) return false;
                AfterPress();
                return true;
            }
        }
        return Press(name);
    }
    return false;
}

bool ScriptedGame::PlayUntil(const std::function<bool()>& reached) {
    // Every wait of the game is far shorter than a hundred seconds with nothing to press.
    int idle = 0;
    while (!reached()) {
        // Asked after `reached`, so waiting for the end of the game itself still succeeds.
        if (Over() || idle > 1000) return false;
        if (Act()) {
            idle = 0;
        } else {
            ui_.Step(0.1);
            ++idle;
        }
    }
    return true;
}
