#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/Dice.h"
#include "autoplay/Observation.h"
#include "autoplay/Step.h"

namespace mafia {
class App;
class SceneObject;
}  // namespace mafia

namespace mafia::autoplay {

// How a random table plays, beside the chances of its moves.
struct PlayerStyle {
    // Time passes in the game's own ticks, which its journal counts and a replay repeats;
    // else in frames of any length, as a phone that stalls gives them.
    bool inTicks = false;
    // Straight for its game and through it: Play and its mode's button as the app opens
    // (under whatever pops in over them, so that the game's journal begins on the screen
    // the app made), no other menu or mode, no Back out of the set-up, no Quit and no Play
    // again; and so a game that ends, ends by its outcome.
    bool straight = false;
};

// Plays the app as a careless table would: it looks at what is shown, and gives one input a
// step to a control on show, by name, through the same calls as the driver's commands. It heads
// for a game of one mode (valid set-ups mostly, refused ones often), names the players, and
// then presses, picks (now and then past the list's end, which the app must refuse), pauses
// (by the button, or the app's own pause as when the phone takes it away), shoots and waits at
// random until the game is over; along the way it wanders into the other menus and presses
// whatever else is on show now and then.
class RandomPlayer {
public:
    explicit RandomPlayer(PlayerStyle style = {}) : style_(style) {}

    // Called after each input the player gives and each frame or tick it runs.
    std::function<void()> afterEach;

    // A new game from the main menu. With `stayInMode` it never opens another mode's set-up.
    void BeginGame(uint64_t seed, Mode mode, bool stayInMode);
    // Chooses one input from what `app` shows, gives it and says in `step` what it was.
    void Play(App& app, Step& step);

private:
    // An input that may be given now, and how likely; made into a Step only once chosen.
    struct Candidate {
        enum class Act { Click, Toggle, TypeJunk, TypeName, Slide, Pick, AppPause, Wait, Planned };
        double weight;
        Act act;
        const SceneObject* object = nullptr;
    };
    enum class Where { Menus, SetUp, Names, Game, Paused };

    void Scan(SceneObject& object);
    Where Locate(App& app) const;
    void AddMenus(std::vector<Candidate>& out);
    void AddSetUp(App& app, std::vector<Candidate>& out);
    void AddNames(std::vector<Candidate>& out);
    void AddGame(bool paused, std::vector<Candidate>& out);
    // Whatever else is on show, rarely: the player presses what he sees, not only the road.
    void AddStray(double weight, std::vector<Candidate>& out);
    // A wait; a longer one when the game only waits for time to pass.
    void Wait(Step& step);
    void Make(const Candidate& chosen, Step& step);
    // Whether the press of `button` would take a straight table off its road.
    bool OffTheRoad(const SceneObject& button) const;
    void MakePlan(App& app);

    PlayerStyle style_;
    Dice dice_;
    Mode target_ = Mode::Classic;
    bool stayInMode_ = true;
    // This game's temper, drawn as it begins: how often the table pauses, quits, ends a period
    // early and shoots, and how often a pick goes to the player it has its eye on, when he is on
    // the list, so that votes agree now and then.
    struct Temper {
        double pause, quit, endEarly, shoot, herd;
    } temper_{0.3, 0.1, 1.0, 0.4, 0.0};
    // The player the table has its eye on.
    std::string suspect_;

    // What is on show, by kind, found afresh each step.
    std::vector<SceneObject*> buttons_;
    std::vector<SceneObject*> toggles_;
    std::vector<SceneObject*> inputs_;
    std::vector<SceneObject*> sliders_;
    // The names on the entries of the choice list on show, in order.
    std::vector<const std::string*> listNames_;
    bool waitingOnly_ = false;
    std::vector<Candidate> candidates_;
    std::vector<double> weights_;

    // The inputs still to give for the set-up planned; a new plan after each refusal.
    std::vector<Step> plan_;
    bool needPlan_ = true;
    int setUpTries_ = 0;
    std::vector<std::string> namesTyped_;
};

}  // namespace mafia::autoplay
