// What the screens the whole table reads hold: the day's seats, living and dead and nothing
// of their roles; the accused's name on the ballot; no pause at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "model/RoleTable.h"
#include "platform/Widgets.h"
#include "presentation/playerPortrait.h"
#include "screens/SceneDump.h"

namespace mafia {
namespace {

using test::Need;
using RS = RoundScripts;

struct SeatsCase {
    const char* name;
    RS state;
    std::vector<RoundScripts> loop;
    int32_t index;
    std::vector<Role> roles;
    test::Ids dead;
    // The dead's roles are kept secret.
    bool secret;
};
void PrintTo(const SeatsCase& c, std::ostream* os) {
    *os << c.name;
}

class SeatsTest : public test::GameFixture, public ::testing::WithParamInterface<SeatsCase> {
protected:
    bool Dead(const SeatsCase& c, std::size_t seat) const {
        return std::find(c.dead.begin(), c.dead.end(), static_cast<int32_t>(seat)) != c.dead.end();
    }
    std::vector<std::string> SeatLines() {
        std::vector<std::string> lines;
        for (std::string& line : DumpShown(t.app.scene())) {
            if (line.rfind("countdownSeats", 0) == 0) lines.push_back(std::move(line));
        }
        return lines;
    }
};

TEST_P(SeatsTest, TheDayShowsEverySeatAliveOrDeadAndNoRole) {
    const SeatsCase& c = GetParam();
    Begin(c.roles);
    t.gameData().showFullRolesAtDeath = !c.secret;
    for (int32_t seat : c.dead) t.gameData().players[static_cast<std::size_t>(seat)].alive = false;
    t.gameData().roundNumber = 1;
    Enter(c.state, c.loop, c.index);
    ASSERT_TRUE(t.ui().panels().countdownObject->IsShown());

    std::vector<std::string> expected = {"countdownSeats"};
    for (std::size_t seat = 0; seat < c.roles.size(); ++seat) {
        const std::string entry = "countdownSeats[" + std::to_string(seat) + "]";
        SCOPED_TRACE(entry);
        const auto& face = t.Get<playerPortrait>(entry + ".face");
        EXPECT_EQ(face.playerName, test::kNames[seat]);
        EXPECT_EQ(face.dead, Dead(c, seat));
        expected.push_back(entry);
        expected.push_back(entry + ".face");
        expected.push_back(entry + ".name: " + test::kNames[seat]);
        expected.push_back(entry + ".fate: " + (Dead(c, seat) ? "dead" : "alive"));
    }
    const std::vector<std::string> lines = SeatLines();
    EXPECT_EQ(lines, expected);
    // Alive or dead only: the list says nothing a role's name would give away.
    for (const std::string& line : lines) {
        for (Role role : c.roles) {
            EXPECT_EQ(line.find(FindRole(role)->name), std::string::npos) << line;
        }
    }

    // The clock ticks on; the seats stay as they were made.
    const SceneObject* first = t.app.scene().Find("countdownSeats[0]");
    t.app.Run(WaitTicks(2.0));
    EXPECT_EQ(t.app.scene().Find("countdownSeats[0]"), first);
    EXPECT_EQ(SeatLines(), expected);
}

const std::vector<Role> kSeven = {Role::Mafia,    Role::Doctor,   Role::Civilian, Role::Detective,
                                  Role::Civilian, Role::Civilian, Role::Civilian};
const std::vector<Role> kFifteen = {Role::Civilian, Role::Civilian,  Role::Mafia,    Role::Civilian,
                                    Role::Doctor,   Role::Civilian,  Role::Civilian, Role::Civilian,
                                    Role::Mafia,    Role::Civilian,  Role::Civilian, Role::Civilian,
                                    Role::Civilian, Role::Detective, Role::Civilian};

INSTANTIATE_TEST_SUITE_P(
    , SeatsTest,
    ::testing::Values(
        SeatsCase{
            "classic_day_nobody_dead", RS::DiscussionState, test::kClassic, 2, kSeven, {}, false},
        SeatsCase{"classic_day_two_dead_roles_shown",
                  RS::DiscussionState,
                  test::kClassic,
                  2,
                  kSeven,
                  {1, 3},
                  false},
        SeatsCase{"classic_day_two_dead_roles_secret",
                  RS::DiscussionState,
                  test::kClassic,
                  2,
                  kSeven,
                  {1, 3},
                  true},
        SeatsCase{"modern_day_first_and_last_dead",
                  RS::DayPeriodState,
                  test::kModern,
                  2,
                  kSeven,
                  {0, 6},
                  true},
        SeatsCase{"town_hall_fifteen_four_dead",
                  RS::TownHallState,
                  test::kModern,
                  3,
                  kFifteen,
                  {0, 4, 9, 14},
                  false}),
    [](const ::testing::TestParamInfo<SeatsCase>& info) { return std::string(info.param.name); });

class TableTest : public test::GameFixture {
protected:
    void Press(const std::string& button) {
        Need(t.app.Click(button).ok(), button + " cannot be pressed");
    }
    const Label& Get(const std::string& name) { return t.Get<Label>(name); }
    bool Shown(const char* name) { return t.app.scene().Find(name)->IsShown(); }
};

// The day's vote is read with eyes open: its list is not dimmed.
TEST_F(TableTest, TheDaysVoteIsNotDimmed) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian});
    t.gameData().roundNumber = 1;
    Enter(RS::VotingState, test::kClassic, 3);
    Press("chooseBottomButton");
    ASSERT_TRUE(t.ui().panels().chooseVoteDropdown->IsShown());
    EXPECT_FALSE(Shown("chooseNight"));
}

