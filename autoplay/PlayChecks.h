#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "autoplay/NightCalls.h"
#include "autoplay/Observation.h"
#include "autoplay/Step.h"
#include "platform/MemoryServices.h"

namespace mafia::autoplay {

// A rule of the game that a step broke: which, and what was seen.
struct Violation {
    std::string rule;
    std::string detail;
};

// How a game ended.
enum class Outcome {
    NobodyWins,
    LoversWin,
    CiviliansWin,
    MafiaWin,
    JesterWins,
    SerialKillerWins,
    Quit,
};
inline constexpr std::size_t kOutcomes = 7;
// The title the role panel shows for it, or "Quit".
const char* OutcomeName(Outcome outcome);

// Whose choice a list on show is.
enum class Chooser {
    Sheriff,
    Voter,
    Mafia,
    Disabler,
    Framer,
    SerialKiller,
    Doctor,
    Detective,
    Vigilante,
    Lookout,
    Lover,
};
struct ExpectedList {
    Chooser chooser;
    std::string whose;
    // Any one of these is right: a vote's voter may share his name with another player.
    std::vector<std::vector<int32_t>> choices;
};
// The players the choice list on show in `now` must offer, in order (-1 for "None"), and whose
// choice it is, written over `into` (whose room is kept: it is asked after every step a list is
// on show); false, and `into` left as it was, when nothing on show says whose list it is.
bool ExpectedChoices(const Observation& now, int32_t lastSave, int32_t lastBlock,
                     ExpectedList& into);

// Checks, after every step of a game played from the main menu, what the rules promise
// whatever the input: one game panel at a time, choice lists that offer only whom the rules
// allow and each of them once, deaths only at a death report, a roster that keeps its seats,
// roles, names and jobs, a round counter that never goes back, lovers who die together, a
// machine that stays within its loop, set-ups refused without a trace and accepted ones that
// deal what they ask, announced outcomes that hold and end the game, a won game that a death
// report ends, time that stands still while paused, the phone handed only to the living, the
// sheriff's one shot, an end within a bounded number of steps, and (from the lines Look is
// given) a secret night's calls. It learns what it
// remembers (the doctor's last save, the disabler's last block) from what it sees pressed, not
// from the rules' own records.
class PlayChecker {
public:
    explicit PlayChecker(long maxSteps = 20000) : maxSteps_(maxSteps) {}

    // A new game starts, from the main menu.
    void BeginGame();
    // The step just played, what was on show before it and what it left; the first rule it
    // broke, if any.
    std::optional<Violation> AfterStep(const Step& step, const Observation& before,
                                       const Observation& now);

    // The same for a caller that gives the input itself and lets the checker look: a game
    // begins with what `app` shows now, and each look after a step observes `app` and checks
    // it against the look before, with `heard`, the narration lines started during the step in
    // their order. A game that is over makes way for the next, from wherever it left the app.
    void BeginGame(App& app);
    std::optional<Violation> Look(App& app, const Step& step,
                                  std::span<const std::string> heard = {});
    // `audio`'s lines not heard at the last look are the step's.
    std::optional<Violation> Look(App& app, const Step& step, const RecordingAudio& audio);

    // The game has gone back to the main menu, after an outcome or a Quit.
    bool gameOver() const { return outcome_.has_value() && over_; }
    std::optional<Outcome> outcome() const { return outcome_; }
    // Whether the game under way has left the set-up (the names were confirmed).
    bool gameStarted() const { return started_; }
    // Set-ups refused so far in this game.
    int refusedSetUps() const { return refused_; }
    // The mode of the set-up that started the game.
    Mode mode() const { return mode_; }

private:
    std::optional<Violation> CheckTable(const Observation& now) const;
    std::optional<Violation> CheckSetUp(const Step& step, const Observation& before,
                                        const Observation& now);
    std::optional<Violation> CheckGame(const Step& step, const Observation& before,
                                       const Observation& now);
    std::optional<Violation> CheckRoster(const Step& step, const Observation& before,
                                         const Observation& now) const;
    std::optional<Violation> CheckDeaths(const Step& step, const Observation& before,
                                         const Observation& now) const;
    std::optional<Violation> CheckList(const Observation& now);
    std::optional<Violation> CheckOutcome(const Observation& now);
    std::optional<Violation> CheckEnd(const Observation& before, const Observation& now);
    std::optional<Violation> CheckHandOvers(const Observation& now) const;
    std::optional<Violation> CheckShot(const Observation& now) const;
    void Remember(const Step& step, const Observation& before);

    long maxSteps_;
    long steps_ = 0;
    bool started_ = false;
    bool over_ = false;
    bool quitPressed_ = false;
    // The machine has stood on the end screen's state.
    bool ended_ = false;
    Mode mode_ = Mode::Classic;
    std::optional<Outcome> outcome_;
    // Frames since the names were confirmed, before the first panel may be due.
    long framesIntoGame_ = 0;
    int refused_ = 0;
    int32_t lastSave_ = -1;
    int32_t lastBlock_ = -1;
    bool sheriffHasShot_ = false;
    std::string lastReportTitle_;
    // Room for the list the rules expect and the one on show, kept from step to step.
    ExpectedList expected_;
    std::vector<int32_t> shownIds_;
    // What Look saw last and sees now, in turn; the game's last narration line; how many of a
    // recording's lines were heard by the last look.
    std::array<Observation, 2> seen_;
    std::size_t last_ = 0;
    std::string lastClip_;
    std::size_t heardLines_ = 0;
    NightCalls calls_;
};

}  // namespace mafia::autoplay
