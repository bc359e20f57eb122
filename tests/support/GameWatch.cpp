/*
 * Checks a running game from the outside and reports the first broken rule as a sentence. Each
 * look on the main screen tests the machine's position, the roster's size and the death report;
 * while the game menu is active it goes on to compare the game with what earlier looks remembered.
 * That memory is the seats, the round, the end flag and the last state, and it is dropped whenever
 * a look finds no game on screen. Two games in a row therefore need a look between them, or the
 * second is measured against the first one's roster.
 */
#include "support/GameWatch.h"

#include <algorithm>
#include <set>

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/UIManager.h"
#include "presentation/playerVoteButton.h"
#include "screens/App.h"

namespace mafia {
namespace {

// The serial killer is not counted here, so the win checks must ask for him separately.
bool OfTheMafia(Role role) {
    return role == Role::Mafia || role == Role::Godfather || role == Role::Disabler ||
           role == Role::Framer;
}

// The end screen's title that the roster alone decides, in the win check's order; the Jester's
// win hangs on how he died, so it sits between the fourth and the last and is left to the
// caller. Nothing when the roster decides no winner.
std::optional<std::string> RosterWinner(const std::vector<PlayerClass>& players) {
    int alive = 0;
    int mafia = 0;
    bool lover = false;
    bool loved = false;
    bool serialKiller = false;
    for (const PlayerClass& p : players) {
        if (!p.alive) continue;
        ++alive;
        if (OfTheMafia(p.role)) ++mafia;
        lover = lover || p.role == Role::Lover;
        loved = loved || p.love;
        serialKiller = serialKiller || p.role == Role::SerialKiller;
    }
    // The order matters. With nobody alive both mafia tests below would also hold (0 == 0), and a
    // last pair of lover and loved without mafia would pass for a civilian win. Three alive with
    // one mafia among them match no line and give nothing.
    if (alive == 0) return "Nobody Wins";
    if (lover && loved && alive == 2) return "Lovers Wins";
    if (mafia == 0 && !serialKiller) return "Civilians Win";
    if (mafia == alive) return "Mafia Win";
    return std::nullopt;
}

// The roster check gives nothing for this ending: with him alone, mafia is 0 but serialKiller is
// set, and 0 mafia is not 1 alive.
bool SerialKillerAlone(const std::vector<PlayerClass>& players) {
    int alive = 0;
    bool serialKiller = false;
    for (const PlayerClass& p : players) {
        if (!p.alive) continue;
        ++alive;
        serialKiller = serialKiller || p.role == Role::SerialKiller;
    }
    return serialKiller && alive == 1;
}

std::string Who(std::size_t id) {
    return "player " + std::to_string(id);
}

}  // namespace

// Empty seats are the sign for the next look at a game to take a new record of the roster.
void GameWatch::Forget() {
    seats_.clear();
    round_ = 0;
    ended_ = false;
    lastState_.reset();
}

std::optional<std::string> GameWatch::Look(App& app) {
    if (!app.onMainScreen()) {
        Forget();
        return std::nullopt;
    }
    const GameData& d = app.main().gameData;
    const GameManager& g = app.main().gameManager;
    const auto loopLength = static_cast<int32_t>(g.gameLoop.size());
    // A loop of 5 allows -2 to 4. An empty loop still allows 0, because the upper bound is never
    // taken below 1.
    if (g.currentStateID < -2 || g.currentStateID >= std::max<int32_t>(1, loopLength)) {
        return "the machine stands at " + std::to_string(g.currentStateID) + " of a loop of " +
               std::to_string(loopLength);
    }
    // An empty roster passes here, since no game may be running yet; once one is, LookAtGame
    // reports it.
    if (!d.players.empty()) {
        const auto seats = static_cast<int32_t>(d.players.size());
        if (seats != d.playerNumber) {
            return "a roster of " + std::to_string(seats) + " for a game of " +
                   std::to_string(d.playerNumber);
        }
        if (seats < 4 || seats > 15) return "a roster of " + std::to_string(seats);
    }
    std::set<int32_t> listed;
    for (int32_t id : d.deadPlayers) {
        // With an empty roster every listed id fails this test, so the report must be empty too.
        if (id < 0 || id >= static_cast<int32_t>(d.players.size())) {
            return "the death report lists " + std::to_string(id) + ", who has no seat";
        }
        if (!listed.insert(id).second) {
            return "the death report lists " + Who(static_cast<std::size_t>(id)) + " twice";
        }
    }
    // The game screen is shown from the names' Start until the main screen is reloaded.
    if (!app.main().buttonManager.GameMenu->active) {
        Forget();
        return std::nullopt;
    }
    std::optional<std::string> broken = LookAtGame(app);
    // Stored only after the check, which needs the state of the look before to notice that a death
    // report has ended.
    lastState_ = g.currentState;
    return broken;
}

std::optional<std::string> GameWatch::LookAtGame(App& app) {
    const GameData& d = app.main().gameData;
    const GameManager& g = app.main().gameManager;
    const std::vector<PlayerClass>& players = d.players;
    // The first look at a game records the roster and passes it; the comparisons below gain their
    // meaning from the second look on.
    if (seats_.empty()) {
        for (const PlayerClass& p : players) seats_.push_back({p.role, p.name, p.job, p.alive});
        round_ = d.roundNumber;
        if (seats_.empty()) return "a game runs without a roster";
    }
    if (players.size() != seats_.size()) return "the roster changed its size during the game";
    for (std::size_t id = 0; id < players.size(); ++id) {
        const PlayerClass& p = players[id];
        // A reference, so that a death is written back into the record and a later return to life
        // is caught.
        Seat& was = seats_[id];
        if (p.role != was.role) return Who(id) + " changed role during the game";
        if (p.name != was.name) return Who(id) + " changed name during the game";
        if (p.job != was.job) return Who(id) + " changed job during the game";
        if (p.alive && !was.alive) return Who(id) + " came back from the dead";
        was.alive = p.alive;
    }
    if (d.roundNumber < round_) return "the round counter went back";
    round_ = d.roundNumber;

    const RoundScripts state = g.currentState;
    // Once the end screen has been seen, any other state is an error until the memory is dropped.
    // The title is therefore checked once a game, on the first look at the end screen.
    if (ended_ && state != RoundScripts::WinScreenState) return "the game went on after its end";
    if (state == RoundScripts::WinScreenState && !ended_) {
        ended_ = true;
        const std::string& title = app.main().uiManager.roleTitle->text;
        const std::optional<std::string> winner = RosterWinner(players);
        if (winner && title != *winner)
            return "the end screen says '" + title + "', not " + *winner;
        // The roster decides nothing, so only two titles remain possible. For the Jester it is
        // enough that one is dead; how he died is not checked.
        if (!winner) {
            const bool jester = title == "Jester Wins" &&
                                std::any_of(players.begin(), players.end(), [](const auto& p) {
                                    return p.role == Role::Jester && !p.alive;
                                });
            const bool serialKiller = title == "Serial Killer Wins" && SerialKillerAlone(players);
            if (!jester && !serialKiller)
                return "the end screen says '" + title + "' for no winner";
        }
    }
    // The report is where deaths happen and where a won game is found to be won.
    if (lastState_ == RoundScripts::DeathState && state != RoundScripts::DeathState &&
        state != RoundScripts::WinScreenState) {
        // Only wins that the roster alone decides are caught here; a Jester's win or a lone serial
        // killer is not.
        if (const std::optional<std::string> winner = RosterWinner(players)) {
            return "a death report ended on a game won (" + *winner + ") and play went on";
        }
    }
    // Deaths are still being dealt out during the report, so the pair is compared only outside it.
    // Of two loved players, both or neither may be alive; one of two is the broken case.
    if (state != RoundScripts::DeathState) {
        int loved = 0;
        int lovedAlive = 0;
        for (const PlayerClass& p : players) {
            if (!p.love) continue;
            ++loved;
            if (p.alive) ++lovedAlive;
        }
        if (lovedAlive != 0 && lovedAlive != loved) return "a lover outlived his love";
    }

    const UIManager& ui = app.main().uiManager;
    if (ui.chooseVoteDropdown->IsShown()) {
        std::set<int32_t> offered;
        for (const auto& child : ui.chooseVoteDropdownContent->children) {
            const auto* entry = dynamic_cast<const playerVoteButton*>(child.get());
            if (entry == nullptr) continue;
            const int32_t id = entry->playerID;
            // Inserted before -1 is skipped, so that entry too may stand in the list only once,
            // though it names no seat.
            if (!offered.insert(id).second) {
                return "the choice list offers " + std::to_string(id) + " twice";
            }
            if (id == -1) continue;
            if (id < 0 || id >= static_cast<int32_t>(players.size())) {
                return "the choice list offers " + std::to_string(id) + ", who has no seat";
            }
            if (!players[static_cast<std::size_t>(id)].alive) {
                return "the choice list offers " + Who(static_cast<std::size_t>(id)) +
                       ", who is dead";
            }
        }
    }
    return std::nullopt;
}

}  // namespace mafia
