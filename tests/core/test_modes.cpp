/*
 * Deals whole games through the menus and checks who gets which role and job, and what is refused.
 * A test opens a set-up, fills its fields and toggles, presses the start button, and then reads
 * the roster, the round loop and the visible menus. Three sources of chance serve different ends:
 * a seeded one for properties that must hold over many deals, one with a draw limit of 0 where
 * nothing may be drawn, and a scripted one where each draw decides a known seat or role. Refusals
 * are judged by their message and by the game data staying as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DealHelpers.h"
#include "NamedCase.h"
#include "TestApp.h"
#include "content/JobTitles.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "screens/App.h"
#include "setup/ButtonManager.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace mafia {
namespace {

using test::GuardedRandom;
using test::RoleText;
using test::ScriptRoster;
using test::SeatRoles;

// The app over a seeded generator that gives up rather than hang, opened on one set-up.
struct ModeApp {
    // The body runs once the members are built, so open gets a complete app. A test that expects a
    // refusal before the deal passes a drawLimit of 0.
    ModeApp(uint32_t seed, void (*open)(App&), long drawLimit = 100000) : random(seed, drawLimit) {
        open(app);
    }
    // The generator and the services must stay above app, whose initializer uses them; members are
    // built in the order they are declared.
    GuardedRandom random;
    InMemoryServices services;
    App app{services.For(random)};

    GameData& data() { return app.main().gameData; }
    ButtonManager& menus() { return app.main().buttonManager; }
    // A reference to the label's own text, so it shows whatever the pop-up says at the time it is
    // read.
    const std::string& PopUp() { return app.main().uiManager.panels().popUpText->text; }
    bool Shown(const std::string& name) { return app.scene().Find(name)->IsShown(); }
};

// One set-up as a player would enter it. Numbers are kept as text so that empty fields, letters
// and negative values can be typed too.
struct Fields {
    std::vector<std::pair<std::string, std::string>> typed;
    std::vector<std::string> toggles;  // switched on, in this order
};

// Types first, then switches the toggles in the order listed. A role must be listed before its
// public toggle, which is refused while the role is off. The ASSERTs leave only this helper, which
// is why callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
void Fill(App& app, const Fields& f) {
    for (const auto& [name, text] : f.typed) ASSERT_TRUE(app.Type(name, text).ok()) << name;
    for (const std::string& t : f.toggles) ASSERT_TRUE(app.SetToggle(t, true).ok()) << t;
}

Fields Modern(std::string players, std::string mafia, std::string day, std::string hall,
              std::vector<std::string> toggles = {}) {
    return {{{"modernPlayerNumberInput", players},
             {"modernMafiaNumberInput", mafia},
             {"modernDayTimeInput", day},
             {"modernTownHallInput", hall}},
            std::move(toggles)};
}

// There is no mafia field here: the randomizer works the number of Mafia slots out from the player
// count and a share.
Fields Randomizer(std::string players, std::string day, std::string hall,
                  std::vector<std::string> toggles = {}) {
    return {{{"randomizerPlayerNumberInput", players},
             {"randomizerDayTimeInput", day},
             {"randomizerTownHallInput", hall}},
            std::move(toggles)};
}

const std::set<std::string>& JobTitles() {
    // Built on the first call and kept, since the tests look titles up for each player over many
    // seeds.
    static const std::set<std::string> titles = [] {
        const std::vector<std::string> list = content::JobTitles();
        return std::set<std::string>(list.begin(), list.end());
    }();
    return titles;
}

// ---------------------------------------------------------------------------------------------
// Refusals: the first problem, in order, and nothing else happens.

struct RefusalCase : test::NamedCase {
    // Also decides which start button the test presses, by comparing this pointer with
    // OpenModernSetUp.
    void (*open)(App&);
    Fields fields;
    const char* message;
    const char* menu;
};

// One refused entry for each instance, run in an app of its own.
class SetUpRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SetUpRefusal, ShowsTheFirstProblemAndChangesNothing) {
    const RefusalCase& c = GetParam();
    ModeApp t(1, c.open, /*drawLimit=*/0);  // a refusal draws nothing
    ASSERT_NO_FATAL_FAILURE(Fill(t.app, c.fields));
    // Any opener but the modern one gets the randomizer's button, so cases for a third mode would
    // need a branch of their own.
    const std::string start =
        c.open == OpenModernSetUp ? "StartGameModernButton" : "StartGameRandomizerButton";
    ASSERT_TRUE(t.app.Click(start).ok());
    EXPECT_EQ(t.PopUp(), c.message);
    EXPECT_TRUE(t.Shown(c.menu));
    EXPECT_FALSE(t.Shown("playerNamesMenu"));
    // An empty roster, a player number of 0 and an empty loop are the state of an app in which
    // nothing has been dealt, so the refusal must have come before any of them was written.
    EXPECT_TRUE(t.data().players.empty());
    EXPECT_EQ(t.data().playerNumber, 0);
    EXPECT_TRUE(t.app.main().gameManager.gameLoop.empty());
}

