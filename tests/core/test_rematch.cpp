// Play again: from the end screen to the same set-up filled in, the same names and faces seat by
// seat, and a new deal; and nothing carried over by any other way out of a game.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DealHelpers.h"
#include "Frame.h"
#include "NamedCase.h"
#include "TestApp.h"
#include "content/AppSettings.h"
#include "flow/GameManager.h"
#include "journal/Journal.h"
#include "model/GameData.h"
#include "platform/Widgets.h"
#include "presentation/playerPortrait.h"
#include "screens/App.h"
#include "setup/PlayerNameButton.h"
#include "setup/Rematch.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace mafia {
namespace {

using test::GuardedRandom;
using test::ScriptRoster;
using test::SeatRoles;

using test::kFrame;
using Looks = std::array<int32_t, 9>;
// CountCase players are named from this list by seat, so a case that starts with more than six
// players needs more names here first.
const char* const kSeatNames[] = {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay"};

// The app over a seeded generator that gives up rather than hang.
struct Table {
    explicit Table(uint32_t seed) : random(seed, 100000) {}
    // The order of these members matters: the app is built from the services and the generator, so
    // both must be declared before it. That also makes them outlive it when the table is
    // destroyed.
    GuardedRandom random;
    InMemoryServices services;
    App app{services.For(random)};

    // Asks the app again on each call, so that a test can read the new game after Play again
    // without holding a reference taken from the old one.
    GameData& data() { return app.main().gameData; }
    // An object that is missing from the scene counts as not shown, so a false result does not
    // tell a hidden object from a name that the scene does not know.
    bool Shown(const std::string& name) {
        SceneObject* object = app.scene().Find(name);
        return object != nullptr && object->IsShown();
    }
};

// Every field and switch of a menu as it stands, read here rather than by the code under test:
// "name: text", "name: on|off", and "locked" for a switch that cannot be switched now.
std::vector<std::string> Form(App& app, const std::string& menu) {
    // The entries stand in the order of the walk, so two forms are equal only if the same controls
    // come in the same order with the same contents. The menu is read from the scene whether it is
    // on screen or not, but its name must exist there.
    std::vector<std::string> form;
    app.scene().Find(menu)->Walk([&form](SceneObject& object) {
        if (auto* field = dynamic_cast<TextInput*>(&object)) {
            form.push_back(field->name + ": " + field->text);
        } else if (auto* toggle = dynamic_cast<Toggle*>(&object)) {
            // Both parts are recorded because a switch can be on and locked at once: the Modern
            // case leaves modernSheriffPublicToggle as "modernSheriffPublicToggle: on locked".
            form.push_back(toggle->name + (toggle->isOn ? ": on" : ": off") +
                           (toggle->interactable ? "" : " locked"));
        }
        return true;
    });
    return form;
}

// The results are compared only with each other or with an all-zero Looks, so the order of the
// nine numbers is free, but each part of a face must be here. A part left out could change in a
// rematch without failing a test, and a tenth part also needs a longer Looks.
Looks LooksOf(const PlayerClass& p) {
    return {p.eyes,      p.nose,      p.mouth,     p.brows,          p.hair,
            p.skinColor, p.hairColor, p.bodyColor, p.backgroundColor};
}

// Seats count from 0, so seat 2 is looked up as "playerNamesList[2]". The seat must exist in the
// list; an object of another type makes the cast to a reference throw std::bad_cast.
PlayerNameButton& Entry(App& app, std::size_t seat) {
    return dynamic_cast<PlayerNameButton&>(
        *app.scene().Find("playerNamesList[" + std::to_string(seat) + "]"));
}

// What the names menu shows for each seat: the text in its field and its face.
struct Seats {
    std::vector<std::string> typed;
    std::vector<Looks> faces;
};

// Needs the names menu filled for the current roster. The names are taken from the text fields,
// but the faces from the player data, so each entry's portrait is also checked against that data.
// These checks are not fatal: a mismatch is reported and the seats are still returned.
Seats SeatsShown(App& app) {
    Seats seats;
    const GameData& d = app.main().gameData;
    for (std::size_t i = 0; i < d.players.size(); ++i) {
        seats.typed.push_back(Entry(app, i).playerName->text);
        seats.faces.push_back(LooksOf(d.players[i]));
        // A separate portrait, drawn straight from the player, serves as the reference; its eyes
        // and background stand for the whole face in the comparison.
        playerPortrait drawn("expected");
        drawn.ShowPlayer(d, static_cast<int32_t>(i));
        // The entry must draw the face the player has, not one left from before.
        EXPECT_EQ(Entry(app, i).playerPortrait_->eyes, drawn.eyes) << i;
        EXPECT_EQ(Entry(app, i).playerPortrait_->background, drawn.background) << i;
    }
    return seats;
}

// Ends the running game as the win check ends it when nobody is left, on to the end screen.
void EndTheGame(App& app) {
    app.Advance(0.1);
    for (PlayerClass& p : app.main().gameData.players) p.alive = false;
    ASSERT_TRUE(app.main().gameManager.CheckWinStates());
    app.Tick();
    ASSERT_TRUE(app.scene().Find("playAgainButton")->IsShown());
}

// Takes a list of pairs, not a map, because the order counts and a switch may appear twice: the
// Modern case turns modernSheriffToggle on, then its Public switch, then modernSheriffToggle off
// again. The first refused switch ends the helper.
void Switch(App& app, const std::vector<std::pair<std::string, bool>>& switches) {
    for (const auto& [name, on] : switches) ASSERT_TRUE(app.SetToggle(name, on).ok()) << name;
}

// Fields are typed in the order given, and the first refusal ends the helper with the field's name
// in the message. Fields that are not listed keep what they hold.
void TypeAll(App& app, const std::vector<std::pair<std::string, std::string>>& fields) {
    for (const auto& [name, text] : fields) ASSERT_TRUE(app.Type(name, text).ok()) << name;
}

// Fills the seats from 0 upwards and leaves those past the end of the list untouched, so two names
// for five players leave seats 2 to 4 as they were. An empty name is typed too, not skipped.
void NameSeats(App& app, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string field = "playerNamesList[" + std::to_string(i) + "].playerName";
        ASSERT_TRUE(app.Type(field, names[i]).ok()) << field;
    }
}

// ---------------------------------------------------------------------------------------------
// Each mode: the set-up, the names and faces come back; Start deals and begins a new game.

struct RematchCase : test::NamedCase {
    // Brings a newly started app to this mode's set-up menu, where the fields and switches below
    // can be filled in.
    void (*open)(App&);
    const char* menu;
    // The button that accepts the set-up and leads to the names menu; the test presses it once for
    // the first game and once for the rematch.
    const char* next;
    // Typed before the switches are set. The player count has to be at least four, since the test
    // names four seats.
    std::vector<std::pair<std::string, std::string>> fields;
    // In this order; a role switched off after its Public switch leaves that one on, locked.
    std::vector<std::pair<std::string, bool>> switches;
    // The script that must be live shortly after the rematch starts: RoleState in a classic game,
    // RoleDoubleRoleState in the other two modes.
    RoundScripts first;
};

// The fixed deal further down is a suite of its own, PlayAgainDeal, because GoogleTest does not
// let a plain TEST share a suite name with tests that use a fixture class.
class PlayAgain : public ::testing::TestWithParam<RematchCase> {};

TEST_P(PlayAgain, OpensTheSameSetUpThenTheSameSeatsThenANewGame) {
    const RematchCase& c = GetParam();
    Table t(11);
    c.open(t.app);
    ASSERT_NO_FATAL_FAILURE(TypeAll(t.app, c.fields));
    ASSERT_NO_FATAL_FAILURE(Switch(t.app, c.switches));
    const std::vector<std::string> form = Form(t.app, c.menu);
    ASSERT_TRUE(t.app.Click(c.next).ok());
    ASSERT_TRUE(t.Shown("playerNamesMenu")) << t.app.main().uiManager.panels().popUpText->text;
    // A seat left empty, a name with spaces and a letter outside ASCII, a face drawn anew.
    ASSERT_NO_FATAL_FAILURE(NameSeats(t.app, {"Ann", "", "  Zo\u00eb ", "Dan"}));
    ASSERT_TRUE(t.app.Click("playerNamesList[1].newFace").ok());
    const Seats seats = SeatsShown(t.app);
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));

    ASSERT_TRUE(t.app.Click("playAgainButton").ok());
    // A new screen: the old game is gone, the set-up shows as it was dealt.
    EXPECT_TRUE(t.data().players.empty());
    EXPECT_TRUE(t.Shown(c.menu));
    EXPECT_FALSE(t.Shown("MainMenu"));
    EXPECT_FALSE(t.Shown("GameMenu"));
    EXPECT_EQ(Form(t.app, c.menu), form);

    ASSERT_TRUE(t.app.Click(c.next).ok());
    ASSERT_TRUE(t.Shown("playerNamesMenu"));
    const Seats again = SeatsShown(t.app);
    EXPECT_EQ(again.typed, seats.typed);
    EXPECT_EQ(again.faces, seats.faces);

    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    t.app.Advance(0.1);
    const GameData& d = t.data();
    EXPECT_NE(t.app.main().gameManager.LiveState(c.first), nullptr);
    EXPECT_EQ(d.roundNumber, 0);
    EXPECT_FALSE(t.Shown("playAgainButton"));
    for (std::size_t i = 0; i < d.players.size(); ++i) {
        EXPECT_TRUE(d.players[i].alive) << i;
        // The field keeps the spaces typed round a name; the name does not.
        const std::string& typed = seats.typed[i];
        const std::size_t first = typed.find_first_not_of(' ');
        const std::string expected =
            typed.empty() ? "Player" + std::to_string(i)
                          : typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
        EXPECT_EQ(d.players[i].name, expected);
    }
}

