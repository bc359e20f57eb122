/*
 * Drives the classic set-up menu through the app's own inputs and checks what the game holds
 * afterwards: refused entries, the deal of roles to seats, and the player-names menu that follows.
 * StartClassic fills in the form from an Entries value and presses the start button, and the tests
 * then read GameData, the menu panels and the GameManager. Two kinds of app are used:
 * test::TestApp, whose draws come from a script so that each seat can be predicted, and SeededApp,
 * whose draws come from a seed and suit checks over many deals. Players and portraits are
 * flattened to text, so one string comparison covers all the fields written out. The order is
 * fixed: script the draws, start the set-up, then edit names and confirm them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DealHelpers.h"
#include "Looks.h"
#include "TestApp.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/RandomSource.h"
#include "platform/SeededRandom.h"
#include "presentation/playerPortrait.h"
#include "screens/App.h"
#include "setup/PlayerNameButton.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

using test::GuardedRandom;
using test::RoleText;
using test::ScriptRoster;
using test::SeatRoles;

// The app over a seeded generator: deals that behave like real ones, repeatable per seed.
struct SeededApp {
    // The body runs once the members below are built, so the app already exists when the classic
    // set-up is opened. Opening it counts against drawLimit too, so a limit of 0 also requires
    // that the road to the menu draws nothing.
    explicit SeededApp(uint32_t seed, long drawLimit = 100000) : random(seed, drawLimit) {
        OpenClassicSetUp(app);
    }
    // Members are built in the order declared, and app's initialiser uses both services and
    // random, so app must stay last. It is then also destroyed first, while the two it was built
    // from still exist.
    GuardedRandom random;
    InMemoryServices services;
    App app{services.For(random)};

    GameData& gameData() { return app.main().gameData; }
    template <class T>
    T& Get(const std::string& name) {
        // The name must belong to an object in the scene, since the result of Find is dereferenced
        // unchecked. An object of another type than T makes the reference cast throw
        // std::bad_cast, which fails the test.
        return dynamic_cast<T&>(*app.scene().Find(name));
    }
};

// Takes its argument by value, so the caller's seat order survives the sorting.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Who a player is, apart from the look.
std::string Identity(const GameData::PlayerClass& p) {
    std::ostringstream out;
    out << p.name << '|' << RoleText(p.role) << '|' << p.alive << '|' << p.love << '|' << p.job;
    return out.str();
}

// Everything a player record holds, so that "unchanged" compares every field.
std::string Record(const GameData::PlayerClass& p) {
    std::ostringstream out;
    // Starts from Identity and adds the nine look fields, so a test can compare Identity alone
    // when the look is meant to change and Record when nothing is.
    out << Identity(p) << '|' << p.eyes << ',' << p.nose << ',' << p.mouth << ',' << p.brows << ','
        << p.hair << ',' << p.skinColor << ',' << p.hairColor << ',' << p.bodyColor << ','
        << p.backgroundColor;
    return out.str();
}

using test::Looks;

// In the order of Looks.
std::array<std::size_t, 9> LookTableSizes(const GameData& d) {
    // The size at index f bounds the look value at index f, so the two orders must change
    // together. Hair is a single look value and is measured by the front table.
    return {d.characterEyes.size(),
            d.characterNoses.size(),
            d.characterMouths.size(),
            d.characterBrows.size(),
            d.characterHairFront.size(),
            d.characterSkinColors.size(),
            d.characterHairColors.size(),
            d.characterBodyColors.size(),
            d.characterBackgroundColors.size()};
}

// Writes out the picture and colour of all nine layers. Two portraits give the same text only if
// every layer matches, and a failed comparison prints both in full.
std::string Describe(const playerPortrait& p) {
    std::ostringstream out;
    for (const PortraitLayer* layer : {&p.hairBack, &p.eyes, &p.nose, &p.mouth, &p.eyeBrows,
                                       &p.hairFront, &p.face, &p.body, &p.background}) {
        const Color& c = layer->color;
        out << layer->picture << '(' << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a << ") ";
    }
    return out.str();
}

// The face the rest of the game draws for a player.
std::string FaceOf(const GameData& d, int32_t id) {
    // Draws the player on a new portrait from the game data alone. A menu entry that was not
    // redrawn, or was drawn from another seat, therefore gives a different text.
    playerPortrait fresh("expected");
    fresh.ShowPlayer(d, id);
    return Describe(fresh);
}

// Seat 2 gives "playerNamesList[2]". Tests append ".playerName" or ".newFace" to reach the parts
// of that entry.
std::string EntryName(std::size_t i) {
    return "playerNamesList[" + std::to_string(i) + "]";
}

// The numbers are kept as the text typed into the fields, because empty, signed, padded and
// non-numeric input are all cases under test.
struct Entries {
    std::string players;
    std::string mafia;
    std::string minutes;
    std::vector<std::string> toggles;  // switched on
};

// Must return void, as the ASSERT macros leave only this function when they fail; callers wrap it
// in ASSERT_NO_FATAL_FAILURE to stop as well. An ok status from the last click means only that the
// button could be pressed: a refused set-up returns ok too and shows its message in the pop-up.
void StartClassic(App& app, const Entries& e) {
    ASSERT_TRUE(app.Type("playerNumberInput", e.players).ok());
    ASSERT_TRUE(app.Type("mafiaNumberInput", e.mafia).ok());
    ASSERT_TRUE(app.Type("timeNumberInput", e.minutes).ok());
    for (const std::string& toggle : e.toggles) {
        ASSERT_TRUE(app.SetToggle(toggle, true).ok()) << toggle;
    }
    ASSERT_TRUE(app.Click("StartGameClassicButton").ok());
}

// These nine count together with the Mafia number against the number of players. The godfather,
// disabler and framer toggles are left out because they take places within the Mafia number.
const std::vector<std::string> kCountedToggles = {
    "doctorToggle", "detectiveToggle", "loverToggle",     "jesterToggle",      "sheriffToggle",
    "mayorToggle",  "lookoutToggle",   "vigilanteToggle", "serialKillerToggle"};

// ---------------------------------------------------------------------------------------------
// Refusals of the classic set-up.

struct RefusalCase {
    // Used as the test's name, so it must be unique and hold only letters, digits and underscores.
    std::string label;
    Entries entries;
    std::string message;
};

// The messages are compared whole with the pop-up's text, so wording and punctuation have to match
// exactly.
const char* const kNoPlayers = "Please enter the number of players before pressing next.";
const char* const kNoMafia = "Please enter the number of mafia members before pressing next.";
const char* const kNoTime = "Please enter the time for the discussion period before pressing next.";
const char* const kNotWhole = "Please enter whole numbers only.";
const char* const kTooLow = "The number of players is too low.";
const char* const kTooHigh = "The number of players is too high.";
const char* const kBadTime = "Please enter a time for the length of the discussion period.";
const char* const kAllMafia = "You cannot have every player be a member of the mafia.";
const char* const kMoreMafia = "You cannot have more mafia members than there are players.";
const char* const kMoreRoles = "You cannot have more roles than there are players";
const char* const kMoreMafiaRoles = "You cannot have more mafia roles than there are mafia members";

// Rows that break several rules at once fix the order of the checks: empty fields, then whole
// numbers, then the player range, the time, the Mafia number, the counted roles and last the Mafia
// roles. {"3", "3", "0"} with a doctor, for instance, breaks the player, time and Mafia rules but
// must report only that there are too few players.
std::vector<RefusalCase> RefusalCases() {
    // Role counts are tried one step past their limit: 1 Mafia and 4 counted roles make 5 for 4
    // players, and all nine with 2 Mafia make 11 for 10. The extreme Mafia numbers come with a
    // doctor, since 2147483647 + 1 does not fit in 32 bits; the entry must be refused for its
    // Mafia number and not slip through on a wrapped sum. A Mafia number of -1 is refused even
    // with no Mafia role chosen, as 0 roles are already more than -1.
    std::vector<RefusalCase> cases = {
        {"AllEmpty", {"", "", "", {}}, kNoPlayers},
        {"PlayersEmpty", {"", "1", "3", {}}, kNoPlayers},
        {"MafiaAndTimeEmpty", {"5", "", "", {}}, kNoMafia},
        {"TimeEmpty", {"5", "1", "", {}}, kNoTime},
        {"EmptyBeforeNotANumber", {"abc", "", "3", {}}, kNoMafia},
        {"Letters", {"five", "1", "3", {}}, kNotWhole},
        {"MinusAlone", {"5", "-", "3", {}}, kNotWhole},
        {"PlusAlone", {"5", "1", "+", {}}, kNotWhole},
        {"TwoSigns", {"5", "+-1", "3", {}}, kNotWhole},
        {"JustOverInt32", {"2147483648", "1", "3", {}}, kNotWhole},
        {"JustUnderInt32", {"5", "-2147483649", "3", {}}, kNotWhole},
        {"InnerBlank", {"1 2", "1", "3", {}}, kNotWhole},
        {"TrailingLetter", {"5", "1", "3m", {}}, kNotWhole},
        {"Decimal", {"5", "1", "2.5", {}}, kNotWhole},
        {"NotANumberBeforeRange", {"3", "x", "0", {}}, kNotWhole},
        {"Three", {"3", "1", "3", {}}, kTooLow},
        {"TooLowFirst", {"3", "3", "0", {"doctorToggle"}}, kTooLow},
        {"Sixteen", {"16", "1", "3", {}}, kTooHigh},
        {"SixteenBeforeMafia", {"16", "20", "3", {}}, kTooHigh},
        {"ZeroMinutes", {"10", "2", "0", {}}, kBadTime},
        {"NegativeMinutes", {"10", "2", "-2", {}}, kBadTime},
        {"TimeBeforeMafia", {"5", "5", "0", {}}, kBadTime},
        {"MafiaEqualsPlayers", {"5", "5", "3", {}}, kAllMafia},
        {"AllMafiaBeforeRoles", {"4", "4", "3", {"doctorToggle"}}, kAllMafia},
        {"MafiaOneMore", {"5", "6", "3", {}}, kMoreMafia},
        {"MafiaAtInt32Max", {"5", "2147483647", "3", {"doctorToggle"}}, kMoreMafia},
        {"MafiaMinusOne", {"5", "-1", "3", {}}, kMoreMafiaRoles},
        {"MafiaAtInt32Min", {"5", "-2147483648", "3", {"doctorToggle"}}, kMoreMafiaRoles},
        {"ThreeMafiaRolesTwoMembers",
         {"6", "2", "3", {"godfatherToggle", "disablerToggle", "framerToggle"}},
         kMoreMafiaRoles},
        {"GodfatherWithoutMafia", {"5", "0", "3", {"godfatherToggle"}}, kMoreMafiaRoles},
        {"RolesOverPlayers",
         {"4", "1", "3", {"doctorToggle", "detectiveToggle", "sheriffToggle", "mayorToggle"}},
         kMoreRoles},
        {"RolesBeforeMafiaRoles",
         {"4",
          "1",
          "3",
          {"doctorToggle", "detectiveToggle", "sheriffToggle", "mayorToggle", "godfatherToggle",
           "disablerToggle"}},
         kMoreRoles},
        {"AllNineOverTen", {"10", "2", "3", kCountedToggles}, kMoreRoles},
    };
    // Each counted toggle, paired with its neighbour, takes 3 Mafia of 4 players one over: a
    // toggle left out of the count lets its two pairs through.
    for (std::size_t i = 0; i < kCountedToggles.size(); ++i) {
        const std::string& a = kCountedToggles[i];
        // The remainder wraps the last toggle round to the first, (8 + 1) % 9 = 0, so that each
        // toggle appears in two of the nine pairs.
        const std::string& b = kCountedToggles[(i + 1) % kCountedToggles.size()];
        cases.push_back({"Counts_" + a + "_" + b, {"4", "3", "3", {a, b}}, kMoreRoles});
    }
    return cases;
}

// GoogleTest finds PrintTo through the namespace of its argument and uses it to describe a failing
// parameter; it has to stay in the same namespace as the type.
void PrintTo(const Entries& e, std::ostream* out) {
    *out << "players '" << e.players << "', mafia '" << e.mafia << "', minutes '" << e.minutes
         << "'";
    for (const std::string& toggle : e.toggles) *out << ", " << toggle;
}

void PrintTo(const RefusalCase& c, std::ostream* out) {
    PrintTo(c.entries, out);
}

class ClassicRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ClassicRefusal, ShowsTheFirstMatchingMessageAndChangesNothing) {
    const RefusalCase& c = GetParam();
    // A refusal deals nothing, so any draw fails the test.
    SeededApp t(1, /*drawLimit=*/0);
    // Gives the values a game has before a set-up goes through. The three settings at the end are
    // compared with it, so the test need not know their defaults.
    SeededApp untouched(1);
    ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, c.entries));

    EXPECT_EQ(t.Get<Label>("popUpText").text, c.message);
    EXPECT_TRUE(t.Get<Panel>("popUpMenu").IsShown());
    // The set-up menu must stay open behind the pop-up and the next menus closed, so that the
    // entries can be corrected.
    EXPECT_TRUE(t.Get<Panel>("ClassicGameSetupMenu").IsShown());
    EXPECT_FALSE(t.Get<Panel>("playerNamesMenu").IsShown());
    EXPECT_FALSE(t.Get<Panel>("GameMenu").IsShown());
    EXPECT_TRUE(t.gameData().players.empty());
    EXPECT_EQ(t.gameData().playerNumber, 0);
    EXPECT_TRUE(t.app.main().gameManager.gameLoop.empty());
    EXPECT_TRUE(t.Get<ListContainer>("playerNamesList").children.empty());
    EXPECT_EQ(t.gameData().DisscussionTime, untouched.gameData().DisscussionTime);
    EXPECT_EQ(t.gameData().cTime, untouched.gameData().cTime);
    EXPECT_EQ(t.gameData().showFullRolesAtDeath, untouched.gameData().showFullRolesAtDeath);
}