// The messages are spelled out rather than read from the mode table, so a changed wording there
// fails here.
constexpr const char* kNoPlayers = "Please enter the number of players before pressing next.";
constexpr const char* kNoMafia = "Please enter the number of mafia members before pressing next.";
constexpr const char* kNoDay = "Please enter the time for the day period before pressing next.";
constexpr const char* kNoHall =
    "Please enter the time for the townhall period before pressing next.";
constexpr const char* kNotWhole = "Please enter whole numbers only.";
constexpr const char* kTooLow = "The number of players is too low.";
constexpr const char* kTooHigh = "The number of players is too high.";
constexpr const char* kNoTime = "Please enter a time for the length of the discussion period.";
constexpr const char* kModernSetUpMenu = "ModernGameSetupMenu";
constexpr const char* kRandomizer = "RandomizerGameSetupMenu";

// The empty cases fill one more field each time, so the message moves along: nothing typed names
// the players, "5" the mafia, "5", "1" the day, and "5", "1", "2" the town hall. 3 and 16 lie just
// outside the table of 4 to 15. ModernRolesOverPlayers asks for four town roles beside 1 mafia
// member, five in all for 4 players. ModernMafiaRoles has seats enough with 6 players, but two
// mafia roles for a single member.
INSTANTIATE_TEST_SUITE_P(
    Entries, SetUpRefusal,
    ::testing::Values(RefusalCase{{"ModernAllEmpty"},
                                  OpenModernSetUp,
                                  Modern("", "", "", ""),
                                  kNoPlayers,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernMafiaEmpty"},
                                  OpenModernSetUp,
                                  Modern("5", "", "", ""),
                                  kNoMafia,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernDayEmpty"},
                                  OpenModernSetUp,
                                  Modern("5", "1", "", ""),
                                  kNoDay,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernHallEmpty"},
                                  OpenModernSetUp,
                                  Modern("5", "1", "2", ""),
                                  kNoHall,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernLetters"},
                                  OpenModernSetUp,
                                  Modern("5", "1", "2", "x"),
                                  kNotWhole,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernThree"},
                                  OpenModernSetUp,
                                  Modern("3", "1", "2", "2"),
                                  kTooLow,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernSixteen"},
                                  OpenModernSetUp,
                                  Modern("16", "1", "2", "2"),
                                  kTooHigh,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernNoDay"},
                                  OpenModernSetUp,
                                  Modern("5", "1", "0", "2"),
                                  kNoTime,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernDayBelowZero"},
                                  OpenModernSetUp,
                                  Modern("5", "1", "-3", "2"),
                                  kNoTime,
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernAllMafia"},
                                  OpenModernSetUp,
                                  Modern("5", "5", "2", "2"),
                                  "You cannot have every player be a member of the mafia.",
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernRolesOverPlayers"},
                                  OpenModernSetUp,
                                  Modern("4", "1", "2", "2",
                                         {"modernDoctorToggle", "modernDetectiveToggle",
                                          "modernSheriffToggle", "modernMayorToggle"}),
                                  "You cannot have more roles than there are players",
                                  kModernSetUpMenu},
                      RefusalCase{{"ModernMafiaRoles"},
                                  OpenModernSetUp,
                                  Modern("6", "1", "2", "2",
                                         {"modernGodfatherToggle", "modernFramerToggle"}),
                                  "You cannot have more mafia roles than there are mafia members",
                                  kModernSetUpMenu},
                      RefusalCase{{"RandomizerAllEmpty"},
                                  OpenRandomizerSetUp,
                                  Randomizer("", "", ""),
                                  kNoPlayers,
                                  kRandomizer},
                      RefusalCase{{"RandomizerDayEmpty"},
                                  OpenRandomizerSetUp,
                                  Randomizer("6", "", "1"),
                                  kNoDay,
                                  kRandomizer},
                      RefusalCase{{"RandomizerHallEmpty"},
                                  OpenRandomizerSetUp,
                                  Randomizer("6", "1", ""),
                                  kNoHall,
                                  kRandomizer},
                      RefusalCase{{"RandomizerLetters"},
                                  OpenRandomizerSetUp,
                                  Randomizer("six", "1", "1"),
                                  kNotWhole,
                                  kRandomizer},
                      RefusalCase{{"RandomizerThree"},
                                  OpenRandomizerSetUp,
                                  Randomizer("3", "1", "1"),
                                  kTooLow,
                                  kRandomizer},
                      RefusalCase{{"RandomizerSixteen"},
                                  OpenRandomizerSetUp,
                                  Randomizer("16", "1", "1"),
                                  kTooHigh,
                                  kRandomizer},
                      RefusalCase{{"RandomizerNoDay"},
                                  OpenRandomizerSetUp,
                                  Randomizer("6", "0", "1"),
                                  kNoTime,
                                  kRandomizer}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// The modern set-up.

TEST(ModernSetUp, AnyTownHallTimeIsTakenAndTheModernLoopChosen) {
    // The town hall has no lower limit, unlike the day: 0 and -2 are taken as they are. The
    // largest int32_t shows that the seconds are worked out in floating point, as 2147483647 * 60
    // = 128849018820 would overflow 32 bits.
    for (const auto& [hall, seconds] : std::vector<std::pair<std::string, double>>{
             {"0", 0.0}, {"-2", -120.0}, {"4", 240.0}, {"2147483647", 128849018820.0}}) {
        SCOPED_TRACE(hall);
        ModeApp t(7, OpenModernSetUp);
        ASSERT_NO_FATAL_FAILURE(Fill(t.app, Modern("5", "1", "3", hall)));
        ASSERT_TRUE(t.app.Click("StartGameModernButton").ok());
        EXPECT_TRUE(t.Shown("playerNamesMenu"));
        EXPECT_FALSE(t.Shown(kModernSetUpMenu));
        // Exact comparison is sound here: a double holds whole numbers of this size without
        // rounding.
        EXPECT_EQ(t.data().TownHallTime, seconds);
        EXPECT_EQ(t.data().DisscussionTime, 180.0);
        EXPECT_EQ(t.data().cTime, 30.0);
        const GameManager& gm = t.app.main().gameManager;
        EXPECT_EQ(gm.gameLoop, t.data().gameModeModern);
        EXPECT_EQ(gm.firstState, RoundScripts::RoleDoubleRoleState);
        EXPECT_EQ(gm.endState, RoundScripts::WinScreenState);
        // Everybody keeps the job drawn for him.
        for (const auto& p : t.data().players) EXPECT_EQ(JobTitles().count(p.job), 1u) << p.job;
    }
}

TEST(ModernSetUp, APublicTownRoleReadsAsTheHoldersJob) {
    // Fifty seeds, so the result cannot hang on one lucky seating.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        ModeApp t(seed, OpenModernSetUp);
        // The Sheriff is public and the Mayor is not, so the same deal shows both outcomes: one
        // job that names the role and one that keeps a drawn title.
        ASSERT_NO_FATAL_FAILURE(Fill(
            t.app,
            Modern("6", "2", "2", "2",
                   {"modernSheriffToggle", "modernSheriffPublicToggle", "modernMayorToggle"})));
        ASSERT_TRUE(t.app.Click("StartGameModernButton").ok());
        int sheriffs = 0;
        for (const auto& p : t.data().players) {
            if (p.job == "Sheriff") {
                ++sheriffs;
                EXPECT_EQ(p.role, Role::Sheriff);
            } else {
                // The Mayor falls in this branch too, since his public toggle was left off.
                EXPECT_EQ(JobTitles().count(p.job), 1u) << p.job;
            }
        }
        EXPECT_EQ(sheriffs, 1);
        const std::vector<std::string> roles = SeatRoles(t.data());
        // No special mafia role was switched on, so both mafia members are plain.
        EXPECT_EQ(std::count(roles.begin(), roles.end(), "Mafia"), 2);
    }
}

TEST(ModernSetUp, APublicSwitchWaitsForItsRoleAndCountsOnlyWithIt) {
    ModeApp t(3, OpenModernSetUp);
    // The public toggle cannot be moved while its role is off, in either direction: here it
    // refuses to go on, and further down it refuses to go off.
    ASSERT_FALSE(t.app.SetToggle("modernDoctorPublicToggle", true).ok())
        << "a role that is not in the game cannot be public";
    ASSERT_TRUE(t.app.SetToggle("modernDoctorToggle", true).ok());
    ASSERT_TRUE(t.app.SetToggle("modernDoctorPublicToggle", true).ok());
    // Turns the role off after its public toggle was switched on. That leftover choice must not
    // bring a Doctor into the deal, which the loop at the end checks by role and by job.
    ASSERT_TRUE(t.app.SetToggle("modernDoctorToggle", false).ok());
    ASSERT_FALSE(t.app.SetToggle("modernDoctorPublicToggle", false).ok());
    ASSERT_NO_FATAL_FAILURE(Fill(t.app, Modern("5", "1", "2", "2")));
    ASSERT_TRUE(t.app.Click("StartGameModernButton").ok());
    for (const auto& p : t.data().players) {
        EXPECT_NE(p.role, Role::Doctor);
        EXPECT_NE(p.job, "Doctor");
    }
}

TEST(ModernSetUp, OnlyTownRolesCanBePublic) {
    ModeApp t(11, OpenModernSetUp);
    // These roles have no public toggle at all, so the lookup by name finds nothing.
    for (const char* stem :
         {"Godfather", "Disabler", "Framer", "Lover", "Jester", "SerialKiller"}) {
        EXPECT_EQ(t.app.scene().Find(std::string("modern") + stem + "PublicToggle"), nullptr)
            << stem;
    }
    // Each role goes in before its public toggle, the order Fill needs.
    std::vector<std::string> all;
    for (const char* stem : {"Doctor", "Detective", "Sheriff", "Mayor", "Lookout", "Vigilante"}) {
        all.push_back(std::string("modern") + stem + "Toggle");
        all.push_back(std::string("modern") + stem + "PublicToggle");
    }
    for (const char* stem :
         {"Godfather", "Disabler", "Framer", "Lover", "Jester", "SerialKiller"}) {
        all.push_back(std::string("modern") + stem + "Toggle");
    }
    // Twelve roles for 15 players: six town, three mafia and three independent. The 3 mafia
    // members are just enough for the three mafia roles, so the set-up is not refused and three
    // seats are left over.
    ASSERT_NO_FATAL_FAILURE(Fill(t.app, Modern("15", "3", "2", "2", all)));
    ASSERT_TRUE(t.app.Click("StartGameModernButton").ok());
    for (const auto& p : t.data().players) {
        // With every town role made public, a town role must show its own name as the job, while
        // mafia, independents and civilians must show an ordinary title.
        const bool town = p.role == Role::Doctor || p.role == Role::Detective ||
                          p.role == Role::Sheriff || p.role == Role::Mayor ||
                          p.role == Role::Lookout || p.role == Role::Vigilante;
        if (town) {
            EXPECT_EQ(p.job, RoleText(p.role));
        } else {
            EXPECT_EQ(JobTitles().count(p.job), 1u) << RoleText(p.role) << " shows " << p.job;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The randomizer set-up.

TEST(RandomizerSetUp, MafiaSlotsAreTheShareRoundedHalvesToEven) {
    // The share of 5 players is 0.3 * 5 = 1.5 and goes up to 2, while 15 give 4.5 and go down to
    // 4: a half goes to the even neighbour. 0.3f is a little over 0.3, so the 4 also needs the
    // product rounded to float; the double product lies just above 4.5 and would give 5.
    const std::map<int32_t, int32_t> slots = {{4, 1},  {5, 2},  {6, 2},  {7, 2},  {8, 2},  {9, 3},
                                              {10, 3}, {11, 3}, {12, 4}, {13, 4}, {14, 4}, {15, 4}};
    for (const auto& [players, expected] : slots) {
        EXPECT_EQ(ButtonManager::MafiaSlots(0.3f, players), expected) << players;
    }
}

TEST(RandomizerSetUp, TheFrequencyIsReadLowThenMediumThenHigh) {
    struct Case {
        bool low, medium, high;
        float chance;
    };
    ModeApp t(1, OpenRandomizerSetUp);
    ModeSetUp& r = t.menus().SetUpOf(content::GameMode::Randomizer);
    // References to the menu's own toggles, in the order low, medium, high, so setting isOn below
    // changes what SpecialRoleChance reads.
    Toggle& low = *r.frequencies[0];
    Toggle& medium = *r.frequencies[1];
    Toggle& high = *r.frequencies[2];
    // The first one that is on wins: low and high together give 0.2, not 0.7. None on gives 0,
    // which means no special roles.
    for (const Case& c : std::vector<Case>{{false, false, false, 0.0f},
                                           {true, false, false, 0.2f},
                                           {false, true, false, 0.5f},
                                           {false, false, true, 0.7f},
                                           {true, false, true, 0.2f},
                                           {false, true, true, 0.5f}}) {
        // Set behind the exclusive group's back, as only a test can.
        low.isOn = c.low;
        medium.isOn = c.medium;
        high.isOn = c.high;
        EXPECT_FLOAT_EQ(r.SpecialRoleChance(), c.chance) << c.low << c.medium << c.high;
    }
    // On the menu they are one choice, which may be left empty.
    low.isOn = medium.isOn = high.isOn = false;
    ASSERT_TRUE(t.app.SetToggle("randomizerLowToggle", true).ok());
    // Switching high on must switch low off, as the group allows one choice at most.
    ASSERT_TRUE(t.app.SetToggle("randomizerHighToggle", true).ok());
    EXPECT_FALSE(low.isOn);
    // The chosen one can be switched off again, which leaves none on and a chance of 0.
    ASSERT_TRUE(t.app.SetToggle("randomizerHighToggle", false).ok());
    EXPECT_FLOAT_EQ(r.SpecialRoleChance(), 0.0f);
}

// The count of each role in a deal.
std::map<Role, int> Census(const GameData& d) {
    std::map<Role, int> count;
    // A role gets an entry only when somebody holds it, so a reader of a const census must ask
    // whether the role is there before using at().
    for (const auto& p : d.players) ++count[p.role];
    return count;
}

// The roles a Mafia slot may give apart from the independents. Adding up both groups gives the
// number of Mafia slots that were dealt.
bool MafiaSide(Role r) {
    return r == Role::Mafia || r == Role::Godfather || r == Role::Disabler || r == Role::Framer;
}
// Independents also come out of Mafia slots, and unlike the special roles they may repeat within a
// deal.
bool Independent(Role r) {
    return r == Role::Lover || r == Role::Jester || r == Role::SerialKiller;
}

TEST(RandomizerDeal, WithoutAFrequencyOnlyTheMafiaAndIndependentsAreDealt) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // seed % 12 runs from 0 to 11, so the tables run from 4 to 15 and the sixty seeds cover
        // each size five times.
        const int32_t players = 4 + static_cast<int32_t>(seed % 12);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << players << " players");
        ModeApp t(seed, OpenRandomizerSetUp);
        ASSERT_NO_FATAL_FAILURE(Fill(t.app, Randomizer(std::to_string(players), "1", "1")));
        ASSERT_TRUE(t.app.Click("StartGameRandomizerButton").ok());
        const std::map<Role, int> count = Census(t.data());
        const int slots = ButtonManager::MafiaSlots(0.3f, players);
        int independents = 0;
        for (const auto& [role, n] : count) {
            if (Independent(role)) independents += n;
            // With a chance of 0 no special role of the town or the mafia may appear, which leaves
            // these.
            const bool allowed = role == Role::Civilian || role == Role::Mafia || Independent(role);
            EXPECT_TRUE(allowed) << RoleText(role);
        }
        // The first Mafia slot gives the plain Mafia and each further slot an independent. With 9
        // players there are 3 slots, so one Mafia and two independents.
        EXPECT_EQ(count.count(Role::Mafia) ? count.at(Role::Mafia) : 0, 1);
        EXPECT_EQ(independents, slots - 1);
        for (const auto& p : t.data().players) EXPECT_EQ(JobTitles().count(p.job), 1u);
    }
}

// Many deals with the high chance: each ends, each slot deals one role at most, the special
// roles stay unique, and each comes up about as often as its weight says.
TEST(RandomizerDeal, ManyDealsEndKeepTheSpecialRolesUniqueAndFollowTheWeights) {
    std::map<Role, int> loneMafia;  // the one Mafia slot of a 4-player game
    constexpr int kGames = 2400;
    for (uint32_t seed = 1; seed <= kGames; ++seed) {
        // Even seeds play with 4 and odd seeds with 15, so each size gets 1200 of the 2400 games.
        const bool four = seed % 2 == 0;
        ModeApp t(seed, OpenRandomizerSetUp);
        ASSERT_NO_FATAL_FAILURE(
            Fill(t.app, Randomizer(four ? "4" : "15", "1", "1", {"randomizerHighToggle"})));
        ASSERT_TRUE(t.app.Click("StartGameRandomizerButton").ok()) << seed;
        const std::map<Role, int> count = Census(t.data());
        int mafiaSlots = 0;
        for (const auto& [role, n] : count) {
            if (MafiaSide(role) || Independent(role)) mafiaSlots += n;
            // Civilians, plain Mafia and independents are left out of this check; the roles that
            // remain may be held by one player at most.
            if (role != Role::Civilian && role != Role::Mafia && !Independent(role)) {
                ASSERT_EQ(n, 1) << RoleText(role) << " twice, seed " << seed;
            }
        }
        // 0.3 * 4 = 1.2 gives one slot and 0.3 * 15 = 4.5 gives four.
        ASSERT_EQ(mafiaSlots, four ? 1 : 4) << "seed " << seed;
        // Only the small games are tallied: with a single slot, its role is one clean draw, not
        // affected by roles already held.
        if (four) {
            for (const auto& p : t.data().players) {
                if (MafiaSide(p.role)) ++loneMafia[p.role];
            }
        }
    }
    // Special with chance 0.7, then by weight 0.6, 0.2, 0.3 of 1.1; plain Mafia otherwise.
    const double games = kGames / 2.0;
    // The four expected shares are 0.3, about 0.382, 0.127 and 0.191, which add up to 1. Over 1200
    // games the standard deviation is about 0.014 or less, so the tolerances are a little over
    // three of them wide. The seeds are fixed, so a run that passes is not a matter of luck.
    EXPECT_NEAR(loneMafia[Role::Mafia] / games, 0.3, 0.045);
    EXPECT_NEAR(loneMafia[Role::Godfather] / games, 0.7 * 0.6 / 1.1, 0.045);
    EXPECT_NEAR(loneMafia[Role::Disabler] / games, 0.7 * 0.2 / 1.1, 0.035);
    EXPECT_NEAR(loneMafia[Role::Framer] / games, 0.7 * 0.3 / 1.1, 0.035);
}

TEST(RandomizerDeal, AGroupWithNothingLeftTakesTheOtherBranchAndTheDealEnds) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // The draw limit of the generator turns a deal that never ends into a failure instead of a
        // hang.
        ModeApp t(seed, OpenRandomizerSetUp);
        ButtonManager& b = t.menus();
        // Only the Godfather and the Doctor can come up, once each.
        b.roleChance[static_cast<std::size_t>(Role::Disabler)] = 0.0f;
        // With these weights at 0 the mafia group holds just the Godfather and the town group just
        // the Doctor. Once he is dealt, a slot that asks for a special role of that group finds
        // none and must take the other branch.
        b.roleChance[static_cast<std::size_t>(Role::Framer)] = 0.0f;
        for (Role r :
             {Role::Detective, Role::Sheriff, Role::Mayor, Role::Lookout, Role::Vigilante}) {
            b.roleChance[static_cast<std::size_t>(r)] = 0.0f;
        }
        ASSERT_NO_FATAL_FAILURE(Fill(t.app, Randomizer("15", "1", "1", {"randomizerHighToggle"})));
        ASSERT_TRUE(t.app.Click("StartGameRandomizerButton").ok());
        // Not const, because operator[] below adds a 0 for a role nobody holds. Those zeros do not
        // disturb the sum of slots further down.
        std::map<Role, int> count = Census(t.data());
        EXPECT_LE(count[Role::Godfather], 1);
        EXPECT_LE(count[Role::Doctor], 1);
        EXPECT_LE(count[Role::Mafia], 1);
        for (Role r : {Role::Disabler, Role::Framer, Role::Detective, Role::Sheriff, Role::Mayor,
                       Role::Lookout, Role::Vigilante}) {
            EXPECT_EQ(count[r], 0) << RoleText(r);
        }
        int mafiaSlots = 0;
        for (const auto& [role, n] : count) {
            if (MafiaSide(role) || Independent(role)) mafiaSlots += n;
        }
        // All four slots of a 15-player game must still be filled after the group has run out.
        EXPECT_EQ(mafiaSlots, 4);
    }
}

