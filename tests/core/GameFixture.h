#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Frame.h"
#include "TestApp.h"
#include "content/RoundScripts.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/UIManager.h"
#include "presentation/playerVoteButton.h"

namespace mafia::test {

// What the tests that play a game from its set-up on have in common: a classic game with a
// chosen deal, a state entered at a chosen place in the round, and the choose panel's list.

using Ids = std::vector<int32_t>;

// Seat i is always called kNames[i], so a line that names a player shows which seat it meant.
inline const char* const kNames[] = {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus", "Hal",
                                     "Ivy", "Jon", "Kim", "Lea", "Max", "Ned", "Oli"};

inline const std::vector<RoundScripts> kClassic = {
    RoundScripts::NightState, RoundScripts::DeathState, RoundScripts::DiscussionState,
    RoundScripts::VotingState, RoundScripts::DeathState};
inline const std::vector<RoundScripts> kModern = {
    RoundScripts::NightState,    RoundScripts::DeathState, RoundScripts::DayPeriodState,
    RoundScripts::TownHallState, RoundScripts::TrialState, RoundScripts::DeathState};

// Helpers stop the test at the first thing that cannot go on; gtest reports the message.
inline void Need(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

class GameFixture : public ::testing::Test {
protected:
    // Through the menus, as a host would: a classic game of `seats` players and one mafia.
    void StartClassic(std::size_t seats) {
        Need(t.app.Type("playerNumberInput", std::to_string(seats)).ok(), "players");
        Need(t.app.Type("mafiaNumberInput", "1").ok(), "mafia");
        Need(t.app.Type("timeNumberInput", "3").ok(), "minutes");
        Need(t.app.Click("StartGameClassicButton").ok(), "start");
        Need(t.app.Click("PlayerNamesDecided").ok(), "names");
        Need(t.gameData().players.size() == seats, "the game was not set up");
    }

    // Overrides the deal the set-up made, so that a test knows who holds which role.
    void Deal(const std::vector<Role>& roles) {
        GameData& d = t.gameData();
        for (std::size_t i = 0; i < roles.size(); ++i) {
            d.players[i].role = roles[i];
            d.players[i].name = kNames[i];
        }
    }

    // A classic game dealt exactly `roles` in seat order, everyone alive and nobody in love;
    // the machine stands still until a state is entered.
    void Begin(const std::vector<Role>& roles) {
        StartClassic(roles.size());
        t.gameManager().StandStill();
        Deal(roles);
        for (PlayerClass& p : t.gameData().players) {
            p.alive = true;
            p.love = false;
        }
    }

    // Makes `state` current as entry `index` of `loop`, to start on the next frame; the audio
    // record is cleared, so that it holds only what the state plays.
    void Create(RoundScripts state, const std::vector<RoundScripts>& loop, int32_t index) {
        GameManager& gm = t.gameManager();
        gm.gameLoop = loop;
        gm.currentStateID = index;
        t.audio.played.clear();
        gm.CreateStateScript(state);
    }

    // The same, and runs the state's first frame.
    void Enter(RoundScripts state, const std::vector<RoundScripts>& loop, int32_t index) {
        Create(state, loop, index);
        t.app.Tick();
    }

    // The players the choose panel's list offers, in its order; -1 stands for "None".
    Ids Offered() {
        Ids ids;
        for (const auto& child : t.ui().panels().chooseVoteDropdownContent->children) {
            if (auto* e = dynamic_cast<const playerVoteButton*>(child.get())) {
                ids.push_back(e->playerID);
            }
        }
        return ids;
    }

    void PickPlayer(int32_t id) {
        const Ids ids = Offered();
        const auto at = std::find(ids.begin(), ids.end(), id);
        Need(at != ids.end(), "player " + std::to_string(id) + " is not offered");
        Need(t.app.Pick(static_cast<int>(at - ids.begin())).ok(), "pick");
    }

    TestApp t;
};

}  // namespace mafia::test
