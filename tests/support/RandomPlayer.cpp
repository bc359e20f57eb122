/*
 * Plays the app by itself through named widgets, from the main menu to the win screen, with
 * choices drawn from a seeded generator. Each step makes one move for the current phase, and the
 * phases run from menu to set-up to names to game; playing again returns to set-up. Inputs and
 * ticks go through small wrappers that call the afterEach hook, so an observer can look at the app
 * after every one of them. The seed repeats a game only while the app shows the same widgets, and
 * the standard library's distribution may differ between platforms.
 */
#include "support/RandomPlayer.h"

#include "flow/GameManager.h"
#include "model/RoleTable.h"
#include "platform/Widgets.h"
#include "screens/App.h"

namespace mafia {
namespace {

// A null name means the mode's screen has no such widget, and the set-up skips it. Null toggles
// mean that the mode is set by a frequency and not role by role.
struct SetUpNames {
    const char* button;
    const char* players;
    const char* mafia;
    const char* minutes;
    const char* townHall;
    const char* next;
    // Where a role toggle's name starts: "" for doctorToggle, "modern" for modernDoctorToggle.
    const char* toggles;
};

const SetUpNames& NamesOf(RandomPlayer::Mode mode) {
    static const SetUpNames kClassic{"ClassicPlayButton",
                                     "playerNumberInput",
                                     "mafiaNumberInput",
                                     "timeNumberInput",
                                     nullptr,
                                     "StartGameClassicButton",
                                     ""};
    static const SetUpNames kModern{"ModernPlayButton",
                                    "modernPlayerNumberInput",
                                    "modernMafiaNumberInput",
                                    "modernDayTimeInput",
                                    "modernTownHallInput",
                                    "StartGameModernButton",
                                    "modern"};
    static const SetUpNames kRandomizer{
        "RandomizerPlayButton",    "randomizerPlayerNumberInput", nullptr, "randomizerDayTimeInput",
        "randomizerTownHallInput", "StartGameRandomizerButton",   nullptr};
    switch (mode) {
        case RandomPlayer::Mode::Classic:
            return kClassic;
        case RandomPlayer::Mode::Modern:
            return kModern;
        case RandomPlayer::Mode::Randomizer:
            break;
    }
    return kRandomizer;
}

std::string ToggleName(const char* prefix, const std::string& stem, const char* suffix) {
    std::string name = stem;
    if (*prefix != '\0') {
        // With a prefix the stem must start with a lower-case ASCII letter, as this shifts it to
        // its capital: 'd' is 100, and 100 - 97 + 65 is 68, 'D'.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        name = prefix + name;
    }
    return name + suffix;
}

}  // namespace

RandomPlayer::RandomPlayer(App& app, Mode mode, uint32_t seed)
    : app_(app), mode_(mode), hands_(seed) {}

const char* RandomPlayer::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Classic:
            return "classic";
        case Mode::Modern:
            return "modern";
        case Mode::Randomizer:
            break;
    }
    return "randomizer";
}

// Gives 0 to n - 1, both included. n must be at least 1, since the distribution has no valid range
// below that.
int RandomPlayer::Roll(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(hands_);
}

// The hook runs after each single tick, so a state that lasts only a few ticks within a long wait
// is still seen.
void RandomPlayer::Ticks(int count) {
    for (int i = 0; i < count; ++i) {
        app_.Tick();
        if (afterEach) afterEach();
    }
}

// The app's answer is dropped: a refused click is a legitimate input too, and the hook runs after
// it all the same.
void RandomPlayer::Click(const std::string& name) {
    app_.Click(name);
    if (afterEach) afterEach();
}

void RandomPlayer::Type(const std::string& name, const std::string& text) {
    app_.Type(name, text);
    if (afterEach) afterEach();
}

void RandomPlayer::Toggle(const std::string& name, bool on) {
    app_.SetToggle(name, on);
    if (afterEach) afterEach();
}

bool RandomPlayer::Shown(const std::string& name) {
    SceneObject* object = app_.scene().Find(name);
    return object != nullptr && object->IsShown();
}

bool RandomPlayer::GameOver() const {
    App& app = const_cast<App&>(app_);
    return app.onMainScreen() &&
           app.main().gameManager.currentState == RoundScripts::WinScreenState;
}

// The next step starts at the set-up screen, without the two menu clicks of a first game.
void RandomPlayer::PlayAgain() {
    Click("playAgainButton");
    phase_ = Phase::kSetUp;
}

// False means that no win screen was reached: either the steps ran out or the app left the main
// screen.
bool RandomPlayer::Play(int steps) {
    for (int i = 0; i < steps; ++i) {
        if (!Step()) break;
    }
    return GameOver();
}

