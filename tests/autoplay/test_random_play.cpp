// Random play over the real app: the checks read a real game and report one that is broken
// behind the screen's back, and whole runs keep the rules, repeat by their seed and tally
// what they played.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "autoplay/Autoplay.h"
#include "autoplay/PlayChecks.h"
#include "driver/Driver.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/UIManager.h"

namespace mafia::autoplay {
namespace {

// A classic game of five played through the driver to the Mafia's list on the first night,
// with the checker watching every step.
class LiveGameTest : public ::testing::Test {
protected:
    // The clip listener goes in before the first command, so that no clip is missed. `before` is
    // first read after the seed and ahead of the first step, because Check compares every step
    // with it. A fatal failure in here makes gtest skip the test's body.
    void SetUp() override {
        driver.SendEventsTo([this](const std::string& line) {
            // The prefix is six characters long, so "play: acMafiaOpenEyes" leaves
            // "acMafiaOpenEyes"; other events leave the last clip as it was.
            if (line.rfind("play: ", 0) == 0) lastClip = line.substr(6);
        });
        ASSERT_TRUE(driver.RunLine("seed 3", 0));
        checker.BeginGame();
        Observe(driver.app(), before);
        for (const char* line :
             {"click playButtonPressed", "click ClassicPlayButton", "type playerNumberInput 5",
              "type mafiaNumberInput 1", "type timeNumberInput 1", "toggle doctorToggle on",
              "click StartGameClassicButton", "click PlayerNamesDecided", "wait 0.1"}) {
            ASSERT_TRUE(Run(line)) << line;
        }
        for (int press = 0; press < 10; ++press) ASSERT_TRUE(Run("click roleBottomButton"));
        // Polls for at most 80 tenths, eight seconds of game time, and stops at the first tenth
        // that shows the list.
        for (int tenth = 0; tenth < 80 && !ListShown(); ++tenth) ASSERT_TRUE(Run("wait 0.1"));
        ASSERT_EQ(lastClip, "acMafiaOpenEyes");
    }

    bool ListShown() {
        return driver.app().main().uiManager.panels().chooseVoteDropdownContent->IsShown();
    }
    GameData& data() { return driver.app().main().gameData; }

    // Runs one driver command as a step; false when the checker objected.
    bool Run(const std::string& line) {
        EXPECT_TRUE(driver.RunLine(line, 0)) << err.str();
        std::istringstream words(line);
        std::string command;
        Step step;
        // Takes the first two words: "type playerNumberInput 5" gives the command "type" and the
        // name "playerNumberInput", and the 5 stays unread.
        words >> command >> step.name;
        step.kind = command == "click"    ? Step::Kind::Click
                    : command == "type"   ? Step::Kind::Type
                    : command == "toggle" ? Step::Kind::Toggle
                                          : Step::Kind::Wait;
        // At 60 frames a second 0.1 seconds are 6 frames, so a wait passed to Run has to be "wait
        // 0.1" for this count to be true.
        if (step.kind == Step::Kind::Wait) step.frames = 6;
        return Check(step).empty();
    }

    // What the checker says of the app as it now stands after `step`.
    std::string Check(const Step& step) {
        Observe(driver.app(), now);
        // The clip comes from the driver's events and not from the app, so it is added between the
        // reading and the check.
        now.lastClip = lastClip;
        const std::optional<Violation> v = checker.AfterStep(step, before, now);
        before = now;
        return v ? v->rule : "";
    }

    // A step of one frame that runs nothing in the app: given to Check, it has the checker compare
    // a test's own edit with the last reading.
    Step Wait() {
        Step step;
        step.kind = Step::Kind::Wait;
        step.frames = 1;
        return step;
    }

    std::ostringstream out;
    std::ostringstream err;
    Driver driver{out, err};
    PlayChecker checker;
    Observation before;
    Observation now;
    std::string lastClip;
};

TEST_F(LiveGameTest, AFaithfulGameKeepsTheRules) {
    // The control for the tests below: with no edit the same check finds nothing, so what they
    // report comes from their edit.
    EXPECT_EQ(Check(Wait()), "");
}

TEST_F(LiveGameTest, ADeathBehindTheReportsBack) {
    // The result becomes an index, so -1, for no living Civilian, has to end the test here.
    const int32_t civilian = data().PlayerWithRoleAlive(Role::Civilian);
    ASSERT_NE(civilian, -1);
    // Under the open list, so the list is the first thing found wrong.
    data().players[static_cast<std::size_t>(civilian)].alive = false;
    EXPECT_EQ(Check(Wait()), "a choice list never offers a dead player");
}

TEST_F(LiveGameTest, AMafiaMemberOnTheMafiasList) {
    GameManager& manager = driver.app().main().gameManager;
    manager.PlayerVotedFor();
    driver.app().main().uiManager.Show(
        ChoicePanel{.list = manager.ChoiceEntries(-1, Role::None, true)});
    EXPECT_EQ(Check(Wait()), "the Mafia are never offered a Mafia member");
}

TEST_F(LiveGameTest, ASecondPanelAtOnce) {
    // SetUp ended with the choice list up, so this makes two panels at a time.
    driver.app().scene().Find("deathObject")->SetActive(true);
    EXPECT_EQ(Check(Wait()),
              "during a game and unpaused, exactly one of the five game panels (or, at the "
              "end, the story) is shown");
}

TEST_F(LiveGameTest, TheRoundCounterGoingBack) {
    data().roundNumber = -1;
    EXPECT_EQ(Check(Wait()), "roundNumber never goes down");
}

// The tallies of a run: the report without its times, which differ from run to run.
std::string Tallies(const AutoplayOptions& options, int* result = nullptr) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunAutoplay(options, out, err);
    if (result != nullptr) *result = code;
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("time:", 0) == 0 || line.rfind("peak memory", 0) == 0) continue;
        // getline drops the line's end, so it is put back: Row finds its line by it.
        kept += line + "\n";
    }
    return kept;
}

