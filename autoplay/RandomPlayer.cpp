/*
 * Turns what the app shows into one weighted random input per call. Play sorts the active controls
 * by kind, works out which stage the app is in, lets that stage's Add function list candidate
 * inputs with weights, draws one, has Make write it into the caller's step, and gives it to the
 * app. The lists of controls and names are rebuilt on each call, while the temper, the suspect,
 * the plan and the names typed last for the game. BeginGame has to come before a game's first
 * Play, since it seeds the dice and clears what the last game left.
 */
#include "autoplay/RandomPlayer.h"

#include <algorithm>
#include <cmath>

#include "autoplay/RandomTexts.h"
#include "autoplay/SetUpNames.h"
#include "presentation/UIManager.h"
#include "screens/App.h"
#include "setup/ButtonManager.h"

namespace mafia::autoplay {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The length test must come first: the sizes are unsigned, so for "OK" and "Back" the
    // subtraction would wrap to a huge offset and compare would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One of the mode chooser's buttons.
bool OpensASetUp(const std::string& name) {
    return std::any_of(Modes().begin(), Modes().end(),
                       [&](const ModeInfo& mode) { return name == mode.playButton; });
}

// A set-up's Next.
bool IsNext(const std::string& name) {
    return std::any_of(Modes().begin(), Modes().end(),
                       [&](const ModeInfo& mode) { return name == mode.next; });
}

}  // namespace

// Seeds the dice and then draws the temper from them, so the order of the draws is part of what a
// seed means: moving or adding one changes the rest of the game played from that seed. A pause
// draw of 50, for instance, gives 0.02 + 0.13 * 0.5 = 0.085. Most of the temper values are used as
// weights by AddGame, but herd is a chance that Make rolls, and stays below 1.
void RandomPlayer::BeginGame(uint64_t seed, Mode mode, bool stayInMode) {
    dice_.Seed(seed);
    target_ = mode;
    stayInMode_ = stayInMode;
    temper_.pause = 0.02 + 0.13 * static_cast<double>(dice_.Below(100)) / 100.0;
    temper_.quit = dice_.Chance(0.3) ? 0.15 : 0.01;
    temper_.endEarly = dice_.Chance(0.1) ? 0.3 : 1.5;
    temper_.shoot = dice_.Chance(0.3) ? 0.0 : 0.5;
    temper_.herd = static_cast<double>(dice_.Below(90)) / 100.0;
    suspect_.clear();
    plan_.clear();
    needPlan_ = true;
    setUpTries_ = 0;
    namesTyped_.clear();
}

void RandomPlayer::Scan(SceneObject& object) {
    // An inactive object hides its whole subtree, so nothing under a closed menu becomes a
    // candidate.
    if (!object.active) return;
    switch (object.kind) {
        case ObjectKind::Button:
            buttons_.push_back(&object);
            break;
        case ObjectKind::Toggle:
            // The choice list's entries are chosen with a pick, as the driver's `pick` does.
            if (object.tag == "PlayerNameButton") {
                // An entry without a label as its first child still takes a place, because a
                // position in listNames_ is the index a Pick step gives. The list holds pointers
                // into the scene's own texts, good for this step alone.
                const auto* title =
                    object.children.empty() ? nullptr : object.children.front().get();
                static const std::string kNoName;
                listNames_.push_back(title != nullptr && title->kind == ObjectKind::Label
                                         ? &static_cast<const Label*>(title)->text
                                         : &kNoName);
                // Returning here keeps the entry out of toggles_, so a stray Toggle can't switch a
                // choice behind Pick's back.
                return;
            }
            toggles_.push_back(&object);
            break;
        case ObjectKind::Input:
            inputs_.push_back(&object);
            break;
        case ObjectKind::Slider:
            sliders_.push_back(&object);
            break;
        default:
            break;
    }
    for (const auto& child : object.children) Scan(*child);
}

// The order of the tests decides the stage: the game's menu wins over the names menu, and that
// over a set-up. Whatever is none of these counts as Menus.
RandomPlayer::Where RandomPlayer::Locate(App& app) const {
    MainScreen& screen = app.main();
    const ButtonManager& b = screen.buttonManager;
    if (b.GameMenu->IsShown()) {
        return screen.uiManager.panels().pauseScreenObject->IsShown() ? Where::Paused : Where::Game;
    }
    if (b.playerNamesMenu->IsShown()) return Where::Names;
    if (ShownSetUp(app)) return Where::SetUp;
    return Where::Menus;
}

