/*
 * Follows a played game step by step and reports the first rule it breaks. Each Look reads the app
 * into one of two observation slots, so the reading after one step serves as the one before the
 * next, and AfterStep runs the checks on the pair. CheckTable holds at any time on the main
 * screen; after it, either the set-up or the running game is judged, depending on started_. The
 * game's checks share memory of the last save, the last block, the sheriff's shot, the last
 * report's title and the outcome, so their order matters. Once a game is over, the next Look
 * begins a new one.
 */
#include "autoplay/PlayChecks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "autoplay/CheckHelpers.h"
#include "screens/SceneDump.h"

namespace mafia::autoplay {

// Names a player for a message, whatever the id: -1 is the list's "None" entry, and an id outside
// the roster is reported as such without touching the players.
std::string Who(const Observation& o, int32_t id) {
    if (id == -1) return "\"None\"";
    if (id < 0 || static_cast<std::size_t>(id) >= o.players.size()) {
        return "player " + std::to_string(id) + " (not at the table)";
    }
    return "player " + std::to_string(id) + " \"" + EscapedForDump(o.players[id].name) + "\"";
}

// Seats 0, 2 and 5 read as "[0 2 5]", and an empty list as "[]".
std::string Ids(const std::vector<int32_t>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        text += (i == 0 ? "" : " ") + std::to_string(ids[i]);
    }
    return text + "]";
}

// Forgets what belongs to one game. The observation slots and the count of heard lines stay,
// because the last look is still the one before the next step, and a recording runs on from game
// to game.
void PlayChecker::BeginGame() {
    steps_ = 0;
    started_ = false;
    over_ = false;
    quitPressed_ = false;
    outcome_.reset();
    framesIntoGame_ = 0;
    refused_ = 0;
    // -1 stands for nobody saved or blocked yet, as no seat has that number.
    lastSave_ = -1;
    lastBlock_ = -1;
    sheriffHasShot_ = false;
    lastReportTitle_.clear();
    ended_ = false;
    // The lists of the game to come are read by the lines it narrates.
    lastClip_.clear();
    // Drops the lines of a night left half heard, so they do not count towards the next game's
    // first night.
    calls_ = {};
}

// Takes a reading before any step, so that the first Look has something to compare with.
void PlayChecker::BeginGame(App& app) {
    BeginGame();
    Observation& first = seen_[last_];
    Observe(app, first);
    // Observe leaves the clip fields alone, so a line from an earlier game has to be cleared here.
    first.lastClip.clear();
    first.clipsThisStep = 0;
    // A game may be watched from its middle on, as a fuzzer that starts it by hand would.
    started_ = first.gameMenu;
}

std::optional<Violation> PlayChecker::Look(App& app, const Step& step,
                                           std::span<const std::string> heard) {
    if (gameOver()) BeginGame();
    // The look after this step is the one before the next.
    const Observation& before = seen_[last_];
    // The slots change places on each look: with last_ at 0 the reading goes into slot 1 and last_
    // becomes 1. The references are taken before the change, so they stay right after it.
    Observation& now = seen_[1 - last_];
    Observe(app, now);
    // On a silent step the last line is carried over, as the list check may need to know which
    // line a list on show belongs to.
    if (!heard.empty()) lastClip_ = heard.back();
    now.lastClip = lastClip_;
    now.clipsThisStep = static_cast<int>(heard.size());
    last_ = 1 - last_;
    std::optional<Violation> broken = AfterStep(step, before, now);
    // The night's calls are heard only if the step broke nothing else; its lines do not reach them
    // otherwise.
    if (!broken) broken = calls_.Hear(heard, now);
    return broken;
}

// Finds the step's own lines by how many had been heard at the last look. With 10 heard and 13
// recorded now, it passes on the last 3; with only 2 recorded, it passes on both.
std::optional<Violation> PlayChecker::Look(App& app, const Step& step,
                                           const RecordingAudio& audio) {
    // A recording that was emptied since holds only the step's lines.
    const std::size_t from = audio.played.size() < heardLines_ ? 0 : heardLines_;
    heardLines_ = audio.played.size();
    return Look(app, step, std::span(audio.played).subspan(from));
}