bool RandomPlayer::Step() {
    if (GameOver() || !app_.onMainScreen()) return false;
    switch (phase_) {
        case Phase::kMenu:
            Click("playButtonPressed");
            Click(NamesOf(mode_).button);
            phase_ = Phase::kSetUp;
            break;
        case Phase::kSetUp:
            SetUp();
            break;
        case Phase::kNames:
            Names();
            break;
        case Phase::kGame:
            InTheGame();
            break;
    }
    return !GameOver();
}

void RandomPlayer::SetUp() {
    const SetUpNames& names = NamesOf(mode_);
    // A refusal's message is closed before anything else is tried.
    if (Shown("popUpClose") && !Shown("playerNamesMenu")) {
        // Closing the message takes up the whole step, and the phase stays at set-up, so the next
        // step draws fresh numbers.
        Click("popUpClose");
        Ticks(36);
        return;
    }
    // Gives 4 to 9 players, and below 1 or 2 mafia where the mode asks for them. The app may
    // refuse a combination.
    const int players = 4 + Roll(6);
    Type(names.players, std::to_string(players));
    if (names.mafia != nullptr) Type(names.mafia, std::to_string(1 + Roll(2)));
    Type(names.minutes, "1");
    if (names.townHall != nullptr) Type(names.townHall, "1");
    if (names.toggles != nullptr) {
        for (const RoleInfo& info : Roles()) {
            if (info.toggleStem == nullptr) continue;
            const std::string stem = info.toggleStem;
            const std::string role = ToggleName(names.toggles, stem, "Toggle");
            // Every role toggle is set on or off outright, so nothing chosen in an earlier try is
            // left over.
            Toggle(role, Chance(25));
            const std::string pub = ToggleName(names.toggles, stem, "PublicToggle");
            // Asked after the role's own toggle is set, so that any effect of it on what is shown
            // is already in place.
            if (mode_ == Mode::Modern && Shown(pub) && Chance(40)) Toggle(pub, Chance(50));
        }
    } else {
        const char* const kFrequencies[] = {"randomizerLowToggle", "randomizerMediumToggle",
                                            "randomizerHighToggle"};
        Toggle(kFrequencies[Roll(3)], true);
    }
    Click(names.next);
    // The names screen is the proof that the set-up was accepted; without it the phase stays and
    // the next step tries again.
    if (Shown("PlayerNamesDecided")) phase_ = Phase::kNames;
}

void RandomPlayer::Names() {
    // The number of entries is not known here, so the loop runs until the first index that is not
    // shown. Names come from a thousand, so two players may get the same one.
    for (int i = 0; Shown("playerNamesList[" + std::to_string(i) + "].playerName"); ++i) {
        const std::string entry = "playerNamesList[" + std::to_string(i) + "]";
        if (Chance(60)) Type(entry + ".playerName", "P" + std::to_string(Roll(1000)));
        if (Chance(20)) Click(entry + ".newFace");
    }
    Click("PlayerNamesDecided");
    phase_ = Phase::kGame;
}

// The order of the names is part of a seeded game, because the caller picks by index among those
// shown.
std::vector<std::string> RandomPlayer::GameButtons() {
    static const char* const kButtons[] = {
        "roleBottomButton",  "countdownTopButton", "countdownBottomButton", "chooseBottomButton",
        "deathBottomButton", "trialTopButton",     "trialBottomButton"};
    std::vector<std::string> shown;
    for (const char* name : kButtons) {
        if (Shown(name)) shown.emplace_back(name);
    }
    return shown;
}

void RandomPlayer::InTheGame() {
    // While paused, the only move is to wait up to 29 ticks and resume.
    if (Shown("UnPause")) {
        Ticks(Roll(30));
        Click("UnPause");
        return;
    }
    const int what = Roll(100);
    if (what < 3) {
        // The app's own pause as often as the button: both must replay.
        if (Chance(50)) {
            app_.Pause();
            if (afterEach) afterEach();
        } else {
            Click("PauseButton");
        }
        return;
    }
    if (what < 35) {
        // Rolls of 3 to 9 wait 1 to 600 ticks and rolls of 10 to 34 wait 1 to 60, so about 7 steps
        // in 100 can be long waits.
        Ticks(1 + Roll(what < 10 ? 600 : 60));
        return;
    }
    if (Shown("chooseVoteDropdownContent") && Chance(60)) {
        const auto* list =
            dynamic_cast<const ListContainer*>(app_.scene().Find("chooseVoteDropdownContent"));
        // Draws one value more than the list has children: with 5 of them, 0 to 5.
        app_.Pick(Roll(static_cast<int>(list->children.size()) + 1));
        if (afterEach) afterEach();
        return;
    }
    const std::vector<std::string> buttons = GameButtons();
    // Without a button only time can move the game on. The return also keeps Roll below from being
    // called with 0.
    if (buttons.empty()) {
        Ticks(1 + Roll(60));
        return;
    }
    Click(buttons[static_cast<std::size_t>(Roll(static_cast<int>(buttons.size())))]);
}

}  // namespace mafia
