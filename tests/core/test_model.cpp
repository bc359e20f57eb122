/*
 * Checks the game's rules and data through GameData: how roles map to factions and texts, how a
 * roster is dealt and queried, which mafia member is picked first, and what the built-in content
 * tables must hold. Most roster tests share a fixture that deals chosen roles into seats and then
 * clears the record of draws, so a test sees only the draws of the call it checks. Random results
 * are pinned in two ways, by scripting the values drawn and by comparing the recorded ranges with
 * table lengths. One test uses a seeded generator instead, to check that a choice is spread
 * evenly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Looks.h"
#include "content/GameLoops.h"
#include "content/JobTitles.h"
#include "content/LookTables.h"
#include "content/RoundScripts.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/SeededRandom.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

// Scripted draws that also keep the range of every integer draw, so a test can tell which
// table each draw was made over.
class RecordingRandom : public ScriptedRandom {
public:
    // One entry for each integer draw, in call order, as the two arguments passed. It grows until
    // a test or Deal clears it.
    std::vector<std::pair<int32_t, int32_t>> intRanges;
    int32_t RandomInt(int32_t a, int32_t b) override {
        intRanges.emplace_back(a, b);
        // The qualified call reaches the base version, which supplies the scripted value; an
        // unqualified call would recurse into this override.
        return ScriptedRandom::RandomInt(a, b);
    }
};

using test::Looks;

// Copies a player's fields into a tuple of values, so the result is a snapshot that stays as it
// was when the player is changed later. Two snapshots compare field by field with a single
// equality check.
auto Everything(const PlayerClass& p) {
    return std::tuple(p.name, p.role, p.alive, p.love, p.job, Looks(p));
}

// The range expected for an index draw over a table. The upper bound is the length itself, one
// past the last index, so a table of 8 entries gives {0, 8}.
std::pair<int32_t, int32_t> Over(std::size_t length) {
    return {0, static_cast<int32_t>(length)};
}

// One player of a hand-dealt roster. The default lets a test write {Role::Doctor} for a living
// player and name the second field only for a dead one.
struct Seat {
    Role role;
    bool alive = true;
};

// A game whose roster is dealt by hand.
class RosterTest : public ::testing::Test {
protected:
    // Makes one player for each seat, with the player id equal to the seat's position. InitPlayers
    // gives everyone fresh fields first, so marks such as love left by an earlier deal in the same
    // test are gone.
    void Deal(const std::vector<Seat>& seats) {
        game.InitPlayers(static_cast<int32_t>(seats.size()));
        for (std::size_t i = 0; i < seats.size(); ++i) {
            game.players[i].role = seats[i].role;
            game.players[i].alive = seats[i].alive;
        }
        // InitPlayers makes ten integer draws a player, so three seats leave thirty entries here.
        // Dropping them lets a test expect exact ranges and counts for its own call. The scripted
        // values are not reset, so a script meant for a later call has to be set after Deal.
        random.intRanges.clear();
        random.intDraws = 0;
    }

    RecordingRandom random;
    // Declared after random because members are constructed in declaration order and the game
    // needs the generator when it is built.
    GameData game{random};
};

// ---------------------------------------------------------------------------------------------
// Roles and factions

TEST_F(RosterTest, EveryRoleHasItsFactionNameAndInvestigationResult) {
    struct Row {
        Role role;
        int32_t value;
        Faction faction;
        const char* name;
        const char* investigation;
    };
    // The investigation text does not follow the faction in two rows: the Godfather is Mafia but
    // reads as Civilian, and the Lover is in the Civilian faction but reads as Independent. None
    // and ALLMAFIA have blank texts.
    const std::vector<Row> table = {
        {Role::Civilian, 0, Faction::Civilian, "Civilian", "Civilian"},
        {Role::Mafia, 1, Faction::Mafia, "Member of the Mafia", "Member of the Mafia"},
        {Role::Doctor, 2, Faction::Civilian, "Doctor", "Civilian"},
        {Role::Detective, 3, Faction::Civilian, "Detective", "Civilian"},
        {Role::None, 4, Faction::None, "", ""},
        {Role::Godfather, 5, Faction::Mafia, "Godfather", "Civilian"},
        {Role::Jester, 6, Faction::None, "Jester", "Independent"},
        {Role::Lover, 7, Faction::Civilian, "Lover", "Independent"},
        {Role::Sheriff, 8, Faction::Civilian, "Sheriff", "Civilian"},
        {Role::Mayor, 9, Faction::Civilian, "Mayor", "Civilian"},
        {Role::Lookout, 10, Faction::Civilian, "Lookout", "Civilian"},
        {Role::Vigilante, 11, Faction::Civilian, "Vigilante", "Civilian"},
        {Role::Disabler, 12, Faction::Mafia, "Disabler", "Member of the Mafia"},
        {Role::Framer, 13, Faction::Mafia, "Framer", "Member of the Mafia"},
        {Role::SerialKiller, 14, Faction::None, "Serial Killer", "Independent"},
        {Role::ALLMAFIA, 15, Faction::None, "", ""},
    };
    std::vector<Seat> seats;
    // Seats follow the table's order, so player i holds the role of row i and one index serves
    // both in the loop below.
    for (const Row& row : table) seats.push_back({row.role});
    Deal(seats);

    for (std::size_t i = 0; i < table.size(); ++i) {
        const Row& row = table[i];
        const auto id = static_cast<int32_t>(i);
        SCOPED_TRACE(testing::Message() << "role value " << row.value);
        EXPECT_EQ(static_cast<int32_t>(row.role), row.value);
        EXPECT_EQ(GameData::rolesFaction(row.role), row.faction);
        // Ties the two functions together: the name looked up from a role must equal the name of
        // the faction that role maps to.
        EXPECT_EQ(GameData::RolesFactionName(row.role), GameData::FactionName(row.faction));
        EXPECT_EQ(game.RoleName(id), row.name);
        // The second argument is the id of the framed player, and -1 means nobody is framed.
        EXPECT_EQ(game.DetectiveRoleName(id, -1), row.investigation);
        // Framing someone else does not change this player's result.
        EXPECT_EQ(game.DetectiveRoleName(id, id == 0 ? 1 : 0), row.investigation);
    }
}

TEST(Roles, ValuesOutsideTheTableBelongToNoFaction) {
    // 15 is ALLMAFIA, the first value past the playable roles, and the others lie well outside on
    // both sides.
    for (const int32_t v : {15, -1, 99, 1000000}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(GameData::rolesFaction(static_cast<Role>(v)), Faction::None);
    }
}

// A row missing or doubled would give a role no texts, or the texts of another.
TEST(RoleTable, HoldsEveryRoleValueOnceAndNoFilter) {
    std::set<int32_t> values;
    for (const RoleInfo& row : Roles()) {
        // insert reports false in second when the value was already in the set, which is how a
        // doubled row shows up.
        EXPECT_TRUE(values.insert(static_cast<int32_t>(row.role)).second)
            << "role " << static_cast<int32_t>(row.role) << " has two rows";
        // Compares addresses, not contents, so the lookup has to return this very row of the
        // table. With two rows for one role, at least one of them would fail here.
        EXPECT_EQ(FindRole(row.role), &row);
    }
    // None, value 4, does have a row, while ALLMAFIA, value 15, must not. Comparing whole sets
    // catches both a missing role and an extra one.
    EXPECT_EQ(values, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(FindRole(Role::ALLMAFIA), nullptr);
    EXPECT_EQ(FindRole(static_cast<Role>(-1)), nullptr);
}

// What the set-ups, the night and the death report need of a row, for every row at once.
TEST(RoleTable, EveryRowCarriesWhatItsRoleNeeds) {
    for (const RoleInfo& row : Roles()) {
        SCOPED_TRACE(row.name);
        // A row with a toggle stem belongs to a role that is switched on by itself in a set-up, so
        // the pointer doubles as a yes or no answer.
        const bool dealtByToggle = row.toggleStem != nullptr;
        // Civilian is what is left over, Mafia is counted, None is never dealt.
        EXPECT_EQ(dealtByToggle,
                  row.role != Role::Civilian && row.role != Role::Mafia && row.role != Role::None);
        EXPECT_EQ(row.deathLine.has_value(), row.role != Role::None);
        // A role that wakes at night has both lines, so the randomizer night can call it too.
        EXPECT_EQ(row.wakeClip.has_value(), row.wakeIfPresentClip.has_value());
        // The rank orders the mafia members when a killer is chosen; a negative rank marks a role
        // that takes no part in that choice. The equality works both ways, so a mafia row without
        // a rank fails just as a town row with one does.
        EXPECT_EQ(row.killerRank >= 0, row.faction == Faction::Mafia);
        // Only town roles can be public; the Mafia's side is the Mafia faction.
        EXPECT_TRUE(!row.canBePublic || row.side == Side::Town);
        EXPECT_TRUE(row.canBePublic || row.publicChance == 0.0f);
        // This holds in one direction only: a row on the Mafia side must be in the Mafia faction,
        // but a Mafia faction row on another side would still pass.
        EXPECT_TRUE(row.side != Side::Mafia || row.faction == Faction::Mafia);
    }
}

TEST(Roles, FactionNames) {
    struct Case {
        Faction faction;
        const char* name;
    };
    // Faction::None is called "independent", whereas a value outside the enum gives "None", so the
    // two cases can be told apart in the text.
    const std::vector<Case> cases = {
        {Faction::Civilian, "civilian"},    {Faction::Mafia, "mafia member"},
        {Faction::None, "independent"},     {static_cast<Faction>(7), "None"},
        {static_cast<Faction>(-1), "None"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameData::FactionName(c.faction), c.name)
            << "faction value " << static_cast<int32_t>(c.faction);
    }
    // The numbers themselves are fixed here, so reordering the enum fails even if all the names
    // still match.
    EXPECT_EQ(static_cast<int32_t>(Faction::Civilian), 0);
    EXPECT_EQ(static_cast<int32_t>(Faction::Mafia), 1);
    EXPECT_EQ(static_cast<int32_t>(Faction::None), 2);
}

TEST(Roles, RolesFactionNameOfTheRolesThatAreEasyToGetWrong) {
    struct Case {
        Role role;
        const char* name;
    };
    // ALLMAFIA comes out as independent despite its name, because it has no row in the role table
    // and so belongs to no faction. The Lover counts as civilian here although an investigation
    // calls that role Independent.
    const std::vector<Case> cases = {
        {Role::Lover, "civilian"},           {Role::Jester, "independent"},
        {Role::SerialKiller, "independent"}, {Role::Godfather, "mafia member"},
        {Role::Disabler, "mafia member"},    {Role::Framer, "mafia member"},
        {Role::ALLMAFIA, "independent"},     {Role::Civilian, "civilian"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameData::RolesFactionName(c.role), c.name)
            << "role value " << static_cast<int32_t>(c.role);
    }
}

TEST_F(RosterTest, TheFramedPlayerReadsAsMafiaWhateverTheRole) {
    const std::vector<Role> roles = {Role::Godfather, Role::Jester, Role::Civilian,    Role::Mafia,
                                     Role::None,      Role::Doctor, Role::SerialKiller};
    std::vector<Seat> seats;
    for (const Role r : roles) seats.push_back({r});
    Deal(seats);
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const auto id = static_cast<int32_t>(i);
        // Passing the player's own id as the framed one overrides the normal result: the Godfather
        // would otherwise read as Civilian, and a player with role None would be blank.
        EXPECT_EQ(game.DetectiveRoleName(id, id), "Member of the Mafia")
            << "role value " << static_cast<int32_t>(roles[i]);
    }
}

TEST_F(RosterTest, DescriptionsOfRoles) {
    // The last two seats hold roles without a description, one with a blank row in the role table
    // and one with no row at all, and both must give an empty string.
    Deal({{Role::Civilian}, {Role::Mafia}, {Role::None}, {Role::ALLMAFIA}});
    EXPECT_EQ(game.Desc(0),
              "Faction: Civilian.\n\nGoal: kill all mafia members.\n\nAbilities: none.");
    EXPECT_EQ(game.Desc(1),
              "Faction: Mafia.\n\nGoal: kill all civilians.\n\nAbilities: Can murder people during "
              "the night.");
    EXPECT_EQ(game.Desc(2), "");
    EXPECT_EQ(game.Desc(3), "");
    // A player with no role is blank everywhere except when framed.
    EXPECT_EQ(game.RoleName(2), "");
    EXPECT_EQ(game.DetectiveRoleName(2, -1), "");
}

// ---------------------------------------------------------------------------------------------
// Dealing the roster

TEST_F(RosterTest, InitPlayersDrawsTenValuesAPlayerInOrderOverEachTable) {
    // Distinct values per player, so a swapped pair of draws shows up as a wrong field.
    const std::vector<std::array<int32_t, 10>> scripted = {
        {20, 6, 1, 7, 2, 5, 3, 4, 8, 9},
        {27, 5, 4, 1, 3, 7, 2, 6, 9, 8},
    };
    // The rows are joined into one queue of twenty values because a player's ten draws finish
    // before the next player's begin.
    for (const auto& draws : scripted)
        random.ints.insert(random.ints.end(), draws.begin(), draws.end());

    game.InitPlayers(2);

    ASSERT_EQ(game.players.size(), 2u);
    for (std::size_t i = 0; i < scripted.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "player " << i);
        const PlayerClass& p = game.players[i];
        const auto& d = scripted[i];
        EXPECT_EQ(p.name, "Name");
        EXPECT_EQ(p.role, Role::Civilian);
        EXPECT_TRUE(p.alive);
        EXPECT_FALSE(p.love);
        EXPECT_EQ(p.job, game.jobtitles[static_cast<std::size_t>(d[0])]);
        EXPECT_EQ(Looks(p),
                  (std::array<int32_t, 9>{d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9]}));
    }

    // The ranges show which table each draw was made over, but two tables of equal length look the
    // same here. The distinct scripted values checked above cover that case. There is no draw over
    // the hair back table.
    const std::vector<std::pair<int32_t, int32_t>> onePlayer = {
        Over(game.jobtitles.size()),           Over(game.characterEyes.size()),
        Over(game.characterNoses.size()),      Over(game.characterMouths.size()),
        Over(game.characterBrows.size()),      Over(game.characterHairFront.size()),
        Over(game.characterSkinColors.size()), Over(game.characterHairColors.size()),
        Over(game.characterBodyColors.size()), Over(game.characterBackgroundColors.size()),
    };
    std::vector<std::pair<int32_t, int32_t>> expected = onePlayer;
    expected.insert(expected.end(), onePlayer.begin(), onePlayer.end());
    EXPECT_EQ(random.intRanges, expected);
    EXPECT_EQ(random.floatDraws, 0);
}

TEST_F(RosterTest, ASecondInitPlayersReplacesTheWholeRoster) {
    game.InitPlayers(5);
    // Changes the fields that a deal must reset, so a roster that was only resized from 5 to 3
    // would keep these values in seat 0 and fail.
    game.players[0].role = Role::Mafia;
    game.players[0].alive = false;
    game.players[0].love = true;
    game.players[0].name = "Ann";
    game.InitPlayers(3);
    ASSERT_EQ(game.players.size(), 3u);
    for (const PlayerClass& p : game.players) {
        EXPECT_EQ(p.name, "Name");
        EXPECT_EQ(p.role, Role::Civilian);
        EXPECT_TRUE(p.alive);
        EXPECT_FALSE(p.love);
    }
    game.InitPlayers(0);
    EXPECT_TRUE(game.players.empty());
}

TEST_F(RosterTest, RegeneratingLooksRedrawsOnlyTheNineLookFieldsOfThatPlayer) {
    game.InitPlayers(3);
    // The reference is held across the call under test, which works because looks are changed in
    // place and the roster is not rebuilt.
    PlayerClass& target = game.players[1];
    target.name = "Ann";
    target.role = Role::Doctor;
    target.job = "Baker";
    target.love = true;
    target.alive = false;
    // Snapshots of both neighbours, on either side of the target, catch a write to the wrong
    // player.
    const auto before0 = Everything(game.players[0]);
    const auto before2 = Everything(game.players[2]);
    // Drops the thirty ranges recorded by InitPlayers(3), so that only the nine of the redraw
    // remain to compare.
    random.intRanges.clear();
    // Nine values rather than ten, as the job is not drawn again; the first now goes to the eyes.
    random.ints = {6, 1, 7, 2, 5, 3, 4, 8, 9};

    game.regeneratePlayerLooks(1);

    EXPECT_EQ(Looks(target), (std::array<int32_t, 9>{6, 1, 7, 2, 5, 3, 4, 8, 9}));
    EXPECT_EQ(target.name, "Ann");
    EXPECT_EQ(target.role, Role::Doctor);
    EXPECT_EQ(target.job, "Baker");
    EXPECT_TRUE(target.love);
    EXPECT_FALSE(target.alive);
    EXPECT_EQ(Everything(game.players[0]), before0);
    EXPECT_EQ(Everything(game.players[2]), before2);
    EXPECT_EQ(random.intRanges, (std::vector<std::pair<int32_t, int32_t>>{
                                    Over(game.characterEyes.size()),
                                    Over(game.characterNoses.size()),
                                    Over(game.characterMouths.size()),
                                    Over(game.characterBrows.size()),
                                    Over(game.characterHairFront.size()),
                                    Over(game.characterSkinColors.size()),
                                    Over(game.characterHairColors.size()),
                                    Over(game.characterBodyColors.size()),
                                    Over(game.characterBackgroundColors.size()),
                                }));
}

// ---------------------------------------------------------------------------------------------
// Roster queries

TEST_F(RosterTest, PlayerWithRoleGivesTheHighestIdAliveOrDead) {
    // The Mafia role sits at ids 2 and 5, with the Godfather at 4 to show that only the exact role
    // matches.
    Deal({{Role::Civilian},
          {Role::Doctor},
          {Role::Mafia},
          {Role::Civilian},
          {Role::Godfather},
          {Role::Mafia}});
    EXPECT_EQ(game.PlayerWithRole(Role::Mafia), 5);
    EXPECT_EQ(game.PlayerWithRoleAlive(Role::Mafia), 5);
    EXPECT_TRUE(game.PlayerHasRole(Role::Mafia));
    EXPECT_TRUE(game.PlayerHasRole(Role::Civilian));

    game.players[5].alive = false;
    // With player 5 dead the living search falls back to id 2, while the search that ignores death
    // still gives 5.
    EXPECT_EQ(game.PlayerWithRoleAlive(Role::Mafia), 2);
    EXPECT_EQ(game.PlayerWithRole(Role::Mafia), 5);

    game.players[2].alive = false;
    EXPECT_EQ(game.PlayerWithRoleAlive(Role::Mafia), -1);
    EXPECT_EQ(game.PlayerWithRole(Role::Mafia), 5);

    // ALLMAFIA is not a wildcard in these queries: the roster has two Mafia players and a living
    // Godfather, yet the answer is -1.
    for (const Role absent : {Role::Sheriff, Role::Framer, Role::ALLMAFIA}) {
        SCOPED_TRACE(static_cast<int32_t>(absent));
        EXPECT_EQ(game.PlayerWithRole(absent), -1);
        EXPECT_EQ(game.PlayerWithRoleAlive(absent), -1);
        EXPECT_FALSE(game.PlayerHasRole(absent));
    }
}

TEST_F(RosterTest, CountsAndIdsOfThePlayersAlive) {
    // Seats 0 and 3 are dead, which leaves ids 1, 2, 4 and 5 in ascending order. Having a dead
    // player first shows that the ids are roster positions and not a fresh count of the living.
    Deal({{Role::Civilian, false},
          {Role::Mafia},
          {Role::Doctor},
          {Role::Jester, false},
          {Role::Civilian},
          {Role::Mayor}});
    EXPECT_EQ(game.PlayersAlive(), 4);
    // PlayerTotal counts the living as well: it gives 4 for this roster of six, and 0 once
    // everyone is dead.
    EXPECT_EQ(game.PlayerTotal(), 4);
    EXPECT_EQ(game.AlivePlayerIds(), (std::vector<int32_t>{1, 2, 4, 5}));

    for (PlayerClass& p : game.players) p.alive = false;
    EXPECT_EQ(game.PlayersAlive(), 0);
    EXPECT_EQ(game.PlayerTotal(), 0);
    EXPECT_TRUE(game.AlivePlayerIds().empty());
}

TEST_F(RosterTest, PlayerLovedAliveNeedsTheMarkOnALivingPlayer) {
    struct Case {
        const char* name;
        bool love;
        bool alive;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"nobody marked", false, true, false},
        {"marked player dead", true, false, false},
        {"marked player alive", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal({{Role::Civilian}, {Role::Lover}, {Role::Mafia}});
        // The mark is put on the Mafia player, not on the Lover, because the query looks at the
        // love flag and not at the role.
        game.players[2].love = c.love;
        game.players[2].alive = c.alive;
        EXPECT_EQ(game.PlayerLovedAlive(), c.expected);
    }
}

TEST_F(RosterTest, MafiaAliveCountsTheLivingMafiaFactionOnly) {
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        int32_t expected;
    };
    // Membership goes by faction, so the Godfather, Disabler and Framer count along with plain
    // Mafia. The Serial Killer, Jester and Lover do not.
    const std::vector<Case> cases = {
        {"all four mafia roles",
         {{Role::Civilian}, {Role::Mafia}, {Role::Godfather}, {Role::Disabler}, {Role::Framer}},
         4},
        {"independents are not mafia",
         {{Role::SerialKiller}, {Role::Jester}, {Role::Lover}, {Role::Mafia}},
         1},
        {"dead ones are not counted",
         {{Role::Mafia, false}, {Role::Godfather}, {Role::Framer, false}, {Role::Civilian}},
         1},
        {"none", {{Role::Civilian}, {Role::SerialKiller}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.seats);
        EXPECT_EQ(game.MafiaAlive(), c.expected);
    }
}

TEST_F(RosterTest, LowestRankingMafiaMemberWithOneCandidateDrawsNothing) {
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        int32_t expected;
    };
    // The order is plain Mafia first, then Disabler and Framer as equals, and the Godfather last.
    // Dead members are skipped before ranks are compared, so a dead Mafia in seat 0 lets the
    // Framer in seat 1 be chosen over the Godfather.
    const std::vector<Case> cases = {
        {"disabler before godfather", {{Role::Civilian}, {Role::Godfather}, {Role::Disabler}}, 2},
        {"framer before godfather", {{Role::Framer}, {Role::Godfather}}, 0},
        {"plain mafia before the others",
         {{Role::Godfather}, {Role::Framer}, {Role::Civilian}, {Role::Mafia}, {Role::Disabler}},
         3},
        {"only the godfather alive",
         {{Role::Mafia, false}, {Role::Godfather}, {Role::Disabler, false}, {Role::Framer, false}},
         1},
        {"dead plain mafia ignored", {{Role::Mafia, false}, {Role::Framer}, {Role::Godfather}}, 1},
        {"no mafia alive",
         {{Role::Civilian}, {Role::SerialKiller}, {Role::Jester}, {Role::Godfather, false}},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.seats);
        EXPECT_EQ(game.LowestRankingMafiaMember(), c.expected);
        // A group of one, or no group at all with the result -1, must not consume a random value,
        // or later scripted draws would shift.
        EXPECT_EQ(random.intDraws, 0);
    }
}

TEST_F(RosterTest, LowestRankingMafiaMemberDrawsAmongEqualRanks) {
    struct Case {
        const char* name;
        std::vector<Seat> seats;
        int32_t scripted;
        int32_t expected;
        int32_t groupSize;
    };
    // The drawn value is an index into the living members of the lowest rank, in roster order. In
    // the last case seat 1 is dead, so the group is seats 0, 2 and 3, and index 2 gives player 3.
    const std::vector<Case> cases = {
        {"first of two",
         {{Role::Godfather}, {Role::Mafia}, {Role::Civilian}, {Role::Mafia}},
         0,
         1,
         2},
        {"second of two",
         {{Role::Godfather}, {Role::Mafia}, {Role::Civilian}, {Role::Mafia}},
         1,
         3,
         2},
        {"disabler and framer", {{Role::Framer}, {Role::Godfather}, {Role::Disabler}}, 1, 2, 2},
        {"third of three living",
         {{Role::Mafia}, {Role::Mafia, false}, {Role::Mafia}, {Role::Mafia}},
         2,
         3,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.seats);
        // Set after Deal, since the draws made by InitPlayers would otherwise use up this value.
        random.ints = {c.scripted};
        EXPECT_EQ(game.LowestRankingMafiaMember(), c.expected);
        // One draw over the group itself, not over the roster.
        EXPECT_EQ(random.intRanges, (std::vector<std::pair<int32_t, int32_t>>{{0, c.groupSize}}));
    }
}

TEST(LowestRankingMafiaMember, TwoPlainMafiaComeUpAboutEquallyOften) {
    // A fixed seed makes the run repeatable, so the counts below do not vary from one run to the
    // next.
    SeededRandom random(11);
    GameData game(random);
    game.InitPlayers(4);
    game.players[1].role = Role::Mafia;
    game.players[3].role = Role::Mafia;
    int first = 0;
    int second = 0;
    constexpr int kCalls = 4000;
    for (int i = 0; i < kCalls; ++i) {
        const int32_t id = game.LowestRankingMafiaMember();
        // Stops at once on any other id, because the tally below would count it as the second
        // player.
        ASSERT_TRUE(id == 1 || id == 3) << id;
        (id == 1 ? first : second)++;
    }
    // Expected 2000 each with a spread of about 32.
    EXPECT_NEAR(first, kCalls / 2, kCalls / 10);
    // The tolerance is 400, about twelve times the spread, so only a clearly biased choice fails.
    EXPECT_NEAR(second, kCalls / 2, kCalls / 10);
}

// ---------------------------------------------------------------------------------------------
// Content

TEST(Content, PictureTablesAreLongEnoughWithUniqueIdsFromOneFolder) {
    const content::LookTables looks = content::DefaultLooks();
    struct Table {
        const char* name;
        // A reference into the looks object above, which therefore has to outlive the table list.
        const std::vector<std::string>& ids;
        std::size_t minimum;
    };
    const std::vector<Table> tables = {
        {"eyes", looks.eyes, 8},
        {"noses", looks.noses, 6},
        {"mouths", looks.mouths, 8},
        {"brows", looks.brows, 6},
        {"hair front", looks.hairFront, 8},
        {"hair back", looks.hairBack, looks.hairFront.size()},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_GE(t.ids.size(), t.minimum);
        // A set drops duplicates, so the sizes differ as soon as one id appears twice.
        EXPECT_EQ(std::set<std::string>(t.ids.begin(), t.ids.end()).size(), t.ids.size());
        std::set<std::string> folders;
        for (const std::string& id : t.ids) {
            const auto slash = id.find('/');
            // Has to stop the test here: without a slash, npos + 1 wraps to 0 and the whole id
            // would be taken as the number.
            ASSERT_NE(slash, std::string::npos) << id;
            ASSERT_GT(slash, 0u) << id;
            const std::string number = id.substr(slash + 1);
            // Checked separately because all_of is true for an empty string, so an id ending in
            // its slash would pass the digit test.
            EXPECT_FALSE(number.empty()) << id;
            // The character is taken as unsigned because isdigit is undefined for negative values
            // other than EOF. A second slash in the id fails here too, since it is not a digit.
            EXPECT_TRUE(std::all_of(number.begin(), number.end(), [](unsigned char ch) {
                return std::isdigit(ch) != 0;
            })) << id;
            folders.insert(id.substr(0, slash));
        }
        // Exactly one folder for each table; an empty table would give 0 and fail as well.
        EXPECT_EQ(folders.size(), 1u);
    }
    EXPECT_GE(looks.hairBack.size(), looks.hairFront.size());
}

TEST(Content, ColourTablesAreLongEnoughWithComponentsFromZeroToOne) {
    const content::LookTables looks = content::DefaultLooks();
    struct Table {
        const char* name;
        const std::vector<Color>& colours;
        std::size_t minimum;
    };
    const std::vector<Table> tables = {
        {"skin", looks.skinColors, 6},
        {"hair", looks.hairColors, 8},
        {"body", looks.bodyColors, 10},
        {"background", looks.backgroundColors, 10},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_GE(t.colours.size(), t.minimum);
        for (std::size_t i = 0; i < t.colours.size(); ++i) {
            const Color& c = t.colours[i];
            // Alpha is held to the same range as the three colour components.
            for (const float component : {c.r, c.g, c.b, c.a}) {
                EXPECT_GE(component, 0.0f) << "entry " << i;
                EXPECT_LE(component, 1.0f) << "entry " << i;
            }
        }
    }
}

TEST(Content, JobTitlesAreManyUniqueAndNamed) {
    const std::vector<std::string> jobs = content::JobTitles();
    EXPECT_GE(jobs.size(), 24u);
    EXPECT_EQ(std::set<std::string>(jobs.begin(), jobs.end()).size(), jobs.size());
    for (const std::string& job : jobs) EXPECT_FALSE(job.empty());
}

TEST(Content, EveryStateThatKillsIsFollowedByADeathReport) {
    using enum RoundScripts;
    struct Loop {
        const char* name;
        std::vector<RoundScripts> states;
    };
    const std::vector<Loop> loops = {
        {"classic", content::ClassicLoop()},
        {"modern", content::ModernLoop()},
        {"randomizer", content::RandomizerLoop()},
    };
    for (const Loop& loop : loops) {
        SCOPED_TRACE(loop.name);
        // An empty loop would skip every check below and pass unnoticed.
        ASSERT_FALSE(loop.states.empty());
        const std::size_t n = loop.states.size();
        for (std::size_t i = 0; i < n; ++i) {
            const RoundScripts s = loop.states[i];
            // The loop repeats, so the last state is followed by the first. With 6 states,
            // position 5 looks at position 0, and a killing state at the end needs the death
            // report at the start.
            const RoundScripts next = loop.states[(i + 1) % n];
            SCOPED_TRACE(testing::Message() << "position " << i);
            EXPECT_GE(static_cast<int32_t>(s), 0);
            EXPECT_LT(static_cast<int32_t>(s), kRoundScriptsCount);
            if (s == NightState || s == NightRandomizerState || s == VotingState ||
                s == TrialState) {
                EXPECT_EQ(next, DeathState) << "after state " << static_cast<int32_t>(s);
            }
            // Neither state may appear in any of the three loops; the win screen belongs to the
            // end screens checked below.
            EXPECT_NE(s, SheriffState);
            EXPECT_NE(s, WinScreenState);
        }
    }
    EXPECT_EQ(content::StartScreens(), (std::vector<RoundScripts>{RoleState, RoleDoubleRoleState}));
    EXPECT_EQ(content::EndScreens(), (std::vector<RoundScripts>{WinScreenState, WinScreenState}));
}

TEST(Content, RoundStateNames) {
    struct Case {
        int32_t value;
        const char* name;
    };
    // 0 and 11 are the first and last named values, and -1 and 12 lie just outside them, so both
    // edges are covered.
    const std::vector<Case> cases = {
        {0, "RoleState"},
        {4, "NightState"},
        {7, "DeathState"},
        {11, "NightRandomizerState"},
        // Outside the twelve the number itself is the name.
        {12, "12"},
        {-1, "-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundScriptsName(static_cast<RoundScripts>(c.value)), c.name)
            << "value " << c.value;
    }
}

TEST(Content, GameDataStartsWithTheAppsContent) {
    ScriptedRandom random;
    const GameData game(random);
    const content::LookTables looks = content::DefaultLooks();
    // Each table is compared with a fresh call to the content function, so a mix-up between two
    // tables in the constructor shows as a difference.
    EXPECT_EQ(game.jobtitles, content::JobTitles());
    EXPECT_EQ(game.gameModeClassic, content::ClassicLoop());
    EXPECT_EQ(game.gameModeModern, content::ModernLoop());
    EXPECT_EQ(game.gameModeRandomizer, content::RandomizerLoop());
    EXPECT_EQ(game.gameModeStartScreens, content::StartScreens());
    EXPECT_EQ(game.gameModeEndScreens, content::EndScreens());
    EXPECT_EQ(game.characterEyes, looks.eyes);
    EXPECT_EQ(game.characterNoses, looks.noses);
    EXPECT_EQ(game.characterMouths, looks.mouths);
    EXPECT_EQ(game.characterBrows, looks.brows);
    EXPECT_EQ(game.characterHairFront, looks.hairFront);
    EXPECT_EQ(game.characterHairBack, looks.hairBack);
    EXPECT_EQ(game.characterSkinColors, looks.skinColors);
    EXPECT_EQ(game.characterHairColors, looks.hairColors);
    EXPECT_EQ(game.characterBodyColors, looks.bodyColors);
    EXPECT_EQ(game.characterBackgroundColors, looks.backgroundColors);
    EXPECT_TRUE(game.players.empty());
    // Building the game must draw no integers; otherwise the scripts of the roster tests would
    // start out of step.
    EXPECT_EQ(random.intDraws, 0);
}

}  // namespace
}  // namespace mafia