INSTANTIATE_TEST_SUITE_P(Entries, ClassicRefusal, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------------------------
// A set-up that goes through.

TEST(ClassicSetUp, SettlesTheGameAndOpensTheNamesMenu) {
    // The discussion time is kept in seconds, sixty times the minutes typed. 2147483647 minutes
    // make 128849018820 seconds, which is past 32 bits but still exact in a double, so a product
    // taken in 32-bit integers would show here.
    struct Case {
        bool onlyFaction;
        const char* minutes;
        double discussion;
    };
    // The longest time taken is kept to the second.
    for (const Case& c : {Case{true, "3", 180.0}, Case{false, "1", 60.0},
                          Case{false, "2147483647", 128849018820.0}}) {
        SCOPED_TRACE(c.minutes);
        test::TestApp t;
        ScriptRoster(t.random, 10);
        // The deal draws after the roster's looks, so the two Mafia seats, 7 and 4, have to be
        // queued behind them.
        t.random.ints.insert(t.random.ints.end(), {7, 4});
        ASSERT_TRUE(t.app.SetToggle("classicShowOnlyFactionInput", c.onlyFaction).ok());
        ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, {"10", "2", c.minutes, {}}));

        const GameData& d = t.gameData();
        EXPECT_FALSE(t.Get<Panel>("popUpMenu").IsShown());
        EXPECT_EQ(d.playerNumber, 10);
        EXPECT_EQ(d.cTime, 30.0);
        EXPECT_EQ(d.DisscussionTime, c.discussion);
        // The toggle and the setting are opposites: asking for the faction only switches full
        // roles at death off.
        EXPECT_EQ(d.showFullRolesAtDeath, !c.onlyFaction);
        EXPECT_FALSE(t.Get<Panel>("ClassicGameSetupMenu").IsShown());
        EXPECT_TRUE(t.Get<Panel>("playerNamesMenu").IsShown());
        ASSERT_EQ(d.players.size(), 10u);
        for (const GameData::PlayerClass& p : d.players) EXPECT_EQ(p.job, "") << Record(p);

        const auto& entries = t.Get<ListContainer>("playerNamesList").children;
        ASSERT_EQ(entries.size(), 10u);
        std::set<std::string> faces;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The pointer form of the cast gives null for an entry of another type, which the next
            // assertion reports before the entry is used.
            auto* entry = dynamic_cast<PlayerNameButton*>(entries[i].get());
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->name, EntryName(i));
            EXPECT_EQ(entry->playerID, static_cast<int32_t>(i));
            EXPECT_EQ(Describe(*entry->playerPortrait_), FaceOf(d, static_cast<int32_t>(i)));
            faces.insert(Describe(*entry->playerPortrait_));
        }
        // The script gives everyone a different look, so a face drawn from the wrong seat shows.
        EXPECT_EQ(faces.size(), 10u);

        const GameManager& g = t.gameManager();
        // The game is ready here but not begun: the loop and its first and last states are set,
        // while the current state stays at 0. Confirming the names is what moves it on.
        EXPECT_EQ(g.gameLoop, d.gameModeClassic);
        EXPECT_EQ(g.firstState, RoundScripts::RoleState);
        EXPECT_EQ(g.endState, RoundScripts::WinScreenState);
        EXPECT_EQ(g.currentStateID, 0);
        EXPECT_FALSE(g.Finishing());

        // Frames while the names are being typed must not start the game.
        t.app.Advance(0.5);
        EXPECT_EQ(t.gameManager().LiveState(RoundScripts::RoleState), nullptr);
        EXPECT_EQ(t.gameManager().currentStateID, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The deal.

TEST(ClassicDeal, RedrawsCollisionsAndPlacesRolesWhereTheDrawsSay) {
    test::TestApp t;
    ScriptRoster(t.random, 5);
    // Mafia to 3; Doctor hits 3, then 0; Lover hits 0 and 3, then 4.
    t.random.ints.insert(t.random.ints.end(), {3, 3, 0, 0, 3, 4});
    ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, {"5", "1", "3", {"doctorToggle", "loverToggle"}}));

    EXPECT_EQ(SeatRoles(t.gameData()),
              (std::vector<std::string>{"Doctor", "Civilian", "Civilian", "Mafia", "Lover"}));
    // Each of the five seats takes ten roster draws, then the deal takes all six scripted ones:
    // one for the Mafia, two for the Doctor and three for the Lover. A redraw too many or too few
    // changes the total.
    EXPECT_EQ(t.random.intDraws, 5 * 10 + 6);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.gameData().players[i].love, i == 4) << i;
}

