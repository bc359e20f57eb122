/*
 * Turns the live app into the plain snapshot that the checks compare between steps. Observe walks
 * the main screen's managers and game data, reads what is shown through Shown, and hands the
 * set-up menu and the name fields to two helpers. It writes into a caller's Observation that is
 * used again and again, so some fields keep their last reading when their source is not on show.
 * ShownSetUp and GamePanelName also serve callers outside, and both depend on indexes that follow
 * the order of an enum.
 */
#include "autoplay/Observation.h"

#include "autoplay/SetUpNames.h"

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/UIManager.h"
#include "presentation/playerVoteButton.h"
#include "screens/App.h"
#include "setup/ButtonManager.h"
#include "setup/PlayerNameButton.h"

namespace mafia::autoplay {
namespace {

// A missing object counts as not shown, so callers can pass the layout's pointers without a test
// of their own.
bool Shown(const SceneObject* object) {
    return object != nullptr && object->IsShown();
}

// Goes depth first, parents before children, so the order stays the same from look to look. An
// inactive object hides its whole subtree: a toggle that is itself active under an inactive parent
// is not collected.
void CollectToggles(const SceneObject& o, std::vector<std::pair<std::string, bool>>& into) {
    if (!o.active) return;
    if (o.kind == ObjectKind::Toggle) into.emplace_back(o.name, static_cast<const Toggle&>(o).isOn);
    for (const auto& child : o.children) CollectToggles(*child, into);
}

void ReadSetUp(App& app, Mode mode, SetUpView& view) {
    view.mode = mode;
    view.fields.clear();
    for (const char* field : NumberFields(mode)) {
        // The cast is to a reference, so a field of that name that is not a TextInput throws
        // std::bad_cast instead of being passed over.
        view.fields.push_back(dynamic_cast<const TextInput&>(*app.scene().Find(field)).text);
    }
    view.toggles.clear();
    // Starts at the menu's children, so the menu's own active flag plays no part here.
    for (const auto& child : app.scene().Find(ModeOf(mode).menu)->children) {
        CollectToggles(*child, view.toggles);
    }
}

void ReadTypedNames(const ButtonManager& b, bool shown, std::vector<std::string>& into) {
    if (!shown) {
        into.clear();
        return;
    }
    // One blank for each child, so a seat whose entry is inactive stays in the list as an empty
    // string and the later seats keep their index.
    into.assign(b.playerNamesList->children.size(), {});
    for (const auto& child : b.playerNamesList->children) {
        const auto* entry = dynamic_cast<const PlayerNameButton*>(child.get());
        if (entry == nullptr || !entry->active) continue;
        // Names go by playerID, not by the order of the children. A negative ID turns into a huge
        // unsigned number and fails the range test below: -1 among 5 entries is skipped.
        const auto seat = static_cast<std::size_t>(entry->playerID);
        if (seat < into.size()) into[seat] = entry->playerName->text;
    }
}

}  // namespace

std::optional<Mode> ShownSetUp(App& app) {
    // By the menus the layout hands the buttons' manager, not by name: asked after every step.
    const ButtonManager& b = app.main().buttonManager;
    // If two menus were shown at once, the earlier one in kModes would win. The mode's value is
    // the index into setUps, so the two must keep the same order.
    for (const Mode mode : kModes) {
        if (Shown(b.setUps[static_cast<std::size_t>(mode)].menu)) return mode;
    }
    return std::nullopt;
}

const char* GamePanelName(std::size_t panel) {
    // Must stay in the order of GamePanel and of the panels array in Observe, or the reports would
    // name the wrong panel.
    static constexpr const char* kNames[kGamePanels] = {
        "roleObject", "countdownObject", "chooseObject", "deathObject", "trialObject"};
    return panel < kGamePanels ? kNames[panel] : "?";
}

void Observe(App& app, Observation& o) {
    o.onMainScreen = app.onMainScreen();
    // Off the main screen only the flags are lowered. Texts, players and the record keep their
    // last reading, so a check must look at onMainScreen or at a flag before it relies on them.
    if (!o.onMainScreen) {
        o.mainMenu = o.namesMenu = o.gameMenu = o.paused = o.popUp = o.setUpShown = false;
        o.listShown = false;
        o.shootOffered = false;
        o.panels.fill(false);
        o.panelsUp.fill(false);
        return;
    }
    MainScreen& screen = app.main();
    const ButtonManager& b = screen.buttonManager;
    const GamePanelView& u = screen.uiManager.panels();
    const GameData& d = screen.gameData;
    const GameManager& g = screen.gameManager;

    o.mainMenu = Shown(b.MainMenu);
    o.namesMenu = Shown(b.playerNamesMenu);
    o.gameMenu = Shown(b.GameMenu);
    o.paused = Shown(u.pauseScreenObject);
    o.popUp = Shown(u.popUpMenu);
    if (o.popUpText != u.popUpText->text) o.popUpText = u.popUpText->text;
    const std::optional<Mode> setUp = ShownSetUp(app);
    o.setUpShown = setUp.has_value();
    // With no menu on show, setUp keeps the last one read; setUpShown tells whether it is current.
    if (setUp) ReadSetUp(app, *setUp, o.setUp);
    o.nameEntries = 0;
    for (const auto& entry : b.playerNamesList->children) o.nameEntries += entry->active ? 1 : 0;
    ReadTypedNames(b, o.namesMenu, o.typedNames);

    const Panel* const panels[kGamePanels] = {u.roleObject, u.countdownObject, u.chooseObject,
                                              u.deathObject, u.trialObject};
    for (std::size_t i = 0; i < kGamePanels; ++i) {
        o.panels[i] = Shown(panels[i]);
        // The active flag is read apart from Shown, so a panel covered by the pause screen still
        // counts as up.
        o.panelsUp[i] = panels[i]->active;
    }
    o.storyShown = Shown(screen.storyPanel.storyObject);
    o.listShown = Shown(u.chooseVoteDropdownContent);
    o.list.clear();
    if (o.listShown) {
        for (const auto& child : u.chooseVoteDropdownContent->children) {
            // Children that are not player entries are passed over, and the rest keep their order
            // on the screen, which the list check compares.
            const auto* entry = dynamic_cast<const playerVoteButton*>(child.get());
            if (entry != nullptr && entry->active) o.list.push_back({entry->playerID, entry->isOn});
        }
    }
    o.chooseTitle = u.chooseTitle->text;
    o.roleTitle = u.roleTitle->text;
    o.roleBottomText = u.roleBottomButtonText->text;
    o.deathTitle = u.deathTitle->text;
    o.deathText = u.deathText->text;
    o.countdownTitle = u.countdownTitle->text;
    o.countdownTimer = u.countdownTimer->text;
    o.shootOffered = Shown(u.countdownTopButton);
    o.roleText = u.roleText->text;
    o.chooseText = u.chooseText->text;
    o.trialText = u.trialText->text;

    // Resizing keeps the players already there, which is what lets the name and job strings below
    // go uncopied.
    o.players.resize(d.players.size());
    for (std::size_t i = 0; i < d.players.size(); ++i) {
        const PlayerClass& p = d.players[i];
        SeenPlayer& seen = o.players[i];
        // Names are long and rarely change: copy them only when they do.
        if (seen.name != p.name) seen.name = p.name;
        seen.role = p.role;
        seen.alive = p.alive;
        seen.love = p.love;
        if (seen.job != p.job) seen.job = p.job;
        seen.eyes = p.eyes;
        seen.hair = p.hair;
    }
    o.deadPlayers.assign(d.deathReport.dead.begin(), d.deathReport.dead.end());
    o.roundNumber = d.roundNumber;

    GameRecord& r = o.record;
    r.playerNumber = d.playerNumber;
    r.rosterSize = d.players.size();
    r.discussionTime = d.DisscussionTime;
    r.townHallTime = d.TownHallTime;
    r.cTime = d.cTime;
    r.showFullRolesAtDeath = d.showFullRolesAtDeath;
    r.gameLoop = g.gameLoop;
    r.firstState = g.firstState;
    r.endState = g.endState;
    r.currentStateID = g.currentStateID;
    r.currentState = g.currentState;
    // There may be no live state for the current one; that reads as not started.
    const RoundState* state = g.LiveState(g.currentState);
    r.stateStarted = state != nullptr && state->started;
}

}  // namespace mafia::autoplay