// Runs the checks from the general to the particular and stops at the first break, so that later
// ones can rely on what earlier ones made sure of.
std::optional<Violation> PlayChecker::AfterStep(const Step& step, const Observation& before,
                                                const Observation& now) {
    ++steps_;
    std::optional<Violation> broken;
    // Refusal and expectation must agree: both empty and false, or both present. Either mismatch
    // is reported ahead of the state of the game.
    if (!step.refusal.empty() && !step.expectRefusal) {
        broken = Broke("a control on show takes input", step.Describe() + ": " + step.refusal);
    } else if (step.refusal.empty() && step.expectRefusal) {
        broken = Broke("a control that cannot be used now refuses input", step.Describe());
    }
    if (!broken) broken = CheckTable(now);
    if (!broken) broken = started_ ? CheckGame(step, before, now) : CheckSetUp(step, before, now);
    // Comes after the game's checks, which may set over_ in this very step, so a game that ends on
    // the last step allowed still passes.
    if (!broken && !over_ && steps_ >= maxSteps_) {
        broken = Broke("a game ends with an outcome or a Quit within a bounded number of steps",
                       "no end after " + std::to_string(steps_) + " steps");
    }
    return broken;
}

// Off the main screen the observation holds old values, so nothing is judged there.
std::optional<Violation> PlayChecker::CheckTable(const Observation& now) const {
    if (!now.onMainScreen) return std::nullopt;
    const GameRecord& r = now.record;
    const auto loop = static_cast<int32_t>(r.gameLoop.size());
    // -2 and -1 are the machine's own places before the loop's first state.
    if (r.currentStateID < -2 || r.currentStateID >= std::max<int32_t>(1, loop)) {
        return Broke(
            "the machine stands within its game loop",
            "at " + std::to_string(r.currentStateID) + " of a loop of " + std::to_string(loop));
    }
    // Gathers the names of the frequencies switched on, joined by " and "; finding that joint
    // means at least two are on. None on is accepted, as the rule is only against two at a time.
    if (now.setUpShown && ModeOf(now.setUp.mode).switches == RoleSwitchKind::Frequency) {
        const ModeInfo& mode = ModeOf(now.setUp.mode);
        std::string on;
        for (const auto& [toggle, isOn] : now.setUp.toggles) {
            const std::string& name = toggle;
            const bool frequency =
                std::any_of(mode.frequencies.begin(), mode.frequencies.end(),
                            [&name](const FrequencyInfo& f) { return name == f.name; });
            // Other toggles of the menu are left out by name, since they may be on together with a
            // frequency.
            if (frequency && isOn) on += (on.empty() ? "" : " and ") + toggle;
        }
        if (on.find(" and ") != std::string::npos) {
            return Broke(
                "the " + std::string(mode.word) + "'s frequencies are switched on one at a time",
                on + " on");
        }
    }
    const auto seats = static_cast<int32_t>(now.players.size());
    // An empty roster means no game has been dealt yet and passes. Otherwise its size must equal
    // playerNumber, with 4 and 15 both allowed.
    if (seats != 0 && (seats != r.playerNumber || seats < 4 || seats > 15)) {
        return Broke("a roster seats the table its set-up asked for, of 4 to 15",
                     "a roster of " + std::to_string(seats) + " for a game of " +
                         std::to_string(r.playerNumber));
    }
    for (std::size_t i = 0; i < now.deadPlayers.size(); ++i) {
        const int32_t id = now.deadPlayers[i];
        const char* rule = "a death report names each of its dead once, each at the table";
        if (id < 0 || id >= seats) return Broke(rule, "it names " + Who(now, id));
        // Looks back over the names already passed, so the second mention is the one reported.
        for (std::size_t j = 0; j < i; ++j) {
            if (now.deadPlayers[j] == id) return Broke(rule, "it names " + Who(now, id) + " twice");
        }
    }
    return std::nullopt;
}