TEST(ClassicDeal, DealsPlainMafiaFirstThenEachRoleInItsTurn) {
    test::TestApp t;
    // Fifteen players with 5 Mafia make fourteen deals: 3 of the 5 are special, leaving 2 plain
    // Mafia, and the nine counted roles and 3 special ones follow. Seat 0 is never drawn and stays
    // a Civilian.
    ScriptRoster(t.random, 15);
    // Fourteen deals, to seats 14 down to 1.
    for (int32_t seat = 14; seat >= 1; --seat) t.random.ints.push_back(seat);
    std::vector<std::string> all = kCountedToggles;
    all.insert(all.end(), {"godfatherToggle", "disablerToggle", "framerToggle"});
    ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, {"15", "5", "3", all}));

    // Seats were drawn downwards from 14, so this list read from its end gives the order of the
    // deal: two Mafia, Doctor, Detective, Godfather, Lover and so on to the Serial Killer. That
    // order is not the order in which the toggles are switched on.
    const std::vector<std::string> expected = {
        "Civilian",  "SerialKiller", "Framer",  "Disabler", "Vigilante",
        "Lookout",   "Mayor",        "Sheriff", "Jester",   "Lover",
        "Godfather", "Detective",    "Doctor",  "Mafia",    "Mafia"};
    EXPECT_EQ(SeatRoles(t.gameData()), expected);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(t.gameData().players[i].love, i == 9) << i;
}