// Each case has more players than the four names typed, so named and untouched seats are both
// covered. The Modern switches end with a Public switch whose role is off, a state that can only
// be restored by respecting the order in which the two were set.
INSTANTIATE_TEST_SUITE_P(Modes, PlayAgain,
                         ::testing::Values(RematchCase{{"Classic"},
                                                       OpenClassicSetUp,
                                                       "ClassicGameSetupMenu",
                                                       "StartGameClassicButton",
                                                       {{"playerNumberInput", "6"},
                                                        {"mafiaNumberInput", "2"},
                                                        {"timeNumberInput", "4"}},
                                                       {{"doctorToggle", true},
                                                        {"godfatherToggle", true},
                                                        {"jesterToggle", true},
                                                        {"classicShowOnlyFactionInput", true}},
                                                       RoundScripts::RoleState},
                                           RematchCase{{"Modern"},
                                                       OpenModernSetUp,
                                                       "ModernGameSetupMenu",
                                                       "StartGameModernButton",
                                                       {{"modernPlayerNumberInput", "7"},
                                                        {"modernMafiaNumberInput", "2"},
                                                        {"modernDayTimeInput", "3"},
                                                        {"modernTownHallInput", "0"}},
                                                       {{"modernDoctorToggle", true},
                                                        {"modernDoctorPublicToggle", true},
                                                        {"modernMayorToggle", true},
                                                        {"modernSheriffToggle", true},
                                                        {"modernSheriffPublicToggle", true},
                                                        {"modernSheriffToggle", false},
                                                        {"modernLoverToggle", true}},
                                                       RoundScripts::RoleDoubleRoleState},
                                           RematchCase{{"Randomizer"},
                                                       OpenRandomizerSetUp,
                                                       "RandomizerGameSetupMenu",
                                                       "StartGameRandomizerButton",
                                                       {{"randomizerPlayerNumberInput", "9"},
                                                        {"randomizerDayTimeInput", "2"},
                                                        {"randomizerTownHallInput", "1"}},
                                                       {{"randomizerHighToggle", true},
                                                        {"randomizerMediumToggle", true},
                                                        {"randomizerShowOnlyFactionInput", true}},
                                                       RoundScripts::RoleDoubleRoleState}),
                         test::CaseName());

