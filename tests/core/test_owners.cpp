// Whose screen it is: the reveal and the ballots name the player the phone was handed to, and
// the hand-overs between them name nobody but in their own words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/Widgets.h"

namespace mafia {
namespace {

using test::Need;
using RS = RoundScripts;

enum class Round { Reveal, Vote, Sentence };

struct OwnerCase {
    const char* name;
    Round round;
    // Seat 2 is dead in every case: the phone passes over it, and so must the names.
    std::vector<Role> roles;
    const char* text;
    const char* owner;
    const char* button;
    // The seats the phone goes to, in order.
    std::vector<int32_t> holders;
};
void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnerTest : public test::GameFixture, public ::testing::WithParamInterface<OwnerCase> {
protected:
    // Brings the game to the first hand-over of the round.
    void Reach(Round round) {
        if (round == Round::Reveal) {
            // Everyone is dealt a role, the dead seat of the other rounds too.
            t.gameData().players[2].alive = true;
            Enter(RS::RoleState, {RS::NightState}, 0);
            return;
        }
        t.gameData().roundNumber = 1;
        if (round == Round::Vote) {
            Enter(RS::VotingState, test::kClassic, 3);
            return;
        }
        Enter(RS::TrialState, test::kModern, 4);
        Accuse();
    }
    // The choose-panel vote that puts seat 0 on trial, and the defence skipped.
    void Accuse() {
        for (int32_t voter : {0, 1, 3, 4}) {
            Press("chooseBottomButton");
            if (voter != 0) PickPlayer(0);
            Press("chooseBottomButton");
        }
        Press("chooseBottomButton");
        Press("countdownBottomButton");
    }
    void Press(const std::string& button) {
        Need(t.app.Click(button).ok(), button + " cannot be pressed");
    }
    const Label& Get(const char* name) { return t.Get<Label>(name); }
    void Kill(std::size_t seat) { t.gameData().players[seat].alive = false; }
};

TEST_P(OwnerTest, EachOwnScreenNamesThePlayerTheHandOverCalled) {
    const OwnerCase& c = GetParam();
    Begin(c.roles);
    Kill(2);
    Reach(c.round);
    for (int32_t seat : c.holders) {
        const std::string name = test::kNames[seat];
        SCOPED_TRACE(name);
        ASSERT_EQ(Get(c.text).text, "Pass the phone to " + name + ".");
        // The hand-over is read by the table, not by its owner: it names him in its words alone.
        EXPECT_FALSE(Get(c.owner).IsShown());
        Press(c.button);
        EXPECT_TRUE(Get(c.owner).IsShown());
        EXPECT_EQ(Get(c.owner).text, name);
        Press(c.button);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , OwnerTest,
    ::testing::Values(
        OwnerCase{"reveal",
                  Round::Reveal,
                  {Role::Mafia, Role::Civilian, Role::Civilian, Role::Doctor},
                  "roleText",
                  "roleOwner",
                  "roleBottomButton",
                  {0, 1, 2, 3}},
        OwnerCase{"vote",
                  Round::Vote,
                  {Role::Mafia, Role::Civilian, Role::Civilian, Role::Mayor, Role::Civilian},
                  "chooseText",
                  "chooseOwner",
                  "chooseBottomButton",
                  {0, 1, 3, 4}},
        OwnerCase{"sentence",
                  Round::Sentence,
                  {Role::Mafia, Role::Civilian, Role::Civilian, Role::Mayor, Role::Civilian},
                  "trialText",
                  "trialOwner",
                  "trialBottomButton",
                  {1, 3, 4}}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mafia