TEST(ClassicDeal, ALongRunOfTakenSeatsStillEndsWhereTheDrawSays) {
    test::TestApp t;
    ScriptRoster(t.random, 5);
    // Mafia to 3; then the Doctor's draws miss on seat 3 five hundred times before 1.
    t.random.ints.push_back(3);
    // A deal that gave up after some number of tries, or took the nearest free seat, would not use
    // all of these draws and would miss seat 1.
    t.random.ints.insert(t.random.ints.end(), 500, 3);
    t.random.ints.push_back(1);
    ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, {"5", "1", "3", {"doctorToggle"}}));

    EXPECT_FALSE(t.Get<Panel>("popUpMenu").IsShown()) << t.Get<Label>("popUpText").text;
    EXPECT_EQ(SeatRoles(t.gameData()),
              (std::vector<std::string>{"Civilian", "Doctor", "Civilian", "Mafia", "Civilian"}));
    // Fifty roster draws, one for the Mafia, and 501 for the Doctor: five hundred misses and the
    // hit.
    EXPECT_EQ(t.random.intDraws, 5 * 10 + 1 + 501);
}

// The deal's own call, past what any set-up lets through: with every seat taken it must say
// so at once, not hunt for ever for a Civilian who is not there.
TEST(ClassicDeal, ARoleWithNoCivilianLeftIsNotDealtAndNothingIsDrawn) {
    test::TestApp t;
    ScriptRoster(t.random, 4);
    // One Mafia and three roles fill all four seats in order, which leaves no Civilian and an
    // empty script for the two direct calls below.
    t.random.ints.insert(t.random.ints.end(), {0, 1, 2, 3});
    ASSERT_NO_FATAL_FAILURE(
        StartClassic(t.app, {"4", "1", "3", {"doctorToggle", "detectiveToggle", "sheriffToggle"}}));
    const std::vector<std::string> dealt = {"Mafia", "Doctor", "Detective", "Sheriff"};
    ASSERT_EQ(SeatRoles(t.gameData()), dealt);
    std::vector<std::string> records;
    for (const GameData::PlayerClass& p : t.gameData().players) records.push_back(Record(p));
    // Counted after the deal, so the later comparison shows that the two refused calls drew
    // nothing, not merely that they changed nothing.
    const int draws = t.random.intDraws;

    EXPECT_FALSE(t.menus().PlayerSetRole(Role::Mayor));
    EXPECT_FALSE(t.menus().PlayerSetRolePublic(Role::Mayor, true));

    EXPECT_EQ(t.random.intDraws, draws);
    std::vector<std::string> after;
    for (const GameData::PlayerClass& p : t.gameData().players) after.push_back(Record(p));
    EXPECT_EQ(after, records);
}

