#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "model/Role.h"
#include "night/NightScript.h"

namespace mafia::test {

// What the tests of both nights share: the table dealt, the choose panel as a player sees it,
// and a holder answering his screen.

inline const std::string kTextA = "Set the phone in the middle and close your eyes.";
inline const std::string kTextB = "Set the phone in the middle and close your eyes";
inline const std::string kBlocked = "You were role blocked by the mafia.";

inline const std::vector<Role> kEveryNightRole = {
    Role::Mafia,     Role::Disabler,  Role::Framer,  Role::SerialKiller, Role::Doctor,
    Role::Detective, Role::Vigilante, Role::Lookout, Role::Lover,        Role::Civilian};

// The player a screen's holder picks: an id, or -1 for "None". A screen left out keeps the
// entry the list opened with.
using Picks = std::map<NightScript::nightScreen, int32_t>;

struct Roster {
    std::vector<Role> roles;
    Ids dead = {};
    // Runs on the game data just before the night starts.
    std::function<void(GameData&)> adjust = {};
};

// What the choose panel shows, as a player sees it.
struct View {
    std::string title;
    std::string text;
    std::string button;  // the label, or "-" when the button is hidden
    bool list = false;
    Ids offered = {};
    bool operator==(const View&) const = default;
};
inline void PrintTo(const View& v, std::ostream* os) {
    *os << "{title '" << v.title << "', text '" << v.text << "', button '" << v.button << "', list "
        << (v.list ? "shown" : "hidden") << " [";
    for (int32_t id : v.offered) *os << id << ' ';
    *os << "]}";
}

class NightFixture : public GameFixture {
protected:
    View Shown() {
        const GamePanelView& u = t.ui().panels();
        View v{u.chooseTitle->text,
               u.chooseText->text,
               u.chooseBottomButton->IsShown() ? u.chooseBottomButtonText->text : "-",
               u.chooseVoteDropdown->IsShown(),
               {}};
        if (v.list) v.offered = Offered();
        return v;
    }

    void Press() { Need(t.app.Click("chooseBottomButton").ok(), "the bottom button is not shown"); }

    // The holder of screen `s` picks his player, if the test gave one and the list is shown,
    // and presses.
    void Answer(const Picks& picks, NightScript::nightScreen s) {
        const auto pick = picks.find(s);
        if (pick != picks.end() && t.ui().panels().chooseVoteDropdown->IsShown())
            PickPlayer(pick->second);
        Press();
    }
};

}  // namespace mafia::test
