// Random play's reading of the names' rule, and its check of what confirming the names did.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/PlayChecks.h"
#include "autoplay/SetUpRules.h"

namespace mafia::autoplay {
namespace {

struct NamesRow {
    const char* name;
    std::vector<std::string> typed;
    // The message of the refusal; empty: the names start the game.
    std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure message instead of the struct's raw bytes.
void PrintTo(const NamesRow& c, std::ostream* os) {
    *os << c.name;
}

class NamesJudged : public ::testing::TestWithParam<NamesRow> {};

// The expected verdict is derived from the message, so a row cannot ask for a refusal without
// saying its text.
TEST_P(NamesJudged, ByTheSeatsTheyWouldName) {
    const NamesVerdict verdict = JudgeNames(GetParam().typed);
    EXPECT_EQ(verdict.starts, GetParam().message.empty());
    EXPECT_EQ(verdict.message, GetParam().message);
}

std::string Said(const std::string& name) {
    return "Two players are called " + name + ". Give each player a name of their own.";
}

// An empty field counts under its placeholder, numbered from 0. In AllApart the empty third field
// stands for Player2, so the typed "Player3" does not clash; in AnEmptySeatsPlaceholder the empty
// first field is itself Player0 and does. "Ann" and "ann" show that case keeps names apart.
INSTANTIATE_TEST_SUITE_P(
    Names, NamesJudged,
    ::testing::Values(NamesRow{"AllApart", {"Ann", "ann", "", "Player3", "\u05E9\u05E8\u05D4"}, ""},
                      NamesRow{"TrailingSpace", {"Bo", "Ann", "Ann "}, Said("Ann")},
                      NamesRow{"ZeroWidthSpace", {"Ann\u200B", "Ann"}, Said("Ann")},
                      NamesRow{"AnEmptySeatsPlaceholder", {"", "Player0"}, Said("Player0")},
                      NamesRow{"RightToLeftIsolated",
                               {"\u05E9\u05E8\u05D4", " \u05E9\u05E8\u05D4"},
                               Said("\u2068\u05E9\u05E8\u05D4\u2069")}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kRule = "names that cannot be told apart start no game and change nothing";

// The names menu with `typed` in its fields, for a roster of as many.
Observation OnTheNames(const std::vector<std::string>& typed) {
    Observation o;
    o.namesMenu = true;
    o.nameEntries = typed.size();
    o.typedNames = typed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        o.players.push_back({"Name", Role::Civilian, true, false, ""});
    }
    o.record.playerNumber = static_cast<int32_t>(typed.size());
    o.record.rosterSize = typed.size();
    return o;
}

// What confirming `typed` broke when it left `change` done to the names menu.
std::string Confirmed(const std::vector<std::string>& typed,
                      const std::function<void(Observation&)>& change) {
    // A fresh checker for each call keeps what one confirmation did from colouring the verdict on
    // the next.
    PlayChecker checker;
    checker.BeginGame();
    const Observation before = OnTheNames(typed);
    // Starting from a copy means `change` has to state just the differences; an empty `change` is
    // a press that did nothing.
    Observation now = before;
    change(now);
    const std::optional<Violation> v =
        checker.AfterStep(Step::Click("PlayerNamesDecided"), before, now);
    return v ? v->rule : "";
}

TEST(NamesCheck, ARefusalOfLookAlikesStaysOnTheNamesAndSaysWhichName) {
    // Seats 0 and 2 clash because the trailing space does not tell them apart. "Cy" and the empty
    // seat are there as names that must not be blamed.
    const std::vector<std::string> twice = {"Ann", "Cy", "Ann ", ""};
    const auto refused = [](Observation& now) {
        now.popUp = true;
        now.popUpText = Said("Ann");
    };
    EXPECT_EQ(Confirmed(twice, refused), "");
    EXPECT_EQ(Confirmed(twice, [](Observation&) {}), kRule) << "no message";
    EXPECT_EQ(Confirmed(twice,
                        [&](Observation& now) {
                            refused(now);
                            // The pop-up is still there, but it blames "Cy", which one seat alone
                            // uses.
                            now.popUpText = Said("Cy");
                        }),
              kRule)
        << "another name";
    EXPECT_EQ(Confirmed(twice,
                        [&](Observation& now) {
                            refused(now);
                            now.namesMenu = false;
                            now.gameMenu = true;
                        }),
              kRule)
        << "started";
    EXPECT_EQ(Confirmed(twice,
                        [&](Observation& now) {
                            refused(now);
                            // The message is right and the menu stays, yet seat 0 has taken its
                            // typed name: a refusal must leave the roster untouched too.
                            now.players[0].name = "Ann";
                        }),
              kRule)
        << "named";
    // Names apart must start the game, as before.
    EXPECT_EQ(Confirmed({"Ann", "Cy", "Anna", ""}, refused),
              "confirming the names starts the game");
}

}  // namespace
}  // namespace mafia::autoplay