// Checks a running game, or settles how it ended once the game screen is gone. CheckRoster comes
// before anything that indexes the two rosters side by side, and Remember comes last.
std::optional<Violation> PlayChecker::CheckGame(const Step& step, const Observation& before,
                                                const Observation& now) {
    // Noted before the screen is looked at, because the same click can take the game screen away.
    if (step.kind == Step::Kind::Click && step.name == "pauseMenuQuit") quitPressed_ = true;
    if (!now.gameMenu) {
        // An outcome already announced is kept: pressing Quit on the end screen does not turn a
        // win into a Quit.
        if (!outcome_ && quitPressed_) outcome_ = Outcome::Quit;
        if (!outcome_) {
            return Broke(
                "every game ends with one of the six outcomes or by Quit",
                "the game screen went away after " + step.Describe() + " with no outcome shown");
        }
        over_ = true;
        return std::nullopt;
    }
    // Counts only steps that leave the game on show, and gives the first panel its time to appear.
    framesIntoGame_ += step.frames;
    if (auto broken = CheckRoster(step, before, now)) return broken;

    std::size_t shown = 0;
    std::string which;
    for (std::size_t i = 0; i < kGamePanels; ++i) {
        if (!now.panels[i]) continue;
        ++shown;
        which += std::string(which.empty() ? "" : ", ") + GamePanelName(i);
    }
    // The story counts as one more panel, so the rule of exactly one on show holds for the end
    // screen as well.
    if (now.storyShown) {
        if (!outcome_) return Broke("the story is told only once the game is over", which);
        ++shown;
        which += std::string(which.empty() ? "" : ", ") + "storyObject";
    }
    if (now.paused && shown != 0) {
        return Broke("the pause screen covers the game", which + " shown under it");
    }
    // The first state is made on the frame after the names, and sets up its panel on the next.
    const bool panelDue = framesIntoGame_ >= 2;
    // In the first two frames no panel is accepted, but two at once never are while unpaused.
    if (!now.paused && (shown > 1 || (panelDue && shown != 1))) {
        return Broke(
            "during a game and unpaused, exactly one of the five game panels (or, at the "
            "end, the story) is shown",
            std::to_string(shown) + " shown" + (which.empty() ? "" : ": " + which));
    }

    if (now.listShown) {
        if (auto broken = CheckList(now)) return broken;
    }
    // Relies on CheckRoster having found both rosters of equal size, since it reads the earlier
    // one by the seats of the later.
    if (auto broken = CheckDeaths(step, before, now)) return broken;

    if (now.roundNumber < before.roundNumber) {
        return Broke(
            "roundNumber never goes down",
            std::to_string(before.roundNumber) + " became " + std::to_string(now.roundNumber));
    }

    // The machine still moves on from a state that was done before the pause, and the new
    // state sets up its screen; within one state, nothing that runs on time may move.
    const bool sameState = now.record.currentStateID == before.record.currentStateID &&
                           now.record.currentState == before.record.currentState &&
                           before.record.stateStarted;
    // Only a wait that is paused at both ends is judged: a step that opens or closes the pause
    // screen may include running time.
    if (before.paused && now.paused && step.kind == Step::Kind::Wait && sameState &&
        (now.countdownTimer != before.countdownTimer || now.record.cTime != before.record.cTime ||
         now.clipsThisStep != 0)) {
        return Broke("while the game is paused, time stands still",
                     step.Describe() + ": timer \"" + before.countdownTimer + "\" to \"" +
                         now.countdownTimer + "\", " + std::to_string(now.clipsThisStep) +
                         " lines narrated, last " + now.lastClip);
    }

    if (auto broken = CheckHandOvers(now)) return broken;
    if (auto broken = CheckShot(now)) return broken;

    // Kept after the panel has gone, because the end screen comes later and the jester's win
    // depends on which report came last. It must be set before CheckOutcome reads it.
    if (now.panelsUp[static_cast<std::size_t>(GamePanel::Death)]) lastReportTitle_ = now.deathTitle;
    if (auto broken = CheckOutcome(now)) return broken;
    if (auto broken = CheckEnd(before, now)) return broken;
    // The checks above still use the save, block and shot known before this step; a choice
    // confirmed in it counts from the next step on.
    Remember(step, before);
    return std::nullopt;
}

// Role, name and job are compared seat by seat. The alive flag may change during a game and is
// left to CheckDeaths.
std::optional<Violation> PlayChecker::CheckRoster(const Step& step, const Observation& before,
                                                  const Observation& now) const {
    const char* rule = "the roster stays as dealt for the whole game";
    if (now.players.empty()) return Broke(rule, "a game runs without a roster");
    // Must come before the loop, which reads both rosters with one index.
    if (now.players.size() != before.players.size()) {
        return Broke(rule, std::to_string(before.players.size()) + " players became " +
                               std::to_string(now.players.size()));
    }
    for (std::size_t i = 0; i < now.players.size(); ++i) {
        const SeenPlayer& was = before.players[i];
        const SeenPlayer& is = now.players[i];
        // Names only the first difference, in the order role, name, job.
        const char* changed = is.role != was.role   ? "role"
                              : is.name != was.name ? "name"
                              : is.job != was.job   ? "job"
                                                    : nullptr;
        if (changed == nullptr) continue;
        return Broke(rule, "player " + std::to_string(i) + " \"" + EscapedForDump(was.name) +
                               "\" changed " + changed + " after " + step.Describe());
    }
    return std::nullopt;
}