// A seat that dies while the day's panel is on show (the Sheriff's shot between the day and
// the town hall) is dead on the town hall's list.
TEST_F(TableTest, TheTownHallShowsWhoDiedSinceTheDay) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian});
    t.gameData().roundNumber = 1;
    Enter(RS::DayPeriodState, test::kModern, 2);
    ASSERT_EQ(Get("countdownSeats[2].fate").text, "alive");
    t.gameData().players[2].alive = false;
    Press("countdownBottomButton");
    t.app.Run(2);
    ASSERT_EQ(Get("countdownTitle").text, "Town Hall");
    EXPECT_EQ(Get("countdownSeats[2].fate").text, "dead");
    EXPECT_TRUE(t.Get<playerPortrait>("countdownSeats[2].face").dead);
    EXPECT_EQ(Get("countdownSeats[1].fate").text, "alive");
}

// The defence's clock is the accused's alone: no seats under it.
TEST_F(TableTest, TheDefenceShowsNoSeats) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian});
    t.gameData().roundNumber = 1;
    Enter(RS::TrialState, test::kModern, 4);
    for (int32_t voter = 0; voter < 5; ++voter) {
        Press("chooseBottomButton");
        if (voter != 1) PickPlayer(1);
        Press("chooseBottomButton");
    }
    Press("chooseBottomButton");
    ASSERT_TRUE(t.ui().panels().countdownObject->IsShown());
    EXPECT_EQ(Get("countdownTitle").text, "Defense");
    EXPECT_FALSE(Shown("countdownSeats"));
    EXPECT_EQ(t.ui().panels().countdownSeats->children.size(), 0U);
}

// The ballot's voter is named over it; under the accused's face is the accused, and on the
// hand-overs between ballots nobody's name but the next voter's.
TEST_F(TableTest, TheBallotNamesTheAccusedUnderHisFace) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian, Role::Civilian});
    t.gameData().roundNumber = 1;
    Enter(RS::TrialState, test::kModern, 4);
    for (int32_t voter = 0; voter < 5; ++voter) {
        Press("chooseBottomButton");
        if (voter != 2) PickPlayer(2);
        Press("chooseBottomButton");
    }
    Press("chooseBottomButton");
    Press("countdownBottomButton");
    for (int32_t voter : {0, 1, 3, 4}) {
        const std::string name = test::kNames[voter];
        SCOPED_TRACE(name);
        ASSERT_EQ(Get("trialText").text, "Pass the phone to " + name + ".");
        EXPECT_FALSE(Shown("trialPlayerName"));
        Press("trialBottomButton");
        EXPECT_EQ(Get("trialOwner").text, name);
        EXPECT_EQ(Get("trialText").text, name + ", vote now:");
        EXPECT_EQ(t.ui().panels().trialPlayerPortrait->playerName, "Cat");
        EXPECT_TRUE(Shown("trialPlayerName"));
        EXPECT_EQ(Get("trialPlayerName").text, "Cat");
        Press(voter == 4 ? "trialTopButton" : "trialBottomButton");
    }
}

// Nothing runs on at the end to be paused: the end and the story over it have no pause.
TEST_F(TableTest, TheEndAndItsStoryHaveNoPause) {
    Begin({Role::Mafia, Role::Civilian, Role::Civilian, Role::Civilian});
    t.gameData().players[1].alive = false;
    t.gameData().players[2].alive = false;
    t.gameData().players[3].alive = false;
    EXPECT_TRUE(Shown("PauseButton"));
    ASSERT_TRUE(t.gameManager().CheckWinStates());
    // The report the win was found on stays, and its pause with it, until the end shows.
    EXPECT_TRUE(Shown("PauseButton"));
    t.app.Run(2);
    ASSERT_TRUE(Shown("playAgainButton"));
    EXPECT_FALSE(Shown("PauseButton"));
    EXPECT_FALSE(t.app.Pause().ok());
    Press("whatHappenedButton");
    ASSERT_TRUE(Shown("storyObject"));
    EXPECT_FALSE(Shown("PauseButton"));
    Press("storyBackButton");
    ASSERT_TRUE(Shown("playAgainButton"));
    EXPECT_FALSE(Shown("PauseButton"));
}

}  // namespace
}  // namespace mafia