// The roster and the deal are drawn again; only the faces are put back on it. Four players, the
// first game's Mafia at seat 2 and Doctor at 3, the second game's at 0 and 1.
TEST(PlayAgainDeal, DealsAnewAndPutsTheKeptFacesOnTheNewRoster) {
    test::TestApp t;
    // The scripted numbers are used in order: first the roster of four, then the draws that seat
    // the Mafia and the Doctor, here 2 and 3.
    ScriptRoster(t.random, 4);
    t.random.ints.insert(t.random.ints.end(), {2, 3});
    ASSERT_TRUE(t.app.Type("playerNumberInput", "4").ok());
    ASSERT_TRUE(t.app.Type("mafiaNumberInput", "1").ok());
    ASSERT_TRUE(t.app.Type("timeNumberInput", "2").ok());
    ASSERT_TRUE(t.app.SetToggle("doctorToggle", true).ok());
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_EQ(SeatRoles(t.gameData()),
              (std::vector<std::string>{"Civilian", "Civilian", "Mafia", "Doctor"}));
    // Numbers for the face that newFace draws at seat 1. None is zero, so this face cannot be
    // confused with the all-zero roster that the rematch draws later.
    t.random.ints.insert(t.random.ints.end(), {5, 4, 3, 2, 1, 1, 2, 3, 4});
    ASSERT_TRUE(t.app.Click("playerNamesList[1].newFace").ok());
    // Copied now, because Play again clears the players they are read from.
    std::vector<Looks> faces;
    for (const PlayerClass& p : t.gameData().players) faces.push_back(LooksOf(p));
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));
    ASSERT_TRUE(t.app.Click("playAgainButton").ok());

    // A roster drawn all zeros, so that a face not put back shows.
    t.random.ints.assign(40, 0);
    // The seats for the second deal follow the 40 roster numbers: Mafia at 0 and Doctor at 1, both
    // different from the first game, so roles carried over would show.
    t.random.ints.insert(t.random.ints.end(), {0, 1});
    const int drawsBefore = t.random.intDraws;
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    // Ten draws for each of four players and one for each of two roles make 42. The exact count
    // shows that the roster is drawn in full even though its faces are replaced, and that putting
    // the faces back uses up no numbers.
    EXPECT_EQ(t.random.intDraws - drawsBefore, 4 * 10 + 2);
    EXPECT_EQ(SeatRoles(t.gameData()),
              (std::vector<std::string>{"Mafia", "Doctor", "Civilian", "Civilian"}));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(LooksOf(t.gameData().players[i]), faces[i]) << i;
        EXPECT_EQ(t.gameData().players[i].job, "") << "a classic game shows no jobs";
    }
}

