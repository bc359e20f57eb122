#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace mafia {

class App;

// A table that plays one game of a mode by chance, from the main menu to its end: a set-up
// that is valid more often than not, some names and new faces, and then whatever the game
// panels offer, with time run a tick at a time in between and a pause now and then. Its own
// draws come from its seed, so the same seed over the same app gives the same game.
class RandomPlayer {
public:
    enum class Mode { Classic, Modern, Randomizer };

    RandomPlayer(App& app, Mode mode, uint32_t seed);

    // Called after every input the player gives and after every tick it runs.
    std::function<void()> afterEach;

    // One thing done: true until the game is over (a side has won) or cannot go on.
    bool Step();
    // Steps until the game is over or `steps` have been taken; true when it is over.
    bool Play(int steps);
    // A side has won.
    bool GameOver() const;
    // On the end screen, Play again: the next Steps play the rematch from its set-up.
    void PlayAgain();

    static const char* ModeName(Mode mode);

private:
    int Roll(int n);
    bool Chance(int percent) { return Roll(100) < percent; }
    void Ticks(int count);
    void Click(const std::string& name);
    void Type(const std::string& name, const std::string& text);
    void Toggle(const std::string& name, bool on);
    bool Shown(const std::string& name);
    void SetUp();
    void Names();
    void InTheGame();
    // The buttons of the game screen on show.
    std::vector<std::string> GameButtons();

    App& app_;
    Mode mode_;
    std::mt19937 hands_;
    enum class Phase { kMenu, kSetUp, kNames, kGame } phase_ = Phase::kMenu;
};

}  // namespace mafia
