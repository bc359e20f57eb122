#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NightFixture.h"
#include "day/PhoneVoteScript.h"
#include "day/TrialScript.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "night/NightScript.h"
#include "platform/SeededRandom.h"
#include "presentation/UIManager.h"
#include "presentation/playerVoteButton.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace mafia::test {

// A table playing whole games of any mode through the app, as its players would: each night
// role picks what the plan says (or leaves the list as it opened), each day ends early, and
// each vote and sentence goes round the living as planned. The deal is made by the set-up and
// then replaced, before the reveal, by the roles the test names; seat i is kNames[i].

using Mode = content::GameMode;

struct Plan {
    // Night n's picks, by screen; a screen without one keeps the list's first entry.
    std::map<int, Picks> nights;
    // Day n's votes, by voter: the player named, -1 for nobody; a voter left out names nobody.
    std::map<int, std::map<int32_t, int32_t>> votes;
    // Day n's sentence, by voter: true for guilty; a voter left out says innocent.
    std::map<int, std::map<int32_t, bool>> guilty;
    // Day n's shot of the Sheriff, taken in the first period of that day.
    std::map<int, int32_t> sheriff;
};

class StoryTable : public ::testing::Test {
public:
    // Through the mode's set-up: `roles.size()` players, one Mafia member by the set-up's count,
    // every minute field 1, the dead's roles kept secret when `secret`; then the deal replaced.
    // `publicSeats` read their role's name as their job.
    void Start(Mode mode, const std::vector<Role>& roles, bool secret = false,
               const std::vector<int32_t>& publicSeats = {}) {
        const ModeInfo& names = ModeOf(mode);
        OpenSetUp(app, mode);
        for (const FieldInfo& field : names.fields) {
            const bool players = field.number == &SetUpNumbers::players;
            const std::string text = players ? std::to_string(roles.size()) : "1";
            Need(app.Type(field.name, text).ok(), field.name);
        }
        if (secret) Need(app.SetToggle(names.secretRoles, true).ok(), names.secretRoles);
        Need(app.Click(names.next).ok(), names.next);
        for (std::size_t i = 0; i < roles.size(); ++i) {
            const std::string field = "playerNamesList[" + std::to_string(i) + "].playerName";
            Need(app.Type(field, kNames[i]).ok(), field);
        }
        Need(app.Click("PlayerNamesDecided").ok(), "names");
        // Before the first frame, so that the reveal shows and records this deal.
        GameData& d = data();
        Need(d.players.size() == roles.size(), "the set-up dealt another table");
        for (std::size_t i = 0; i < roles.size(); ++i) {
            d.players[i].role = roles[i];
            d.players[i].love = roles[i] == Role::Lover;
            if (mode == Mode::Classic) d.players[i].job.clear();
        }
        for (int32_t seat : publicSeats) {
            d.players[static_cast<std::size_t>(seat)].job = d.RoleName(seat);
        }
    }

    // Plays the plan until `done` holds, or the game is won; false if neither comes about in
    // `minutes` of game time.
    bool PlayUntil(const Plan& plan, const std::function<bool()>& done = {}, double minutes = 30) {
        for (long frame = 0; frame < static_cast<long>(minutes * 3600); ++frame) {
            app.Tick();
            if (done && done()) return true;
            GameManager& gm = game();
            if (IsNight(gm.currentState) && !IsNight(lastState_)) ++nights_;
            lastState_ = gm.currentState;
            if (gm.currentState == RoundScripts::WinScreenState) return !done;
            RoundState* state = gm.LiveState(gm.currentState);
            if (state == nullptr || !state->started || gm.Finishing()) continue;
            Act(plan, *state);
        }
        return false;
    }

    // Plays the plan to the end of the game.
    void PlayToTheEnd(const Plan& plan) {
        ASSERT_TRUE(PlayUntil(plan)) << "the game did not end";
        ASSERT_TRUE(data().story.Over());
    }

    GameData& data() { return app.main().gameData; }
    GameManager& game() { return app.main().gameManager; }
    UIManager& ui() { return app.main().uiManager; }
    const GameStory& story() { return data().story; }

    bool Shown(const std::string& name) {
        SceneObject* object = app.scene().Find(name);
        return object != nullptr && object->IsShown();
    }