// ---------------------------------------------------------------------------------------------
// A new player count: the names list follows it, and the first seats that are still there keep
// their names and faces.

struct CountCase : test::NamedCase {
    // At most six, the length of kSeatNames, since each seat of the first game gets a name from
    // it.
    int before;
    // Should differ from the count before it, so that seats are either dropped or added; a lower
    // count also picks the expected last name from kSeatNames.
    int after;
};

class PlayAgainWithACount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PlayAgainWithACount, KeepsTheSeatsThatAreStillThere) {
    const CountCase& c = GetParam();
    Table t(23);
    OpenClassicSetUp(t.app);
    ASSERT_NO_FATAL_FAILURE(TypeAll(t.app, {{"playerNumberInput", std::to_string(c.before)},
                                            {"mafiaNumberInput", "1"},
                                            {"timeNumberInput", "2"}}));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    std::vector<std::string> names;
    // Each seat gets a name of its own, so a name that moved to another seat would be noticed.
    for (int i = 0; i < c.before; ++i) names.push_back(kSeatNames[i]);
    ASSERT_NO_FATAL_FAILURE(NameSeats(t.app, names));
    const Seats seats = SeatsShown(t.app);
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));
    ASSERT_TRUE(t.app.Click("playAgainButton").ok());

    // Only the player count is typed again; the one Mafia and the time of 2 are those that Play
    // again filled in.
    ASSERT_TRUE(t.app.Type("playerNumberInput", std::to_string(c.after)).ok());
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    const Seats shown = SeatsShown(t.app);
    ASSERT_EQ(shown.typed.size(), static_cast<std::size_t>(c.after));
    for (std::size_t i = 0; i < shown.typed.size(); ++i) {
        // From 6 to 4, all four seats shown are old ones and must match. From 4 to 6, seats 0 to 3
        // must match, while seats 4 and 5 must be empty and offer "Player4" and "Player5" as
        // placeholders.
        if (i < seats.typed.size()) {
            EXPECT_EQ(shown.typed[i], seats.typed[i]) << i;
            EXPECT_EQ(shown.faces[i], seats.faces[i]) << i;
        } else {
            EXPECT_EQ(shown.typed[i], "") << i;
            EXPECT_EQ(Entry(t.app, i).playerName->placeholder, "Player" + std::to_string(i));
        }
    }
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    const std::vector<PlayerClass>& players = t.data().players;
    EXPECT_EQ(players.front().name, kSeatNames[0]);
    // The last seat tells the two cases apart: from 4 to 6 it is the new "Player5", from 6 to 4 it
    // is "Dan", the fourth name of the list.
    EXPECT_EQ(players.back().name, c.after > c.before ? "Player" + std::to_string(c.after - 1)
                                                      : kSeatNames[c.after - 1]);
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayAgainWithACount,
                         ::testing::Values(CountCase{{"FewerSeats"}, 6, 4},
                                           CountCase{{"MoreSeats"}, 4, 6}),
                         test::CaseName());