// Compares alive flags seat by seat. A flag that goes up is always wrong; one that goes down needs
// the death panel up with that player's name in its text.
std::optional<Violation> PlayChecker::CheckDeaths(const Step& step, const Observation& before,
                                                  const Observation& now) const {
    std::size_t cleared = 0;
    for (std::size_t i = 0; i < now.players.size(); ++i) {
        const bool was = before.players[i].alive;
        const bool is = now.players[i].alive;
        const auto id = static_cast<int32_t>(i);
        if (!was && is) return Broke("the dead stay dead", Who(now, id) + " came back");
        if (!was || is) continue;
        ++cleared;
        const char* rule = "only a death report clears an alive flag, one player a screen";
        // Up is enough, shown is not required, so a report under the pause screen still accounts
        // for its death.
        const bool report = now.panelsUp[static_cast<std::size_t>(GamePanel::Death)];
        // The count covers one step, so if seats 1 and 4 both fall in it, seat 4 is reported even
        // if the text names them both.
        if (!report || cleared > 1 ||
            now.deathText.find(now.players[i].name) == std::string::npos) {
            return Broke(rule, Who(now, id) + " died after " + step.Describe() + " with \"" +
                                   EscapedForDump(now.deathText) + "\" on the death panel" +
                                   (report ? "" : " (not up)"));
        }
    }
    return std::nullopt;
}

// Goes from rules for any list to those of the one choosing, so the message names the plainest
// fault. The later steps index the roster by these ids and depend on the range test in the first
// loop.
std::optional<Violation> PlayChecker::CheckList(const Observation& now) {
    std::vector<int32_t>& ids = shownIds_;
    ids.clear();
    for (const SeenEntry& e : now.list) ids.push_back(e.playerID);
    // What any list must keep comes first: it is wrong whoever the list is for.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int32_t id = ids[i];
        // Searches only the entries before this one: in 2 4 2 the third finds the first and is
        // reported.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), id) !=
            ids.begin() + static_cast<std::ptrdiff_t>(i)) {
            return Broke("a choice list offers each player once",
                         Who(now, id) + " twice in " + Ids(ids));
        }
        // "None" has no seat to check, but the test above still allows it only once.
        if (id == -1) continue;
        if (id < 0 || static_cast<std::size_t>(id) >= now.players.size()) {
            return Broke("a choice list offers only players at the table",
                         "it offers " + Who(now, id) + " (list " + Ids(ids) + ")");
        }
        if (!now.players[id].alive) {
            return Broke("a choice list never offers a dead player",
                         "it offers " + Who(now, id) + " (list " + Ids(ids) + ")");
        }
    }
    // Works out whose choice this is from the observation, the last save and the last block, and
    // fills expected_ with the lists allowed. False means that no choice is due.
    if (!ExpectedChoices(now, lastSave_, lastBlock_, expected_)) {
        return Broke(
            "a choice list is shown only for a choice the rules ask for",
            "title \"" + EscapedForDump(now.chooseTitle) + "\", last line " + now.lastClip);
    }
    const ExpectedList* expected = &expected_;
    const bool mafiaChoose = expected->chooser == Chooser::Mafia ||
                             expected->chooser == Chooser::Disabler ||
                             expected->chooser == Chooser::Framer;
    // The single list comparison below would catch this too, but here the message can name the
    // rule. "None" is passed over, as it has no role to read.
    if (mafiaChoose) {
        for (int32_t id : ids) {
            if (id >= 0 && IsMafia(now.players[id].role)) {
                return Broke("the Mafia are never offered a Mafia member",
                             EscapedForDump(expected->whose) + " offers " + Who(now, id));
            }
        }
    }
    // More than one list may be acceptable; matching any one is enough, but it must match in full,
    // order included.
    for (const std::vector<int32_t>& allowed : expected->choices) {
        if (ids == allowed) return std::nullopt;
    }
    if (expected->choices.empty()) {
        return Broke("a vote's list belongs to a living voter",
                     EscapedForDump(expected->whose) + ": nobody alive has that name");
    }
    // A single player can be blamed only when there is one allowed list. With 0 3 allowed, a list
    // of 0 2 3 blames player 2, while 3 0 holds nobody extra and falls to the last message, for a
    // wrong order or somebody left out.
    const std::vector<int32_t>& first = expected->choices.front();
    for (int32_t id : ids) {
        if (std::find(first.begin(), first.end(), id) == first.end() &&
            expected->choices.size() == 1) {
            return Broke("a choice list never offers whom the rules leave out",
                         EscapedForDump(expected->whose) + " offers " + Who(now, id) + " (list " +
                             Ids(ids) + ", rules " + Ids(first) + ")");
        }
    }
    return Broke("a choice list offers, in seat order, everyone the rules allow",
                 EscapedForDump(expected->whose) + ": list " + Ids(ids) + ", rules " + Ids(first));
}

