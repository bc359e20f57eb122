#pragma once

#include <QString>
#include <functional>

class EntryListModel;
class QObject;
class UiFixture;

// A classic game of fifteen played by a fixed script through the bridge, as the QML's taps
// reach it, over the real QML of a UiFixture: three Mafia, a Doctor and a Detective; the
// notice closed, Play, Classic, the set-up and the names typed; then every button the game
// offers pressed in turn, each choice given to the first player listed (so the first seat
// alive is condemned at each vote), and every discussion ended early. Each press is followed
// by a tick of game time and a frame drawn. The game follows from the fixture's seed.
class ScriptedGame {
public:
    static constexpr int kPlayers = 15;

    explicit ScriptedGame(UiFixture& ui) : ui_(ui) {}

    // From the main menu to the first role reveal, with `minutes` of discussion a day.
    bool Deal(int minutes);
    // Plays on until `reached` holds; false when the game ends first or the script loses its
    // way (a thousand steps with nothing to press).
    bool PlayUntil(const std::function<bool()>& reached);
    // A side has won.
    bool Over() const;
    bool Shown(const QString& name) const;
    // The choice list on show, with entries.
    bool Choosing() const;
    // The press of the player choice list that the benchmarks time: row `row` chosen.
    bool Choose(int row);
    int presses() const { return presses_; }

private:
    EntryListModel* Choices() const;
    QObject* Entry(int row) const;
    // The name of the player listed in that row, or "None".
    QString Title(int row) const;
    // One press, when the screen offers one.
    bool Act();
    bool Offered(const QString& name) const;
    bool Press(const QString& name);
    bool Await(const QString& name);
    bool Type(const QString& name, const QString& text);
    bool SwitchOn(const QString& name);
    void AfterPress();

    UiFixture& ui_;
    int presses_ = 0;
};