// ---------------------------------------------------------------------------------------------
// What is kept is what the game was dealt with.

TEST(PlayAgainKeeps, WhatTheGameWasDealtWithNotWhatWasTypedBefore) {
    Table t(5);
    // A modern set-up typed in and left: it is not the game's, and the rematch does not bring it.
    OpenModernSetUp(t.app);
    ASSERT_TRUE(t.app.Type("modernPlayerNumberInput", "8").ok());
    // Leaves through Back, so these eight players are typed in but never accepted by a game.
    ASSERT_TRUE(t.app.Click("ModernGameSetupMenuBack").ok());
    ASSERT_TRUE(t.app.Click("ClassicPlayButton").ok());
    // Accepted, then back from the names, edited, refused, and accepted again as edited.
    ASSERT_NO_FATAL_FAILURE(TypeAll(
        t.app, {{"playerNumberInput", "5"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "3"}}));
    ASSERT_NO_FATAL_FAILURE(Switch(t.app, {{"doctorToggle", true}}));
    // This first acceptance, with five players, one Mafia and a Doctor, must later be replaced as
    // a whole by the second one.
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_TRUE(t.app.Click("playerNamesMenuBack").ok());
    ASSERT_NO_FATAL_FAILURE(
        TypeAll(t.app, {{"playerNumberInput", "9"}, {"mafiaNumberInput", "9"}}));
    ASSERT_NO_FATAL_FAILURE(Switch(t.app, {{"doctorToggle", false}, {"jesterToggle", true}}));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_FALSE(t.Shown("playerNamesMenu")) << "nine Mafia of nine must be refused";
    // One field is enough to make the refused form acceptable. The game is then dealt with nine
    // players, two Mafia, a time of 3, the Doctor off and the Jester on.
    ASSERT_TRUE(t.app.Type("mafiaNumberInput", "2").ok());
    const std::vector<std::string> dealt = Form(t.app, "ClassicGameSetupMenu");
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));
    ASSERT_TRUE(t.app.Click("playAgainButton").ok());

    EXPECT_EQ(Form(t.app, "ClassicGameSetupMenu"), dealt);
    // An app that has never played gives the expected modern form. The modern menu of the first
    // app is not on screen at this point, but Form can read it all the same, and it must not hold
    // the eight players typed earlier.
    Table fresh(5);
    OpenModernSetUp(fresh.app);
    EXPECT_EQ(Form(t.app, "ModernGameSetupMenu"), Form(fresh.app, "ModernGameSetupMenu"));
}