// Reads the name out of each hand-over text whose panel is up and looks for a living player of
// exactly that name. Texts in another form are passed over.
std::optional<Violation> PlayChecker::CheckHandOvers(const Observation& now) const {
    constexpr std::string_view kLead = "Pass the phone to ";
    const std::pair<std::size_t, const std::string*> texts[] = {
        {static_cast<std::size_t>(GamePanel::Role), &now.roleText},
        {static_cast<std::size_t>(GamePanel::Choose), &now.chooseText},
        {static_cast<std::size_t>(GamePanel::Trial), &now.trialText}};
    for (const auto& [panel, text] : texts) {
        // The lead ends in a space, so a text that passes both tests has a full stop beyond it,
        // and the length worked out below cannot go under zero.
        if (!now.panelsUp[panel] || !text->starts_with(kLead) || !text->ends_with('.')) continue;
        // "Pass the phone to P1." has 21 characters; less 18 for the lead and 1 for the stop, that
        // leaves the 2 of the name.
        const std::string_view name =
            std::string_view(*text).substr(kLead.size(), text->size() - kLead.size() - 1);
        const bool living =
            std::any_of(now.players.begin(), now.players.end(),
                        [&](const SeenPlayer& p) { return p.alive && p.name == name; });
        if (!living) {
            return Broke(
                "the phone is handed only to a living player",
                GamePanelName(panel) + std::string(" reads \"") + EscapedForDump(*text) + "\"");
        }
    }
    return std::nullopt;
}

// Needs the countdown panel shown, not merely up, so nothing is judged under the pause screen.
std::optional<Violation> PlayChecker::CheckShot(const Observation& now) const {
    if (!now.panels[static_cast<std::size_t>(GamePanel::Countdown)]) return std::nullopt;
    // A day period runs while its timer shows; the trial's defence is no day period.
    const bool dayPeriod = !now.countdownTimer.empty() &&
                           (now.countdownTitle == "Day" || now.countdownTitle == "Town Hall");
    const bool sheriff =
        std::any_of(now.players.begin(), now.players.end(),
                    [](const SeenPlayer& p) { return p.alive && p.role == Role::Sheriff; });
    // One comparison covers both faults: a shot offered when it is not due, and one missing when
    // it is.
    if (now.shootOffered == (dayPeriod && sheriff && !sheriffHasShot_)) return std::nullopt;
    return Broke(
        "a running day period offers the shot while, and only while, a living sheriff "
        "has not shot",
        std::string(now.shootOffered ? "offered" : "not offered") + " during \"" +
            EscapedForDump(now.countdownTitle) + "\" " + now.countdownTimer + ", sheriff " +
            (sheriff ? "alive" : "not alive") + (sheriffHasShot_ ? ", shot fired" : ""));
}

// Keeps the choice that a click on the choose button confirms. It reads the look before the click,
// as the list may be gone or belong to somebody else afterwards.
void PlayChecker::Remember(const Step& step, const Observation& before) {
    if (step.kind != Step::Kind::Click || step.name != "chooseBottomButton" || !before.listShown) {
        return;
    }
    // Worked out again for the earlier look, because CheckList may have filled expected_ with the
    // list now on show. The save and the block are still those that list was made with.
    if (!ExpectedChoices(before, lastSave_, lastBlock_, expected_)) return;
    const ExpectedList* whose = &expected_;
    // The choice is the entry switched on; an untouched list reads back as player 0.
    int32_t chosen = 0;
    for (const SeenEntry& e : before.list) {
        if (e.on) chosen = e.playerID;
    }
    // "None" changes nothing: the earlier save or block stays remembered, and the sheriff's shot
    // is still to come.
    if (chosen == -1) return;
    // Stays set until BeginGame, and from then on CheckShot expects no offer. The save and the
    // block are instead replaced by each new choice.
    if (whose->chooser == Chooser::Sheriff) sheriffHasShot_ = true;
    if (whose->chooser == Chooser::Doctor) lastSave_ = chosen;
    if (whose->chooser == Chooser::Disabler) lastBlock_ = chosen;
}

}  // namespace mafia::autoplay