// Scripted draws: the chance u, the weight w and the public draw v, in the order the deal takes
// them, and the seat each deal lands on.
struct ScriptedDeal : test::NamedCase {
    int players;
    // Each slot takes its own run of draws, so one value too many or too few shifts the meaning of
    // those after it. A slot that gives a plain Mafia or a Civilian takes only u; an independent
    // takes u and w; a special town role takes u, w and v.
    std::vector<float> floats;
    std::vector<std::string> roles;  // by seat
    std::vector<std::string> jobs;   // by seat: "" for a job title
};

// Runs one script against the real deal, started from the menu like any other game.
class ScriptedDealTest : public ::testing::TestWithParam<ScriptedDeal> {};

TEST_P(ScriptedDealTest, DealsWhatTheDrawsSay) {
    const ScriptedDeal& c = GetParam();
    test::TestApp t(test::TestApp::MainMenu);
    OpenRandomizerSetUp(t.app);
    // The roster's draws are queued before the seats, in the order they are taken; swapping the
    // two would feed seat numbers to the roster.
    ScriptRoster(t.random, c.players);
    // Gives seats 0, 1, 2 and so on, one to a slot, so that the roles listed in a case read in the
    // order they are dealt.
    for (int seat = 0; seat < c.players; ++seat) t.random.ints.push_back(seat);
    t.random.floats.assign(c.floats.begin(), c.floats.end());
    ASSERT_NO_FATAL_FAILURE(
        Fill(t.app, Randomizer(std::to_string(c.players), "1", "1", {"randomizerHighToggle"})));
    ASSERT_TRUE(t.app.Click("StartGameRandomizerButton").ok());
    EXPECT_EQ(SeatRoles(t.gameData()), c.roles);
    for (int seat = 0; seat < c.players; ++seat) {
        const auto& p = t.gameData().players[static_cast<std::size_t>(seat)];
        // An empty entry stands for a secret role or a plain one: the exact title does not matter,
        // only that it comes from the list.
        if (c.jobs[static_cast<std::size_t>(seat)].empty()) {
            EXPECT_EQ(JobTitles().count(p.job), 1u) << seat << " shows " << p.job;
        } else {
            EXPECT_EQ(p.job, c.jobs[static_cast<std::size_t>(seat)]) << seat;
        }
        // Being in love goes with the Lover role for every seat, including two Lovers in one game.
        EXPECT_EQ(p.love, p.role == Role::Lover) << seat;
    }
    // Leftover draws mean that the deal took a shorter path than the script describes, even if the
    // roles happen to match.
    EXPECT_TRUE(t.random.floats.empty()) << "a draw the deal did not take";
}