// A second Play again brings the second game, as edited, not the first.
TEST(PlayAgainKeeps, TheLastGameAfterARematchOfARematch) {
    // The second game differs from the first in one field, one switch and one name, so a rematch
    // that still held any of these from the first game would fail.
    Table t(8);
    OpenClassicSetUp(t.app);
    ASSERT_NO_FATAL_FAILURE(TypeAll(
        t.app, {{"playerNumberInput", "4"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "2"}}));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_NO_FATAL_FAILURE(NameSeats(t.app, {"Ann", "Bob", "Cat", "Dan"}));
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));
    ASSERT_TRUE(t.app.Click("playAgainButton").ok());

    ASSERT_TRUE(t.app.Type("timeNumberInput", "7").ok());
    ASSERT_TRUE(t.app.SetToggle("jesterToggle", true).ok());
    // Taken after the edits and before the second game starts, so it is the form that the next
    // Play again has to show.
    const std::vector<std::string> second = Form(t.app, "ClassicGameSetupMenu");
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_TRUE(t.app.Type("playerNamesList[1].playerName", "Bea").ok());
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));
    ASSERT_TRUE(t.app.Click("playAgainButton").ok());

    EXPECT_EQ(Form(t.app, "ClassicGameSetupMenu"), second);
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    // "Bea" comes from the second game, while the other three names were typed only once, before
    // the first, and have to last through two rematches.
    EXPECT_EQ(SeatsShown(t.app).typed, (std::vector<std::string>{"Ann", "Bea", "Cat", "Dan"}));
}

// Back from the set-up goes to the mode chooser as always, and Back from the names forgets what
// was typed there; the last game's seats are offered again at the next Next.
TEST(PlayAgainKeeps, TheSeatsAcrossBothBacks) {
    Table t(9);
    OpenClassicSetUp(t.app);
    ASSERT_NO_FATAL_FAILURE(TypeAll(
        t.app, {{"playerNumberInput", "4"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "2"}}));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_NO_FATAL_FAILURE(NameSeats(t.app, {"Ann", "Bob", "Cat", "Dan"}));
    const Seats seats = SeatsShown(t.app);
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));
    ASSERT_TRUE(t.app.Click("playAgainButton").ok());

    // The first Back leaves the set-up without starting anything; the way in through
    // ClassicPlayButton must still find the form filled in, since nothing is typed again before
    // Start.
    ASSERT_TRUE(t.app.Click("ClassicGameSetupMenuBack").ok());
    EXPECT_TRUE(t.Shown("GamemodeChooserMenu"));
    EXPECT_FALSE(t.Shown("ClassicGameSetupMenu"));
    ASSERT_TRUE(t.app.Click("ClassicPlayButton").ok());
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    // Never accepted with PlayerNamesDecided, so "Zed" must be gone when the names menu opens
    // again and seat 0 must be "Ann" once more.
    ASSERT_TRUE(t.app.Type("playerNamesList[0].playerName", "Zed").ok());
    ASSERT_TRUE(t.app.Click("playerNamesMenuBack").ok());
    EXPECT_TRUE(t.Shown("ClassicGameSetupMenu"));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    const Seats shown = SeatsShown(t.app);
    EXPECT_EQ(shown.typed, seats.typed);
    EXPECT_EQ(shown.faces, seats.faces);
}

// ---------------------------------------------------------------------------------------------
// Every other way out of a game opens the main menu and carries nothing over but what a
// relaunch on the same phone remembers: the set-up as accepted and the group.

struct LeaveCase : test::NamedCase {
    // Called right after the names are accepted, with the game just begun, and has to end on the
    // main menu. It is a plain function pointer, so the lambdas given for it cannot capture
    // anything.
    void (*leave)(Table&);
};

class LeavingAGame : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingAGame, CarriesNothingOver) {
    Table t(3);
    OpenClassicSetUp(t.app);
    ASSERT_NO_FATAL_FAILURE(TypeAll(
        t.app, {{"playerNumberInput", "5"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "2"}}));
    ASSERT_NO_FATAL_FAILURE(Switch(t.app, {{"doctorToggle", true}}));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_NO_FATAL_FAILURE(NameSeats(t.app, {"Ann", "Bob"}));
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(GetParam().leave(t));