void RandomPlayer::Play(App& app, Step& step) {
    buttons_.clear();
    toggles_.clear();
    inputs_.clear();
    sliders_.clear();
    listNames_.clear();
    candidates_.clear();
    const Where where = Locate(app);
    // A panel that pops in over the screen takes every press meant for what lies under it, on
    // the phone as here: the pop-up over the settings over the notice, as the screen stacks them.
    MainScreen& screen = app.main();
    SceneObject* top = &app.scene();
    for (SceneObject* overlay : {app.scene().Find("popUpMenu"),
                                 static_cast<SceneObject*>(screen.buttonManager.settingsMenu),
                                 static_cast<SceneObject*>(screen.buttonManager.gameUpdatesMenu)}) {
        // A straight table looks past the overlays in the menus, so there it scans the whole scene
        // and can press Play beneath them. In the other stages it obeys them like any table.
        if (overlay->IsShown() && !(style_.straight && where == Where::Menus)) {
            top = overlay;
            break;
        }
    }
    Scan(*top);
    if (style_.straight) {
        // Taken out before the candidates are made, so that neither the stage's own weights nor
        // AddStray can bring such a button back.
        std::erase_if(buttons_, [this](const SceneObject* b) { return OffTheRoad(*b); });
    }

    // Leaving the set-up drops its plan: coming back, perhaps to another mode's fields, makes a
    // new one.
    if (where != Where::SetUp) needPlan_ = true;
    waitingOnly_ = false;
    switch (where) {
        case Where::Menus:
            AddMenus(candidates_);
            break;
        case Where::SetUp:
            AddSetUp(app, candidates_);
            break;
        case Where::Names:
            AddNames(candidates_);
            break;
        case Where::Game:
        case Where::Paused:
            AddGame(where == Where::Paused, candidates_);
            break;
    }
    weights_.clear();
    for (const Candidate& c : candidates_) weights_.push_back(c.weight);
    // There is something to draw because each Add function leaves at least one candidate, a wait
    // if nothing else. Make must run before Give: the candidates and listNames_ point into the
    // scene, which the input may change.
    Make(candidates_[dice_.Weighted(weights_)], step);
    autoplay::Give(app, step, afterEach);
    if (where == Where::SetUp && step.kind == Step::Kind::Click && IsNext(step.name) &&
        Locate(app) == Where::SetUp) {
        // Refused: the next plan mends it, more surely each time.
        ++setUpTries_;
        // Still on a set-up after its Next means the numbers were turned down. After three such
        // refusals MakePlan stops breaking its plans on purpose.
        needPlan_ = true;
    }
}

bool RandomPlayer::OffTheRoad(const SceneObject& button) const {
    const std::string& name = button.name;
    if (name == "GamemodeChooserMenuBack" || name == "pauseMenuQuit" || name == "playAgainButton") {
        return true;
    }
    return std::any_of(Modes().begin(), Modes().end(), [&](const ModeInfo& mode) {
        return name == mode.back || (name == mode.playButton && name != ModeOf(target_).playButton);
    });
}

void RandomPlayer::Make(const Candidate& chosen, Step& step) {
    using Act = Candidate::Act;
    // Filled in place: the strings keep their room from step to step.
    step.name.clear();
    step.text.clear();
    step.refusal.clear();
    step.expectRefusal = false;
    step.frames = 0;
    if (chosen.object != nullptr) step.name = chosen.object->name;
    switch (chosen.act) {
        case Act::Click:
            step.kind = Step::Kind::Click;
            return;
        case Act::Toggle:
            step.kind = Step::Kind::Toggle;
            step.on = dice_.Chance(0.5);
            return;
        case Act::TypeJunk:
            step.kind = Step::Kind::Type;
            step.text = JunkNumberText(dice_);
            return;
        case Act::TypeName:
            step.kind = Step::Kind::Type;
            step.text = RandomName(dice_);
            // Recorded so that AddNames lowers this field's weight from 2 to 0.1. A field typed
            // twice is listed twice, which does no harm to a lookup.
            namesTyped_.push_back(step.name);
            return;
        case Act::Slide:
            step.kind = Step::Kind::Slide;
            // Runs from about -0.2 to 1.2, so some values lie outside 0 to 1: a draw of 115 gives
            // 1.15.
            step.value = static_cast<float>(dice_.Between(-20, 120)) / 100.0f;
            return;
        case Act::Pick: {
            step.kind = Step::Kind::Pick;
            if (dice_.Chance(0.02)) {
                // A tap past the list's last entry, which there is nothing to take.
                step.index = static_cast<int>(listNames_.size());
                step.expectRefusal = true;
                return;
            }
            step.index = static_cast<int>(dice_.Below(listNames_.size()));
            // The suspect is copied by value, since he must outlast the list he was seen on. He
            // changes on about one pick in twenty.
            if (suspect_.empty() || dice_.Chance(0.05)) suspect_ = *listNames_[step.index];
            if (dice_.Chance(temper_.herd)) {
                for (std::size_t i = 0; i < listNames_.size(); ++i) {
                    // When the suspect isn't on this list, the random index drawn above stands.
                    // When two entries share his name, the later one is taken.
                    if (*listNames_[i] == suspect_) step.index = static_cast<int>(i);
                }
            }
            return;
        }
        case Act::AppPause:
            step.kind = Step::Kind::Pause;
            return;
        case Act::Planned:
            step = std::move(plan_.front());
            plan_.erase(plan_.begin());
            return;
        case Act::Wait:
            Wait(step);
            return;
    }
}