struct DealCase {
    const char* label;
    Entries entries;
    // Its length is also checked against the number of players, so leaving out the Civilians would
    // fail the case.
    std::vector<std::string> roles;  // what must be dealt, Civilians included
};

void PrintTo(const DealCase& c, std::ostream* out) {
    PrintTo(c.entries, out);
}

class ClassicDealOutcome : public ::testing::TestWithParam<DealCase> {};

TEST_P(ClassicDealOutcome, DealsExactlyTheRolesAskedFor) {
    const DealCase& c = GetParam();
    // The seats vary with the seed, so both lists are sorted and compared by how often each role
    // occurs. Twenty-five seeds let collisions and redraws fall differently from deal to deal.
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeededApp t(seed);
        ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, c.entries));
        ASSERT_FALSE(t.Get<Panel>("popUpMenu").IsShown()) << t.Get<Label>("popUpText").text;
        EXPECT_EQ(t.gameData().playerNumber, static_cast<int32_t>(c.roles.size()));
        EXPECT_EQ(Sorted(SeatRoles(t.gameData())), Sorted(c.roles));
        for (const GameData::PlayerClass& p : t.gameData().players) {
            // Checked both ways: the Lover must carry the flag and nobody else may.
            EXPECT_EQ(p.love, p.role == Role::Lover) << Record(p);
        }
    }
}