TEST(AutoplayTest, ARunKeepsTheRulesAndRepeatsByItsSeed) {
    AutoplayOptions options;
    options.games = 90;
    options.seed = 11;
    // Starts at something other than 0, so that the 0 expected below has to come from the run.
    int result = -1;
    const std::string first = Tallies(options, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(first.find("broken rules: none"), std::string::npos) << first;
    EXPECT_EQ(Tallies(options), first);
    options.seed = 12;
    EXPECT_NE(Tallies(options), first);
}

// The row of `outcome` in a report: its counts per mode and in all.
std::string Row(const std::string& report, const std::string& outcome) {
    // The newline ties the match to the start of a line, and the space keeps a longer word with
    // the same beginning from matching. With that newline at 10 and the next at 30, the row starts
    // at 11 and is 19 characters long, without either line end.
    const std::size_t at = report.find("\n" + outcome + " ");
    if (at == std::string::npos) return "";
    return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

TEST(AutoplayTest, AModeAlonePlaysOnlyThatMode) {
    AutoplayOptions options;
    options.games = 40;
    options.seed = 5;
    options.mode = Mode::Randomizer;
    const std::string report = Tallies(options);
    std::istringstream all(Row(report, "all"));
    std::string word;
    // Were the row missing, the first read would fail and the later ones would leave these as they
    // are; -1 then fails the checks, where a 0 would pass for an empty mode.
    long classic = -1, modern = -1, randomizer = -1, total = -1;
    all >> word >> classic >> modern >> randomizer >> total;
    EXPECT_EQ(classic, 0) << report;
    EXPECT_EQ(modern, 0);
    EXPECT_EQ(randomizer, 40);
    EXPECT_EQ(total, 40);
}

TEST(AutoplayTest, PlaysWholeGamesNotOnlyRefusalsAndQuits) {
    AutoplayOptions options;
    options.games = 150;
    options.seed = 1;
    const std::string report = Tallies(options);
    std::istringstream quits(Row(report, "Quit"));
    std::string word;
    // These start at 0 because a report without a row for quits counts as a run in which nobody
    // quit.
    long quitClassic = 0, quitModern = 0, quitRandomizer = 0, quitAll = 0;
    quits >> word >> quitClassic >> quitModern >> quitRandomizer >> quitAll;
    // 150 / 2 is 75, so at most 74 of the games may end by quitting.
    EXPECT_LT(quitAll, options.games / 2) << report;
    EXPECT_NE(Row(report, "Mafia Win"), "");
    const std::size_t refused = report.find("set-ups refused: ");
    ASSERT_NE(refused, std::string::npos);
    // The label is 17 characters long; stol reads the number after it and stops at the first
    // character that is no digit.
    EXPECT_GT(std::stol(report.substr(refused + 17)), 0) << report;
}

struct BadArguments {
    std::vector<std::string> args;
    const char* error;
};

TEST(AutoplayOptionsTest, RefusesWhatItDoesNotUnderstand) {
    const BadArguments cases[] = {
        {{"--autoplay"}, "'--autoplay' needs a value"},
        {{"--autoplay", "0"}, "--autoplay takes a number of games from 1 to 1000000000"},
        {{"--autoplay", "ten"}, "--autoplay takes a number of games from 1 to 1000000000"},
        {{"--autoplay", "5", "--mode", "chess"}, "--mode takes classic, modern or randomizer"},
        {{"--autoplay", "5", "--seed", "-1"},
         "--seed takes a whole number from 0 to 18446744073709551615"},
        {{"--autoplay", "5", "--data", "/tmp"}, "unknown argument '--data' with --autoplay"},
        {{"--seed", "4"}, "--autoplay needs a number of games"},
    };
    for (const BadArguments& c : cases) {
        // New for each case, so that a message left by one cannot pass for the next one's.
        std::string error;
        EXPECT_FALSE(ParseAutoplayOptions(c.args, error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    const auto options =
        ParseAutoplayOptions({"--autoplay", "7", "--seed", "9", "--mode", "modern"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->games, 7);
    EXPECT_EQ(options->seed, 9u);
    EXPECT_EQ(options->mode, Mode::Modern);
}

}  // namespace
}  // namespace mafia::autoplay
