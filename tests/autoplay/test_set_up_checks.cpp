// The set-up checks of random play: when the rules say a set-up must start a game, and what a
// refused set-up and a valid one must leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/PlayChecks.h"

namespace mafia::autoplay {
namespace {

// Checks how a set-up menu is judged, first by SetUpIsValid alone and then by a PlayChecker that
// sees the press of Next. Small builders fill a SetUpView with the field texts and toggles of one
// mode, and a table pairs such views with the expected verdict. For the checker, a fixture makes
// an observation before the press and a changed copy after it, and gets back the text of the
// broken rule, or an empty string. The tests start from a proper outcome, a refusal or a deal, and
// then spoil one detail at a time.
Step Click(const std::string& name) {
    Step step;
    step.kind = Step::Kind::Click;
    step.name = name;
    return step;
}

// A classic set-up menu with these fields and toggles switched on.
SetUpView Classic(std::vector<std::string> fields, std::vector<std::string> on = {}) {
    SetUpView view;
    view.mode = Mode::Classic;
    view.fields = std::move(fields);
    for (const char* stem :
         {"doctor", "detective", "sheriff", "mayor", "lookout", "vigilante", "godfather",
          "disabler", "framer", "lover", "jester", "serialKiller"}) {
        const std::string name = std::string(stem) + "Toggle";
        // A name in `on` that matches no stem is silently dropped, so a misspelt toggle leaves its
        // role off and the case tests something else.
        view.toggles.emplace_back(name, std::find(on.begin(), on.end(), name) != on.end());
    }
    // On in every classic view, yet it must not count as a role: with 4 players, 1 Mafia and three
    // roles the table is exactly full, and a fourth would make that case invalid.
    view.toggles.emplace_back("classicShowOnlyFactionInput", true);
    return view;
}

struct SetUpCase {
    const char* name;
    SetUpView setUp;
    bool valid;
};

// gtest finds this by argument-dependent lookup; without it a failure would print the parameter as
// raw bytes.
void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << c.name;
}

class SetUpValidity : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(SetUpValidity, IsJudgedByTheRulesAlone) {
    EXPECT_EQ(SetUpIsValid(GetParam().setUp), GetParam().valid);
}

// Takes four fields, the last being the town hall's: the cases accept "-5" there but not an empty
// text.
SetUpView Modern(std::vector<std::string> fields) {
    SetUpView view;
    view.mode = Mode::Modern;
    view.fields = std::move(fields);
    view.toggles = {{"modernDoctorToggle", false}, {"modernDoctorPublicToggle", true}};
    return view;
}

SetUpView Randomizer(std::vector<std::string> fields) {
    SetUpView view;
    view.mode = Mode::Randomizer;
    view.fields = std::move(fields);
    return view;
}

// The cases sit on both sides of each limit: 4 and 15 players pass, 3 and 16 do not; 2147483647
// minutes pass, one more does not. Roles of the town must fit beside the Mafia (4 players less 1
// Mafia leaves 3 seats), and Mafia roles must fit within the Mafia count. Row names become test
// names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpValidity,
    ::testing::Values(
        SetUpCase{"Plain", Classic({"5", "1", "3"}), true},
        SetUpCase{"BlanksSignAndZeros", Classic({" +05\t", "1", "3"}), true},
        SetUpCase{"EmptyField", Classic({"5", "", "3"}), false},
        SetUpCase{"Letters", Classic({"5", "one", "3"}), false},
        SetUpCase{"Decimal", Classic({"5.0", "1", "3"}), false},
        SetUpCase{"PastThirtyTwoBits", Classic({"5", "1", "2147483648"}), false},
        SetUpCase{"LargestMinutes", Classic({"5", "1", "2147483647"}), true},
        SetUpCase{"ThreePlayers", Classic({"3", "1", "3"}), false},
        SetUpCase{"FifteenPlayers", Classic({"15", "1", "3"}), true},
        SetUpCase{"SixteenPlayers", Classic({"16", "1", "3"}), false},
        SetUpCase{"NoMinutes", Classic({"5", "1", "0"}), false},
        SetUpCase{"EveryoneMafia", Classic({"5", "5", "3"}), false},
        SetUpCase{"NoMafia", Classic({"5", "0", "3"}), true},
        SetUpCase{"NegativeMafia", Classic({"5", "-1", "3"}), false},
        SetUpCase{"RolesFillTheTable",
                  Classic({"4", "1", "3"}, {"doctorToggle", "detectiveToggle", "sheriffToggle"}),
                  true},
        SetUpCase{"MoreRolesThanPlayers",
                  Classic({"4", "1", "3"},
                          {"doctorToggle", "detectiveToggle", "sheriffToggle", "mayorToggle"}),
                  false},
        SetUpCase{"MafiaRolesWithinTheMafia",
                  Classic({"6", "3", "3"}, {"godfatherToggle", "disablerToggle", "framerToggle"}),
                  true},
        SetUpCase{"MoreMafiaRolesThanMafia",
                  Classic({"6", "2", "3"}, {"godfatherToggle", "disablerToggle", "framerToggle"}),
                  false},
        SetUpCase{"ModernAnyTownHall", Modern({"6", "1", "2", "-5"}), true},
        SetUpCase{"ModernEmptyTownHall", Modern({"6", "1", "2", ""}), false},
        SetUpCase{"RandomizerNoMafiaCount", Randomizer({"4", "1", "0"}), true},
        SetUpCase{"RandomizerNoDay", Randomizer({"12", "0", "3"}), false}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return info.param.name; });