    EXPECT_TRUE(t.Shown("MainMenu"));
    EXPECT_FALSE(t.Shown("ClassicGameSetupMenu"));
    InMemoryServices phone;
    phone.data.files = t.services.data.files;
    GuardedRandom random(3, 100000);
    App relaunched(phone.For(random));
    OpenClassicSetUp(t.app);
    OpenClassicSetUp(relaunched);
    EXPECT_EQ(Form(t.app, "ClassicGameSetupMenu"), Form(relaunched, "ClassicGameSetupMenu"));
    ASSERT_NO_FATAL_FAILURE(TypeAll(
        t.app, {{"playerNumberInput", "5"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "2"}}));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    ASSERT_TRUE(relaunched.Click("StartGameClassicButton").ok());
    EXPECT_EQ(SeatsShown(t.app).typed, SeatsShown(relaunched).typed);
    EXPECT_EQ(SeatsShown(t.app).faces, SeatsShown(relaunched).faces);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingAGame,
    ::testing::Values(LeaveCase{{"MenuOnTheEndScreen"},
                                [](Table& t) {
                                    // The game is ended first, so the way out is taken from the
                                    // screen that also offers Play again.
                                    ASSERT_NO_FATAL_FAILURE(EndTheGame(t.app));
                                    ASSERT_TRUE(t.app.Click("roleBottomButton").ok());
                                }},
                      LeaveCase{{"QuitFromThePause"},
                                [](Table& t) {
                                    // Lets the game show its first screen. The same
                                    // roleBottomButton is in use there, while Play again must stay
                                    // hidden, both now and once the game is paused.
                                    t.app.Advance(0.1);
                                    ASSERT_TRUE(t.Shown("roleBottomButton"));
                                    EXPECT_FALSE(t.Shown("playAgainButton"));
                                    ASSERT_TRUE(t.app.Click("PauseButton").ok());
                                    EXPECT_FALSE(t.Shown("playAgainButton"));
                                    ASSERT_TRUE(t.app.Click("pauseMenuQuit").ok());
                                }}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// A rematch is journaled from its Play again on, so that a rematch cut off comes back too.

TEST(PlayAgainCutOff, ResumesOnTheSetUpAsDealtAndThenTheSameSeats) {
    // Not a Table, because here the app has to be destroyed and built again while the services
    // live on; the journal that the second app resumes from is kept by them.
    InMemoryServices services;
    // The second app gets this same generator, which the test does not seed again.
    GuardedRandom random(31, 100000);
    auto app = std::make_unique<App>(services.For(random));
    OpenModernSetUp(*app);
    ASSERT_NO_FATAL_FAILURE(TypeAll(*app, {{"modernPlayerNumberInput", "5"},
                                           {"modernMafiaNumberInput", "1"},
                                           {"modernDayTimeInput", "3"},
                                           {"modernTownHallInput", "1"}}));
    ASSERT_NO_FATAL_FAILURE(Switch(*app, {{"modernDoctorToggle", true},
                                          {"modernDoctorPublicToggle", true},
                                          {"modernLoverToggle", true}}));
    ASSERT_TRUE(app->Click("StartGameModernButton").ok());
    ASSERT_NO_FATAL_FAILURE(NameSeats(*app, {"Ann", "", "Zo\u00eb", "Dan", "Eve"}));
    ASSERT_TRUE(app->Click("playerNamesList[2].newFace").ok());
    const Seats seats = SeatsShown(*app);
    ASSERT_TRUE(app->Click("PlayerNamesDecided").ok());
    ASSERT_NO_FATAL_FAILURE(EndTheGame(*app));
    ASSERT_TRUE(app->Click("playAgainButton").ok());
    // Read before the app is destroyed, while the rematch's set-up is on screen with nothing
    // edited.
    const std::vector<std::string> form = Form(*app, "ModernGameSetupMenu");

    // Killed on the rematch's set-up, and started again.
    app.reset();
    app = std::make_unique<App>(services.For(random));
    ASSERT_TRUE(app->scene().Find("resumeGameOffer")->IsShown());
    ASSERT_TRUE(app->Click("resumeGameButton").ok());
    EXPECT_TRUE(app->scene().Find("ModernGameSetupMenu")->IsShown());
    EXPECT_FALSE(app->scene().Find("MainMenu")->IsShown());
    EXPECT_EQ(Form(*app, "ModernGameSetupMenu"), form);
    // The app was destroyed before the rematch reached its names menu, so the seats compared below
    // must have been kept together with the set-up, not only once they were shown.
    ASSERT_TRUE(app->Click("StartGameModernButton").ok());
    const Seats again = SeatsShown(*app);
    EXPECT_EQ(again.typed, seats.typed);
    EXPECT_EQ(again.faces, seats.faces);
}

// What the journal keeps of a rematch comes back as it went in, and a copy cut short or with
// more behind it is no rematch at all.
TEST(PlayAgainCutOff, TheGameBegunWithReadsBackWholeOrNotAtAll) {
    Rematch game;
    // One field has text and one is empty, one switch is on and one off, so that values which are
    // easy to drop still have to come back.
    game.setUp = {"ModernGameSetupMenu",
                  {{"modernPlayerNumberInput", "7"}, {"modernTownHallInput", ""}},
                  {{"modernDoctorToggle", true}, {"modernLoverToggle", false}}};
    // The seats cover a full face, an empty name, a negative number and a name with a zero byte
    // inside. That last name is given its length of 3, as the string would otherwise end after
    // "a".
    game.seats = {
        {"Zo\u00eb", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"", {}}, {std::string("a\0b", 3), {-1}}};
    const std::string bytes = game.Bytes();
    const std::optional<Rematch> back = Rematch::FromBytes(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->setUp.menu, game.setUp.menu);
    EXPECT_EQ(back->setUp.fields, game.setUp.fields);
    EXPECT_EQ(back->setUp.switches, game.setUp.switches);
    ASSERT_EQ(back->seats.size(), game.seats.size());
    for (std::size_t i = 0; i < game.seats.size(); ++i) {
        EXPECT_EQ(back->seats[i].typedName, game.seats[i].typedName) << i;
        EXPECT_EQ(back->seats[i].face, game.seats[i].face) << i;
    }
    // Tries each shorter length, from no bytes at all to one byte missing. A cut must be refused
    // wherever it falls, even between two whole values.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        EXPECT_FALSE(Rematch::FromBytes(bytes.substr(0, cut)).has_value()) << cut;
    }
    EXPECT_FALSE(Rematch::FromBytes(bytes + "x").has_value());
    // A count of seats far beyond the bytes behind it.
    std::string many = Rematch{}.Bytes();
    // With no seats, the last four bytes are the seat count. Read lowest byte first, the new value
    // is 2147483647, with no bytes behind it, and reading must end without a result.
    many.replace(many.size() - 4, 4, "\xff\xff\xff\x7f");
    EXPECT_FALSE(Rematch::FromBytes(many).has_value());
}

// A journal is a file: a face in it that no table can draw is drawn anew, not drawn out of
// bounds.
TEST(PlayAgainCutOff, AKeptFaceNoTableCanDrawIsDrawnAnew) {
    Rematch game;
    game.setUp = {"ClassicGameSetupMenu",
                  {{"playerNumberInput", "4"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "2"}},
                  {}};
    // One number is too high, one is below zero, and the third face fits, which shows that only
    // unusable faces are replaced.
    game.seats = {{"Ann", {.eyes = 999}}, {"Bob", {.backgroundColor = -3}}, {"Cat", {}}};
    Journal journal;
    journal.outcome = Journal::Outcome::kRead;
    journal.header = {.appVersion = content::kAppVersion, .seed = 5};
    // The journal holds this single record, so the set-up shown after the replay can come only
    // from it and no earlier game has to be played.
    journal.records = {JournalInput::PlayAgain(game.Bytes())};
    Table t(4);
    t.app.Replay(journal, /*quietly=*/true);
    ASSERT_TRUE(t.Shown("ClassicGameSetupMenu"));
    ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
    const GameData& d = t.data();
    // The name is kept even though the face that came with it is not.
    EXPECT_EQ(Entry(t.app, 0).playerName->text, "Ann");
    // The cast lets one comparison check both ends of the range: a negative index turns into a
    // huge unsigned number, so a -3 left in place would fail as surely as 999.
    EXPECT_LT(static_cast<std::size_t>(d.players[0].eyes), d.characterEyes.size());
    EXPECT_LT(static_cast<std::size_t>(d.players[1].backgroundColor),
              d.characterBackgroundColors.size());
    EXPECT_EQ(LooksOf(d.players[2]), Looks{}) << "a face that fits is put back";
    // Draws each player's portrait once more, which looks the kept and the redrawn numbers up in
    // the real tables.
    ASSERT_NO_FATAL_FAILURE(SeatsShown(t.app));
}

}  // namespace
}  // namespace mafia