// Draws a length from kSeconds with one of two weight tables, which must keep one weight per
// length. When the game is only running its course, long waits gain: 10 seconds has 4 of 9.5 in
// kIdleWeights, about 42%, against 2 of 16.4 otherwise, about 12%.
void RandomPlayer::Wait(Step& step) {
    static const std::vector<double> kSeconds = {kFrame, 0.1, 0.5, 1, 2, 4, 6, 10, 30, 90};
    static const std::vector<double> kSecondsWeights = {2, 2, 2, 2, 2, 2, 2, 2, 0.3, 0.1};
    static const std::vector<float> kFrames = {kFrame, 1.0f / 30.0f, 0.1f, 0.25f, 0.5f, 1.0f, 2.0f};
    static const std::vector<double> kFrameWeights = {0.1, 0.1, 1, 1.5, 2, 2, 1};
    static const std::vector<double> kIdleWeights = {0.3, 0.3, 0.3, 0.3, 0.5, 1, 2, 4, 0.6, 0.2};
    step.kind = Step::Kind::Wait;
    step.seconds = kSeconds[dice_.Weighted(waitingOnly_ ? kIdleWeights : kSecondsWeights)];
    step.ticks = style_.inTicks;
    // Short waits in the phone's own frames; long ones mostly in the long frames of a phone
    // that stalled, which the game must take as well.
    step.frameLength =
        style_.inTicks || step.seconds <= 0.5 ? kFrame : kFrames[dice_.Weighted(kFrameWeights)];
}

// Adds at most one candidate per kind, picked evenly among those on show, so a crowded screen gets
// no more stray presses than a sparse one. Text inputs are left out.
void RandomPlayer::AddStray(double weight, std::vector<Candidate>& out) {
    using Act = Candidate::Act;
    if (!buttons_.empty()) out.push_back({weight, Act::Click, dice_.Pick(buttons_)});
    if (!toggles_.empty()) out.push_back({weight / 2, Act::Toggle, dice_.Pick(toggles_)});
    if (!sliders_.empty()) out.push_back({weight / 2, Act::Slide, dice_.Pick(sliders_)});
}

void RandomPlayer::AddMenus(std::vector<Candidate>& out) {
    using Act = Candidate::Act;
    if (style_.straight) {
        for (SceneObject* button : buttons_) {
            if (button->name == "playButtonPressed" || button->name == ModeOf(target_).playButton) {
                out.push_back({1.0, Act::Click, button});
            }
        }
        // Until one of the two buttons shows, the wait keeps the candidates from being empty.
        if (out.empty()) out.push_back({1.0, Act::Wait});
        return;
    }
    for (SceneObject* button : buttons_) {
        const std::string& name = button->name;
        double weight = 0.1;
        if (name == "playButtonPressed") {
            weight = 5;
        } else if (name == ModeOf(target_).playButton) {
            // Tested before OpensASetUp, which is true of the target mode's button too and would
            // give it the lower weight.
            weight = 6;
        } else if (OpensASetUp(name)) {
            weight = stayInMode_ ? 0 : 0.4;
        } else if (name == "settingsMenuBack" || name == "MainTutorialMenuBack" ||
                   name == "GameUpdatesMenuClose") {
            weight = 4;
        } else if (name == "popUpClose") {
            weight = 2;
        } else if (name == "settingsButton" || name == "howToPlayButton" ||
                   name == "GamemodeChooserMenuBack") {
            weight = 0.3;
        } else if (name == "privacyPolicyButton" || name == "SendEmail") {
            weight = 0.15;
        }
        // A weight of 0 leaves the button out altogether. With no AddStray in the menus, that is
        // what keeps a stayInMode_ table out of the other modes.
        if (weight > 0) out.push_back({weight, Act::Click, button});
    }
    for (SceneObject* slider : sliders_) out.push_back({1.0, Act::Slide, slider});
    out.push_back({0.5, Act::Wait});
}