// The number of Civilians must not be negative, as the cast to an unsigned size would make it
// huge. With({"Mafia"}, 3) gives the four roles of a game of four.
std::vector<std::string> With(std::vector<std::string> roles, int civilians) {
    roles.insert(roles.end(), static_cast<std::size_t>(civilians), "Civilian");
    return roles;
}

// Special Mafia roles replace plain ones within the Mafia number. With 3 Mafia and a Godfather, 2
// plain Mafia remain, and the Doctor fills the fourth seat exactly. With every toggle on, 4 Mafia
// leave 1 plain, and 13 dealt roles among 15 players leave 2 Civilians. One row also shows that
// blanks around a number and a leading plus are accepted.
INSTANTIATE_TEST_SUITE_P(
    Entries, ClassicDealOutcome,
    ::testing::Values(
        DealCase{"FourPlayers", {"4", "1", "1", {}}, With({"Mafia"}, 3)},
        DealCase{"FifteenPlayers", {"15", "1", "1", {}}, With({"Mafia"}, 14)},
        DealCase{"BlanksAndPlusAroundNumbers", {" 6 ", "+1", "2\t", {}}, With({"Mafia"}, 5)},
        DealCase{"NoMafia", {"5", "0", "3", {}}, With({}, 5)},
        DealCase{"SpecialMafiaOnly",
                 {"5", "3", "3", {"godfatherToggle", "disablerToggle", "framerToggle"}},
                 With({"Godfather", "Disabler", "Framer"}, 2)},
        DealCase{"MafiaRolesNotCountedAsRoles",
                 {"4", "3", "3", {"doctorToggle", "godfatherToggle"}},
                 {"Mafia", "Mafia", "Godfather", "Doctor"}},
        DealCase{"EveryoneHasARole",
                 {"4", "1", "3", {"doctorToggle", "detectiveToggle", "sheriffToggle"}},
                 {"Mafia", "Doctor", "Detective", "Sheriff"}},
        DealCase{"LoverAndJester",
                 {"6", "2", "3", {"loverToggle", "jesterToggle"}},
                 With({"Mafia", "Mafia", "Lover", "Jester"}, 2)},
        DealCase{"EveryToggle",
                 {"15",
                  "4",
                  "3",
                  {"doctorToggle", "detectiveToggle", "loverToggle", "jesterToggle",
                   "sheriffToggle", "mayorToggle", "lookoutToggle", "vigilanteToggle",
                   "serialKillerToggle", "godfatherToggle", "disablerToggle", "framerToggle"}},
                 With({"Mafia", "Godfather", "Disabler", "Framer", "Doctor", "Detective", "Lover",
                       "Jester", "Sheriff", "Mayor", "Lookout", "Vigilante", "SerialKiller"},
                      2)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ClassicDeal, EverySeatIsAboutEquallyLikelyToGetEachRole) {
    constexpr int kGames = 6000;
    constexpr std::size_t kSeats = 5;
    // One generator runs on through all the games, so each deal differs while the whole run stays
    // repeatable. A new one per game with the same seed would deal the same game 6000 times.
    GuardedRandom random(20240611, 10'000'000);
    InMemoryServices services;
    std::map<std::string, std::array<int, kSeats>> counts;
    for (int game = 0; game < kGames; ++game) {
        App app{services.For(random)};
        OpenClassicSetUp(app);
        ASSERT_NO_FATAL_FAILURE(
            StartClassic(app, {"5", "1", "3", {"doctorToggle", "jesterToggle"}}));
        const auto& players = app.main().gameData.players;
        ASSERT_EQ(players.size(), kSeats);
        for (std::size_t seat = 0; seat < kSeats; ++seat)
            ++counts[RoleText(players[seat].role)][seat];
        // The services are shared by all the games, so their log would otherwise keep growing
        // through the loop.
        services.log.lines.clear();
    }
    const std::map<std::string, int> perGame = {
        {"Civilian", 2}, {"Mafia", 1}, {"Doctor", 1}, {"Jester", 1}};
    // With equal sizes here and each expected role checked below, a role that nobody asked for
    // cannot go unnoticed.
    ASSERT_EQ(counts.size(), perGame.size());
    for (const auto& [role, k] : perGame) {
        // A role dealt once per game is expected 6000 * 1 / 5 = 1200 times at each seat, give or
        // take 180; the two Civilians 2400 times, give or take 360.
        const double expected = kGames * k / static_cast<double>(kSeats);
        for (std::size_t seat = 0; seat < kSeats; ++seat) {
            // About six standard deviations: a fair deal never strays this far, a deal that
            // favours some seats does by hundreds.
            EXPECT_NEAR(counts[role][seat], expected, 0.15 * expected)
                << role << " at seat " << seat;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The player-names menu.

class PlayerNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptRoster(t.random, 5);
        t.random.ints.push_back(2);  // the Mafia member
        ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, {"5", "1", "3", {}}));
        // The set-up must use up the script, or leftover draws would be taken ahead of those a
        // test queues for its new face.
        ASSERT_TRUE(t.random.ints.empty());
    }

    PlayerNameButton& Entry(std::size_t i) { return t.Get<PlayerNameButton>(EntryName(i)); }

    test::TestApp t;
};

TEST_F(PlayerNamesTest, NewFaceRedrawsOnlyThatPlayersLookAndPortrait) {
    // Typed before the face is redrawn, to show that the redraw leaves the text in the input
    // alone. The player record does not take the name until the names are confirmed at the end of
    // the test.
    ASSERT_TRUE(t.app.Type(EntryName(2) + ".playerName", "Bea").ok());
    std::vector<std::string> recordsBefore;
    std::vector<std::string> facesBefore;
    for (std::size_t i = 0; i < 5; ++i) {
        recordsBefore.push_back(Record(t.gameData().players[i]));
        facesBefore.push_back(Describe(*Entry(i).playerPortrait_));
    }
    const GameData& d = t.gameData();
    const std::array<std::size_t, 9> sizes = LookTableSizes(d);
    const std::string identityBefore = Identity(d.players[2]);
    // A new value for every look field, each different from the old one.
    const std::array<int32_t, 9> old = Looks(d.players[2]);
    std::array<int32_t, 9> fresh{};
    for (std::size_t f = 0; f < 9; ++f) {
        // One past the old value, wrapping to 0 at the end of the table: in a table of 5, 4
        // becomes 0. The result is always a valid index, and differs from the old one as long as
        // the table has more than one entry.
        fresh[f] = static_cast<int32_t>((static_cast<std::size_t>(old[f]) + 1) % sizes[f]);
        t.random.ints.push_back(fresh[f]);
    }
    const int drawsBefore = t.random.intDraws;

    ASSERT_TRUE(t.app.Click(EntryName(2) + ".newFace").ok());

    EXPECT_EQ(t.random.intDraws - drawsBefore, 9);
    // The values were queued in the order of Looks, so equality here also fixes the order in which
    // the button draws the fields.
    EXPECT_EQ(Looks(d.players[2]), fresh);
    EXPECT_EQ(Identity(d.players[2]), identityBefore);
    EXPECT_EQ(Entry(2).playerName->text, "Bea");
    EXPECT_EQ(Describe(*Entry(2).playerPortrait_), FaceOf(d, 2));
    EXPECT_NE(Describe(*Entry(2).playerPortrait_), facesBefore[2]);
    for (std::size_t i = 0; i < 5; ++i) {
        if (i == 2) continue;
        EXPECT_EQ(Record(d.players[i]), recordsBefore[i]) << i;
        EXPECT_EQ(Describe(*Entry(i).playerPortrait_), facesBefore[i]) << i;
    }

    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    EXPECT_EQ(d.players[2].name, "Bea");
}

TEST(PlayerNewFace, DrawsEveryLookFromItsOwnWholeTable) {
    SeededApp t(99);
    ASSERT_NO_FATAL_FAILURE(StartClassic(t.app, {"5", "1", "3", {}}));
    const GameData& d = t.gameData();
    const std::array<std::size_t, 9> sizes = LookTableSizes(d);
    auto& entry = t.Get<PlayerNameButton>(EntryName(1));
    std::array<std::set<int32_t>, 9> seen;
    // Enough rolls for every entry of each table to turn up; the fixed seed makes the outcome the
    // same on each run.
    for (int roll = 0; roll < 400; ++roll) {
        ASSERT_TRUE(t.app.Click(EntryName(1) + ".newFace").ok());
        const std::array<int32_t, 9> looks = Looks(d.players[1]);
        for (std::size_t f = 0; f < 9; ++f) seen[f].insert(looks[f]);
        ASSERT_EQ(Describe(*entry.playerPortrait_), FaceOf(d, 1)) << "roll " << roll;
    }
    for (std::size_t f = 0; f < 9; ++f) {
        ASSERT_FALSE(seen[f].empty());
        // Lowest value 0, highest value size - 1 and as many distinct values as entries: together
        // these mean that no index is out of range and none is left out. A field drawn with
        // another table's size would fail one of them.
        EXPECT_EQ(*seen[f].begin(), 0) << "field " << f;
        EXPECT_EQ(*seen[f].rbegin(), static_cast<int32_t>(sizes[f]) - 1) << "field " << f;
        EXPECT_EQ(seen[f].size(), sizes[f]) << "field " << f;
    }
}

struct NamesCase {
    const char* label;
    std::array<std::string, 5> typed;
    std::array<std::string, 5> names;
};

void PrintTo(const NamesCase& c, std::ostream* out) {
    *out << c.label;
}

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class PlayerNamesDecided : public PlayerNamesTest,
                           public ::testing::WithParamInterface<NamesCase> {};

// Each round is one emoji of four bytes and the three characters <b>, so fifty rounds make 200
// characters but 350 bytes. A limit counted in bytes would cut it short, and a name stripped of
// its markup would not match.
std::string LongName() {
    std::string name;
    // Four characters a round: as long as a name may be.
    for (int i = 0; i < 50; ++i) name += "\xF0\x9F\x8E\xAD<b>";
    return name;
}

std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST_P(PlayerNamesDecided, TakesTheNamesAsTypedAndStartsTheGame) {
    const NamesCase& c = GetParam();
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(t.app.Type(EntryName(i) + ".playerName", c.typed[i]).ok());
    }
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());

    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.gameData().players[i].name, c.names[i]) << i;
    EXPECT_FALSE(t.Get<Panel>("playerNamesMenu").IsShown());
    EXPECT_TRUE(t.Get<Panel>("GameMenu").IsShown());
    // Confirming the names only marks the game as finishing its waiting state. The role state does
    // not go live until time advances, which is why the test ticks before looking for it.
    EXPECT_EQ(t.gameManager().currentStateID, -2);
    EXPECT_TRUE(t.gameManager().Finishing());
    ASSERT_FALSE(t.log.lines.empty());
    EXPECT_EQ(t.log.lines.back(), "player names decided. Starting game.");

    t.app.Advance(0.1);
    EXPECT_NE(t.gameManager().LiveState(RoundScripts::RoleState), nullptr);
    EXPECT_TRUE(t.Get<Panel>("roleObject").IsShown());
    // The first seat's name is shown as it was stored, so a default, trimmed or isolated name has
    // to reach the sentence unchanged.
    EXPECT_EQ(t.Get<Label>("roleText").text, "Pass the phone to " + c.names[0] + ".");
}

