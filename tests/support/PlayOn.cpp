/*
 * Sets up and plays a game through the app's named controls, so each step passes the same checks
 * as a host's input. SetUpTable expects the main menu and leaves the game started; PlayOnUntil
 * then looks, presses at most one way onward and lets time pass, over and over.
 */
#include "support/PlayOn.h"

#include "platform/SceneObject.h"
#include "platform/Widgets.h"
#include "screens/App.h"

namespace mafia {
namespace {

bool Shown(App& app, const std::string& name) {
    const SceneObject* object = app.scene().Find(name);
    return object != nullptr && object->IsShown();
}

// The buttons that take a game on, in the order the table looks for them.
constexpr const char* kOnwards[] = {"roleBottomButton", "chooseBottomButton", "deathBottomButton",
                                    "trialBottomButton", "countdownBottomButton"};

}  // namespace

bool SetUpTable(App& app, const TableSetUp& setUp) {
    // The first refusal ends the set-up where it stands, and nothing already entered is undone.
    if (!app.Click("playButtonPressed").ok() || !app.Click(setUp.modeButton).ok()) return false;
    for (const auto& [field, value] : setUp.fields) {
        if (!app.Type(field, value).ok()) return false;
    }
    // Switches are only turned on here; one that is not listed keeps the setting it had.
    for (const std::string& name : setUp.switches) {
        if (!app.SetToggle(name, true).ok()) return false;
    }
    if (!app.Click(setUp.next).ok()) return false;
    for (std::size_t seat = 0; seat < setUp.names.size(); ++seat) {
        const std::string entry = "playerNamesList[" + std::to_string(seat) + "].playerName";
        if (!app.Type(entry, setUp.names[seat]).ok()) return false;
    }
    return app.Click("PlayerNamesDecided").ok();
}

bool PlayOnUntil(App& app, const std::function<bool(App&)>& reached, int steps) {
    for (int step = 0; step < steps; ++step) {
        // Checked before `reached` is called, so the predicate may use the main screen freely.
        if (!app.onMainScreen()) return false;
        if (reached(app)) return true;
        bool pressed = false;
        // The cast gives null both when the object is missing and when it is no list.
        const auto* list =
            dynamic_cast<const ListContainer*>(app.scene().Find("chooseVoteDropdownContent"));
        if (list != nullptr && list->IsShown() && !list->children.empty()) {
            // Entries count from 0, so a list of four picks 3. If the pick is refused, the confirm
            // is not tried.
            pressed = app.Pick(static_cast<int>(list->children.size()) - 1).ok() &&
                      app.Click("chooseBottomButton").ok();
        }
        for (const char* button : kOnwards) {
            // One successful press ends the search; a refused click lets the next button have its
            // turn.
            if (pressed || !Shown(app, button)) continue;
            pressed = app.Click(button).ok();
        }
        // A state made this tick takes its presses from the next: time passes either way.
        app.Advance(pressed ? 0.1 : 0.5);
    }
    // Asks once more, since the last step may have brought the game there.
    return app.onMainScreen() && reached(app);
}

}  // namespace mafia