void RandomPlayer::AddSetUp(App& app, std::vector<Candidate>& out) {
    using Act = Candidate::Act;
    if (needPlan_) MakePlan(app);
    // One candidate stands for the whole plan, and Make takes its steps from the front, one per
    // Play. Next weighs 0.2 while steps remain and 6 once they are used up, so the plan is mostly
    // finished before it is pressed.
    if (!plan_.empty()) out.push_back({10, Act::Planned});
    for (SceneObject* button : buttons_) {
        const std::string& name = button->name;
        double weight = 0.05;
        if (IsNext(name)) {
            weight = plan_.empty() ? 6 : 0.2;
        } else if (EndsWith(name, "Back")) {
            weight = 0.1;
        } else if (name == "popUpClose") {
            weight = 3;
        }
        out.push_back({weight, Act::Click, button});
    }
    for (SceneObject* toggle : toggles_) out.push_back({0.03, Act::Toggle, toggle});
    // Junk typed or a toggle flipped here can undo a planned step, so a valid plan may still be
    // refused.
    for (SceneObject* input : inputs_) out.push_back({0.05, Act::TypeJunk, input});
    AddStray(0.02, out);
    out.push_back({0.3, Act::Wait});
}

void RandomPlayer::AddNames(std::vector<Candidate>& out) {
    using Act = Candidate::Act;
    std::size_t untyped = 0;
    for (SceneObject* input : inputs_) {
        const bool typed =
            std::find(namesTyped_.begin(), namesTyped_.end(), input->name) != namesTyped_.end();
        untyped += typed ? 0 : 1;
        out.push_back({typed ? 0.1 : 2.0, Act::TypeName, input});
    }
    for (SceneObject* button : buttons_) {
        const std::string& name = button->name;
        double weight = 0.05;
        if (EndsWith(name, ".newFace")) {
            weight = 0.1;
        } else if (name == "PlayerNamesDecided") {
            // With six fields untyped they weigh 12 together against 1 here, so names mostly come
            // first, yet some games are confirmed with fields left alone. namesTyped_ lasts the
            // whole game, so fields named before a trip back still count as typed.
            weight = untyped == 0 ? 4 : 1;
        } else if (name == "playerNamesMenuBack") {
            weight = 0.1;
        } else if (name == "popUpClose") {
            weight = 2;
        }
        out.push_back({weight, Act::Click, button});
    }
    out.push_back({0.2, Act::Wait});
}

void RandomPlayer::AddGame(bool paused, std::vector<Candidate>& out) {
    using Act = Candidate::Act;
    // Only the pause button on show: the night or a timer is running its course.
    waitingOnly_ = !paused && buttons_.size() == 1 && listNames_.empty();
    for (SceneObject* button : buttons_) {
        const std::string& name = button->name;
        double weight = 0.2;
        if (paused) {
            weight = name == "UnPause" ? 6 : name == "pauseMenuQuit" ? temper_.quit : 0.1;
        } else if (name == "PauseButton") {
            weight = temper_.pause;
            // The app's own pause is offered beside the button at half its weight, and only while
            // that button is on show.
            out.push_back({temper_.pause / 2, Act::AppPause});
        } else if (name == "countdownTopButton") {
            // May be 0 for this game, but AddStray can still pick the button now and then.
            weight = temper_.shoot;
        } else if (name == "countdownBottomButton") {
            weight = temper_.endEarly;
        } else if (name == "roleBottomButton" || name == "chooseBottomButton" ||
                   name == "deathBottomButton" || name == "trialBottomButton" ||
                   name == "trialTopButton") {
            weight = 6;
        } else if (name == "popUpClose") {
            weight = 2;
        }
        out.push_back({weight, Act::Click, button});
    }
    if (!paused && !listNames_.empty()) out.push_back({5, Act::Pick});
    AddStray(0.05, out);
    out.push_back({paused ? 1.5 : 3.0, Act::Wait});
}

}  // namespace mafia::autoplay