// Added up in the order of the weights, Godfather, Disabler, Framer. Float addition rounds at each
// step, so another order could miss the deal's own total by a hair and spoil the case that draws
// exactly the total.
const float kSpecialTotal = 0.6f + 0.2f + 0.3f;
const float kTownTotal = 0.5f + 0.3f + 0.8f + 1.0f + 0.2f + 0.1f;

INSTANTIATE_TEST_SUITE_P(
    Draws, ScriptedDealTest,
    ::testing::Values(
        // 4 players: one Mafia slot, three town slots.
        ScriptedDeal{{"PlainMafiaAndAPublicMayor"},
                     4,
                     {0.9f, 0.1f, 2.0f, 0.999f, 0.9f, 0.9f},
                     {"Mafia", "Mayor", "Civilian", "Civilian"},
                     {"", "Mayor", "", ""}},
        ScriptedDeal{{"AMayorWithVAtOneStaysSecret"},
                     4,
                     {0.9f, 0.1f, 2.0f, 1.0f, 0.9f, 0.9f},
                     {"Mafia", "Mayor", "Civilian", "Civilian"},
                     {"", "", "", ""}},
        ScriptedDeal{{"TheWholeTotalFallsToTheLastOfTheGroup"},
                     4,
                     {0.1f, kSpecialTotal, 0.1f, kTownTotal, 0.5f, 0.9f, 0.9f},
                     {"Framer", "Vigilante", "Civilian", "Civilian"},
                     {"", "", "", ""}},
        ScriptedDeal{{"AHeldRoleIsNotDrawnAgain"},
                     4,
                     {0.9f, 0.1f, 0.0f, 0.9f, 0.1f, 0.0f, 0.9f, 0.9f},
                     {"Mafia", "Doctor", "Detective", "Civilian"},
                     {"", "", "", ""}},
        // 9 players: three Mafia slots; the later two draw independents, which may repeat.
        ScriptedDeal{{"TwoJesters"},
                     9,
                     {0.9f, 0.9f, 0.25f, 0.9f, 0.25f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f},
                     {"Mafia", "Jester", "Jester", "Civilian", "Civilian", "Civilian", "Civilian",
                      "Civilian", "Civilian"},
                     {"", "", "", "", "", "", "", "", ""}},
        ScriptedDeal{{"TwoLoversBothInLove"},
                     9,
                     {0.9f, 0.9f, 0.05f, 0.9f, 0.05f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f},
                     {"Mafia", "Lover", "Lover", "Civilian", "Civilian", "Civilian", "Civilian",
                      "Civilian", "Civilian"},
                     {"", "", "", "", "", "", "", "", ""}},
        // 5 players: two Mafia slots.
        ScriptedDeal{{"ASpecialFirstSlotLeavesNoPlainMafia"},
                     5,
                     {0.1f, 0.0f, 0.9f, 0.15f, 0.9f, 0.9f, 0.9f},
                     {"Godfather", "SerialKiller", "Civilian", "Civilian", "Civilian"},
                     {"", "", "", "", ""}}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// A set-up that cannot be dealt is refused, whichever check let it through.

constexpr const char* kNoSeat = "There are not enough players to deal every role to.";

// Classic asks for no town hall time, so it has three fields.
Fields Classic(std::string players, std::string mafia, std::string minutes,
               std::vector<std::string> toggles = {}) {
    return {
        {{"playerNumberInput", players}, {"mafiaNumberInput", mafia}, {"timeNumberInput", minutes}},
        std::move(toggles)};
}

// Who sits where, with what job and whether in love: what a half-done deal would change.
std::vector<std::string> SeatsDealt(const GameData& d) {
    std::vector<std::string> seats;
    for (const auto& p : d.players) {
        // Role, job and love are joined into one string for each seat, so comparing two vectors
        // shows any change and prints the seat that differs.
        seats.push_back(RoleText(p.role) + "|" + p.job + "|" + (p.love ? "in love" : "-"));
    }
    return seats;
}

// Two set-ups played one after the other in the same app: the first must go through and the second
// must get stuck.
struct StuckDealCase : test::NamedCase {
    void (*open)(App&);
    const char* start;
    const char* menu;
    // Needs a single seat, which even a source stuck on 0 can give, so this deal succeeds and
    // leaves a roster to compare with.
    Fields fourPlayers;  // one Mafia member and nothing else to deal
    Fields fivePlayers;  // a second role to deal after the Mafia's
};

// Runs the stuck deal once for each of the modes listed below.
class StuckDealTest : public ::testing::TestWithParam<StuckDealCase> {};

// A source that runs dry gives seat 0 for ever: the first role takes it and the second never
// finds a Civilian. The deal gives up, and the set-up stands as the names menu's Back left it.
TEST_P(StuckDealTest, ASourceThatKeepsGivingATakenSeatIsRefusedAndNothingIsDealt) {
    const StuckDealCase& c = GetParam();
    test::TestApp t(test::TestApp::MainMenu);
    c.open(t.app);
    // Scripts the first roster alone. No seats are queued, so the seat draws of both deals come
    // from the dry source.
    ScriptRoster(t.random, 4);
    ASSERT_NO_FATAL_FAILURE(Fill(t.app, c.fourPlayers));
    ASSERT_TRUE(t.app.Click(c.start).ok());
    ASSERT_TRUE(t.Get<Panel>("playerNamesMenu").IsShown());
    ASSERT_TRUE(t.app.Click("playerNamesMenuBack").ok());
    // Taken after going back and before the second set-up is typed, so it is the state the failed
    // deal has to restore.
    const std::vector<std::string> seated = SeatsDealt(t.gameData());
    const GameManager& gm = t.gameManager();
    // A copy, not a reference, since gm goes on showing the live loop that the second deal could
    // change.
    const std::vector<RoundScripts> loop = gm.gameLoop;
    ASSERT_EQ(seated.size(), 4u);

    ASSERT_NO_FATAL_FAILURE(Fill(t.app, c.fivePlayers));
    // The click itself succeeds; the refusal shows in the pop-up and in what has not changed.
    ASSERT_TRUE(t.app.Click(c.start).ok());

    EXPECT_EQ(t.Get<Label>("popUpText").text, kNoSeat);
    EXPECT_TRUE(t.Get<Panel>("popUpMenu").IsShown());
    EXPECT_TRUE(t.Get<Panel>(c.menu).IsShown());
    EXPECT_FALSE(t.Get<Panel>("playerNamesMenu").IsShown());
    EXPECT_TRUE(t.Get<ListContainer>("playerNamesList").children.empty());
    EXPECT_EQ(SeatsDealt(t.gameData()), seated) << "the roster the deal found was not put back";
    // Still the 4 of the first set-up, not the 5 just typed.
    EXPECT_EQ(t.gameData().playerNumber, 4);
    EXPECT_EQ(gm.gameLoop, loop);
    // The button that starts the game sits on the names menu, which is hidden, so pressing it must
    // fail.
    EXPECT_FALSE(t.app.Click("PlayerNamesDecided").ok()) << "a game could be started";
    // Lets a second pass, so that a game started by mistake would have had time to show itself in
    // the checks below.
    t.app.Advance(1.0);
    EXPECT_FALSE(t.Get<Panel>("GameMenu").IsShown());
    EXPECT_EQ(gm.LiveState(RoundScripts::RoleState), nullptr);
    EXPECT_EQ(gm.LiveState(RoundScripts::RoleDoubleRoleState), nullptr);
}

// Classic and modern get their second role from the Doctor toggle. The randomizer needs no toggle:
// 4 players have one Mafia slot, 0.3 * 4 = 1.2, and 5 players have two, as 1.5 rounds to 2, so the
// fifth player alone brings a second role.
INSTANTIATE_TEST_SUITE_P(
    Modes, StuckDealTest,
    ::testing::Values(StuckDealCase{{"Classic"},
                                    OpenClassicSetUp,
                                    "StartGameClassicButton",
                                    "ClassicGameSetupMenu",
                                    Classic("4", "1", "3"),
                                    Classic("5", "1", "3", {"doctorToggle"})},
                      StuckDealCase{{"ModernWithAPublicRole"},
                                    OpenModernSetUp,
                                    "StartGameModernButton",
                                    kModernSetUpMenu,
                                    Modern("4", "1", "3", "2"),
                                    Modern("5", "1", "3", "2",
                                           {"modernDoctorToggle", "modernDoctorPublicToggle"})},
                      // Without a frequency the draws of 0 give a plain Mafia and then a Lover.
                      StuckDealCase{{"Randomizer"},
                                    OpenRandomizerSetUp,
                                    "StartGameRandomizerButton",
                                    kRandomizer,
                                    Randomizer("4", "3", "2"),
                                    Randomizer("5", "3", "2")}),
    test::CaseName());

// The randomizer's Mafia share is tuning the set-up never checks: past the whole table, or
// below nothing so that the town's slots outnumber the seats, it asks for more roles than
// there are players.
struct ShareCase : test::NamedCase {
    // Put in place of the usual 0.3; no field on the menu can set it.
    float share;
};

// Each share makes a set-up whose fields are all valid but whose slots cannot be dealt.
class UndealableShareTest : public ::testing::TestWithParam<ShareCase> {};

// The draw limit of 0 is what tests the name: the counts must be compared before the first draw
// for the roster or the deal.
TEST_P(UndealableShareTest, IsRefusedBeforeAnythingIsDrawn) {
    ModeApp t(1, OpenRandomizerSetUp, /*drawLimit=*/0);
    // Set after the menu is open and before the start button is pressed, since the slots are
    // worked out from it then.
    t.menus().mafiaPrecentage = GetParam().share;
    ASSERT_NO_FATAL_FAILURE(Fill(t.app, Randomizer("4", "3", "2", {"randomizerHighToggle"})));
    ASSERT_TRUE(t.app.Click("StartGameRandomizerButton").ok());
    EXPECT_EQ(t.PopUp(), kNoSeat);
    EXPECT_TRUE(t.Shown("popUpMenu"));
    EXPECT_TRUE(t.Shown(kRandomizer));
    EXPECT_FALSE(t.Shown("playerNamesMenu"));
    // No earlier game was dealt in this app, so putting the roster back means an empty one, with a
    // player number of 0 and no loop.
    EXPECT_TRUE(t.data().players.empty());
    EXPECT_EQ(t.data().playerNumber, 0);
    EXPECT_TRUE(t.app.main().gameManager.gameLoop.empty());
}

// All with 4 players: 1.25 * 4 = 5 and 2 * 4 = 8 Mafia slots are more than the seats. -1 * 4 = -4
// leaves 4 - (-4) = 8 slots for the town, which is more than the seats too.
INSTANTIATE_TEST_SUITE_P(Shares, UndealableShareTest,
                         ::testing::Values(ShareCase{{"FiveSlotsForFour"}, 1.25f},
                                           ShareCase{{"TwiceTheTable"}, 2.0f},
                                           // No Mafia slot, and eight town slots for the six
                                           // town roles.
                                           ShareCase{{"BelowNothing"}, -1.0f}),
                         test::CaseName());

// The largest share that can still be dealt: slots equal seats, 4 of 4 or 15 of 15, and nothing is
// left for the town. It marks the near side of the bound whose far side the cases above refuse.
TEST(RandomizerDeal, AShareOfTheWholeTableFillsEverySeatAndTheDealEnds) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Both ends of the allowed table size are tried, twenty seeds each.
        const int32_t players = seed % 2 == 0 ? 4 : 15;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << players << " players");
        ModeApp t(seed, OpenRandomizerSetUp);
        t.menus().mafiaPrecentage = 1.0f;
        ASSERT_NO_FATAL_FAILURE(
            Fill(t.app, Randomizer(std::to_string(players), "3", "2", {"randomizerHighToggle"})));
        ASSERT_TRUE(t.app.Click("StartGameRandomizerButton").ok());
        // Prints the pop-up's message on failure, which tells a refusal apart from a deal that
        // went wrong.
        ASSERT_FALSE(t.Shown("popUpMenu")) << t.PopUp();
        ASSERT_TRUE(t.Shown("playerNamesMenu"));
        ASSERT_EQ(t.data().players.size(), static_cast<std::size_t>(players));
        for (const auto& p : t.data().players) {
            // Not even a Civilian may appear, since each seat is filled from a Mafia slot. Fifteen
            // such slots can be filled because independents may repeat.
            EXPECT_TRUE(MafiaSide(p.role) || Independent(p.role)) << RoleText(p.role);
        }
    }
}

}  // namespace
}  // namespace mafia