// Pressing Next on a set-up: refused ones leave everything as it was and say why; valid ones
// name the players and deal what was asked.
class SetUpCheckTest : public ::testing::Test {
protected:
    std::string Next(const SetUpView& setUp, const std::function<void(Observation&)>& after) {
        checker.BeginGame();
        Observation before;
        before.setUpShown = true;
        before.setUp = setUp;
        // Starting from a copy means that whatever `after` leaves alone counts as unchanged; an
        // empty `after` is a press that did nothing.
        Observation now = before;
        after(now);
        const std::optional<Violation> v =
            checker.AfterStep(Click("StartGameClassicButton"), before, now);
        return v ? v->rule : "";
    }

    PlayChecker checker;
};

void Refused(Observation& now) {
    now.popUp = true;
}

// Five names for the classic set-up {5, 1, 3} with the doctor on.
void Dealt(Observation& now) {
    now.setUpShown = false;
    now.namesMenu = true;
    now.nameEntries = 5;
    // One Mafia and one Doctor leave 5 - 1 - 1 = 3 Civilians.
    now.players = {{"Name", Role::Mafia, true, false, ""},
                   {"Name", Role::Doctor, true, false, ""},
                   {"Name", Role::Civilian, true, false, ""},
                   {"Name", Role::Civilian, true, false, ""},
                   {"Name", Role::Civilian, true, false, ""}};
}

TEST_F(SetUpCheckTest, ARefusalChangesNothingAndSaysWhy) {
    // Compared with the checker's own text, so the wording must match it exactly.
    const char* rule = "an invalid set-up starts no game and changes nothing";
    const SetUpView bad = Classic({"3", "1", "3"});
    EXPECT_EQ(Next(bad, Refused), "");
    // Read before the next calls, while only one refusal has been played.
    EXPECT_EQ(checker.refusedSetUps(), 1);
    EXPECT_EQ(Next(bad, [](Observation&) {}), rule) << "no message";
    EXPECT_EQ(Next(bad, Dealt), rule) << "went on";
    EXPECT_EQ(Next(bad,
                   [](Observation& now) {
                       Refused(now);
                       // The message is shown, but the recorded player number moved, so the
                       // refusal still left a trace.
                       now.record.playerNumber = 3;
                   }),
              rule);
    EXPECT_EQ(Next(bad,
                   [](Observation& now) {
                       Refused(now);
                       // The front toggle is the doctor's, off in `bad`, so this flips a choice on
                       // the menu itself.
                       now.setUp.toggles.front().second = true;
                   }),
              rule);
}

TEST_F(SetUpCheckTest, AValidSetUpDealsWhatItAsks) {
    const char* rule = "a valid set-up deals the roles it asks for and names the players";
    const SetUpView good = Classic({"5", "1", "3"}, {"doctorToggle"});
    EXPECT_EQ(Next(good, Dealt), "");
    EXPECT_EQ(Next(good, Refused), rule);
    EXPECT_EQ(Next(good,
                   [](Observation& now) {
                       Dealt(now);
                       // Seat 2 was a Civilian, so the deal now holds two Doctors where one toggle
                       // asked for one.
                       now.players[2].role = Role::Doctor;
                   }),
              rule)
        << "two doctors";
    EXPECT_EQ(Next(good,
                   [](Observation& now) {
                       Dealt(now);
                       // Seat 0 held the only Mafia role, so the count falls to 0 against the 1
                       // asked for.
                       now.players[0].role = Role::Civilian;
                   }),
              rule)
        << "no Mafia";
    EXPECT_EQ(Next(good,
                   [](Observation& now) {
                       Dealt(now);
                       now.players[3].love = true;
                   }),
              rule)
        << "a love mark without a Lover";
}

}  // namespace
}  // namespace mafia::autoplay