    // Every text the death report showed, in order.
    std::vector<std::string> deathTexts;

    SeededRandom random{2026};
    InMemoryServices services;
    App app{services.For(random)};

private:
    void Press(const char* name) { Need(app.Click(name).ok(), name); }

    // Switches on the entry of `id` in the shown choice list; false when it is not offered.
    bool Choose(int32_t id) {
        const auto& entries = ui().panels().chooseVoteDropdownContent->children;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto* entry = dynamic_cast<const playerVoteButton*>(entries[i].get());
            if (entry != nullptr && entry->playerID == id) {
                return app.Pick(static_cast<int>(i)).ok();
            }
        }
        return false;
    }

    template <class Map, class Key>
    static const typename Map::mapped_type* At(const Map& map, const Key& key) {
        const auto found = map.find(key);
        return found != map.end() ? &found->second : nullptr;
    }

    void Act(const Plan& plan, RoundState& state) {
        const GamePanelView& u = ui().panels();
        if (StateIs(RoundScripts::RoleState) || StateIs(RoundScripts::RoleDoubleRoleState)) {
            return Press("roleBottomButton");
        }
        if (auto* night = dynamic_cast<NightScript*>(&state)) {
            if (!u.chooseBottomButton->IsShown()) return;
            if (u.chooseVoteDropdown->IsShown()) {
                const Picks* picks = At(plan.nights, nights_);
                const int32_t* pick = picks != nullptr ? At(*picks, night->roleOn) : nullptr;
                if (pick != nullptr) Need(Choose(*pick), "a planned pick is not offered");
            }
            if (night->roleOn != NightScript::morningScreen) Press("chooseBottomButton");
            return;
        }
        if (u.deathObject->IsShown()) {
            if (deathTexts.empty() || deathTexts.back() != u.deathText->text) {
                deathTexts.push_back(u.deathText->text);
            }
            return Press("deathBottomButton");
        }
        if (u.countdownObject->IsShown() && !dynamic_cast<TrialScript*>(&state)) {
            const int32_t* shot = At(plan.sheriff, nights_);
            if (shot != nullptr && shotOnDay_ != nights_ && u.countdownTopButton->IsShown()) {
                shotOnDay_ = nights_;
                return Press("countdownTopButton");
            }
            return Press("countdownBottomButton");
        }
        if (game().currentState == RoundScripts::SheriffState) {
            Need(Choose(*At(plan.sheriff, nights_)), "the sheriff's target is not offered");
            return Press("chooseBottomButton");
        }
        if (auto* vote = dynamic_cast<PhoneVoteScript*>(&state)) return Vote(plan, *vote);
    }

    void Vote(const Plan& plan, PhoneVoteScript& vote) {
        const GamePanelView& u = ui().panels();
        auto* trial = dynamic_cast<TrialScript*>(&vote);
        if (trial != nullptr && trial->trialState == TrialScript::defense) {
            return Press(u.countdownObject->IsShown() ? "countdownBottomButton"
                                                      : "chooseBottomButton");
        }
        if (trial != nullptr && trial->trialState == TrialScript::sentence) {
            if (trial->trialhidden) return Press("trialBottomButton");
            const auto* says = At(plan.guilty, nights_);
            const bool* guilty = says != nullptr ? At(*says, trial->trialCurrentPlayer) : nullptr;
            return Press(guilty != nullptr && *guilty ? "trialBottomButton" : "trialTopButton");
        }
        if (u.chooseVoteDropdown->IsShown()) {
            const auto* votes = At(plan.votes, nights_);
            const int32_t* named = votes != nullptr ? At(*votes, vote.trialCurrentPlayer) : nullptr;
            Need(Choose(named != nullptr ? *named : -1), "a planned vote is not offered");
        }
        if (u.chooseBottomButton->IsShown()) Press("chooseBottomButton");
    }

    bool StateIs(RoundScripts s) { return game().currentState == s; }

    static bool IsNight(RoundScripts s) {
        return s == RoundScripts::NightState || s == RoundScripts::NightRandomizerState;
    }

    RoundScripts lastState_ = RoundScripts::RoleState;
    // The night being played, or the one before the day being played.
    int nights_ = 0;
    int shotOnDay_ = 0;
};

}  // namespace mafia::test