// Control and direction characters go first, and what is left decides the rest: nothing or only
// blanks gives "Player" and the seat's number from 0, and a name with right-to-left letters is
// wrapped in U+2068 and U+2069. Marks typed by the player are dropped, so only the added pair
// remains. The cut counts characters: 250 pairs of a letter and an emoji are 500 characters, and
// the first 100 pairs are kept. Names that differ only in case, such as Ann and ann, both stand.
INSTANTIATE_TEST_SUITE_P(
    Typed, PlayerNamesDecided,
    ::testing::Values(
        NamesCase{"AllEmpty",
                  {"", "", "", "", ""},
                  {"Player0", "Player1", "Player2", "Player3", "Player4"}},
        NamesCase{
            "SomeEmpty", {"", "Cy", "", "Dee", ""}, {"Player0", "Cy", "Player2", "Dee", "Player4"}},
        NamesCase{"KeptButForTheSpacesRoundThem",
                  {" Bob ", "  ", "Ann", "ann", LongName()},
                  {"Bob", "Player1", "Ann", "ann", LongName()}},
        NamesCase{"CutAfterTwoHundredCharacters",
                  {"", "", "", "", LongName() + "\xC3\xA9tc"},
                  {"Player0", "Player1", "Player2", "Player3", LongName()}},
        // Five hundred characters each, the cut falling after an emoji.
        NamesCase{"FiveHundredCutAtTheTwoHundredthCharacter",
                  {Repeated("a\U0001F600", 250), "", "", "", "b" + Repeated("\U0001F600", 499)},
                  {Repeated("a\U0001F600", 100), "Player1", "Player2", "Player3",
                   "b" + Repeated("\U0001F600", 199)}},
        NamesCase{"ControlsAndOverridesDropped",
                  {"evil\u202Eexe.live", "A\tn\nn\x7F", "\u0085Cy\u200F", "\u2066Dee\u2069\u202A",
                   "Eve\u2028Fay\u2029"},
                  {"evilexe.live", "Ann", "Cy", "Dee", "EveFay"}},
        NamesCase{"NothingButControlsIsAnEmptyName",
                  {"\u202E", "\x01\x1B", "\u200E\u200F\u061C", "\u009F", "\n"},
                  {"Player0", "Player1", "Player2", "Player3", "Player4"}},
        // Isolated, so that they neither read the sentence round them right to
        // left nor take its words into their own order.
        NamesCase{
            "RightToLeftKeptAndIsolated",
            {"\u05E9\u05DC\u05D5\u05DD", "\u0633\u0627\u0631\u0627", "Ann \u05E9\u05DC\u05D5\u05DD",
             "\u202E\u05D3\u05DF", "Zo\u00EB"},
            {"\u2068\u05E9\u05DC\u05D5\u05DD\u2069", "\u2068\u0633\u0627\u0631\u0627\u2069",
             "\u2068Ann \u05E9\u05DC\u05D5\u05DD\u2069", "\u2068\u05D3\u05DF\u2069", "Zo\u00EB"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace mafia
