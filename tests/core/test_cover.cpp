// A resumed game opens a secret screen behind a cover that says what comes next and shows
// nothing of it: the reveal, a night's screens, the ballots of the vote and the sentence. Only
// the cover's press shows the screen, as it stood; the game, its timers and its journal go on
// as if there had been no cover. Screens that hide nothing open uncovered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CutOffFixture.h"
#include "NamedCase.h"
#include "SceneCheck.h"
#include "day/TrialScript.h"
#include "day/VotingScript.h"
#include "flow/GameManager.h"
#include "flow/RolesScript.h"
#include "night/NightScript.h"
#include "night/NightScriptRandomizer.h"
#include "screens/App.h"
#include "screens/SceneDump.h"
#include "support/Cover.h"
#include "support/GameSnapshot.h"
#include "support/InMemoryServices.h"
#include "support/PlayOn.h"

// Named apart: the tests compile eight files to a batch.
namespace mafia::cover_test {
namespace {

using test::CutOffTest;
using test::Shown;
using test::Text;
using Reached = std::function<bool(App&)>;

const std::vector<std::string> kSeats = {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus"};

const TableSetUp kClassic = {
    .modeButton = "ClassicPlayButton",
    .fields = {{"playerNumberInput", "7"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "1"}},
    .switches = {"doctorToggle"},
    .next = "StartGameClassicButton",
    .names = kSeats};
const TableSetUp kModern = {.modeButton = "ModernPlayButton",
                            .fields = {{"modernPlayerNumberInput", "7"},
                                       {"modernMafiaNumberInput", "1"},
                                       {"modernDayTimeInput", "1"},
                                       {"modernTownHallInput", "1"}},
                            .switches = {"modernDoctorToggle"},
                            .next = "StartGameModernButton",
                            .names = kSeats};
const TableSetUp kRandomizer = {.modeButton = "RandomizerPlayButton",
                                .fields = {{"randomizerPlayerNumberInput", "7"},
                                           {"randomizerDayTimeInput", "1"},
                                           {"randomizerTownHallInput", "1"}},
                                .next = "StartGameRandomizerButton",
                                .names = kSeats};

const GameManager& Game(App& app) {
    return app.main().gameManager;
}

// The state is running, its screen set up, and not about to give way to the next.
bool In(App& app, RoundScripts state) {
    const GameManager& g = Game(app);
    const RoundState* live = g.LiveState(state);
    return g.currentState == state && live != nullptr && live->started && !g.Finishing();
}

Reached Reveal(RoundScripts state, int32_t seat, bool roleShown) {
    return [=](App& app) {
        if (!In(app, state)) return false;
        const auto& reveal = static_cast<const RoleRevealScript&>(*Game(app).LiveState(state));
        return reveal.roleShowCurrentNumber == seat && reveal.roleShowHidden == !roleShown;
    };
}

Reached Night(RoundScripts state, std::function<bool(const NightScript&)> screen) {
    return [=](App& app) {
        return In(app, state) &&
               screen(static_cast<const NightScript&>(*Game(app).LiveState(state)));
    };
}

bool Listing(const NightScript& night, NightScript::nightScreen screen) {
    return !night.runFirstFrame && night.roleOn == screen;
}

Reached ClassicBallot(bool handOver) {
    return [=](App& app) {
        return In(app, RoundScripts::VotingState) && app.main().gameData.roundNumber > 0 &&
               Game(app).votingScript->trialhidden == handOver;
    };
}

Reached Trial(TrialScript::TrialState stage, bool handOver) {
    return [=](App& app) {
        if (!In(app, RoundScripts::TrialState) || app.main().gameData.roundNumber == 0) {
            return false;
        }
        const TrialScript& trial = *Game(app).trialScript.get();
        return trial.trialState == stage && trial.trialhidden == handOver;
    };
}

Reached Showing(RoundScripts state, const char* object) {
    return [=](App& app) { return In(app, state) && Shown(app, object); };
}

// Whose screen the screen on show is: the name the hand-over calls, or the owner named over a
// role or a ballot.
std::string WhoseScreen(App& app) {
    for (const char* text : {"roleText", "chooseText", "trialText"}) {
        const auto* label = dynamic_cast<const Label*>(app.scene().Find(text));
        if (label != nullptr && label->IsShown() && !label->passTo.empty()) return label->passTo;
    }
    for (const char* owner : {"roleOwner", "chooseOwner", "trialOwner"}) {
        if (Shown(app, owner)) return Text(app, owner);
    }
    return "";
}

struct CoverCase : test::NamedCase {
    const TableSetUp* setUp;
    Reached reached;
    // What the phone went round for, as the cover says it; "night" for the night's line; none
    // for a screen that hides nothing.
    std::optional<std::string> moment;
};

// Every line the game screen shows while the cover stands: the cover and the pause button alone.
std::vector<std::string> CoveredScreen(const std::string& text) {
    return {"GameMenu",
            "gameScreenObject",
            "PauseButton",
            "coverObject",
            "coverTitle: Game resumed",
            "coverText: " + text,
            "coverButton",
            "coverButtonText: Show the screen"};
}

class ResumeCoverTest : public CutOffTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ResumeCoverTest, CoversASecretScreenUntilItsPressAndShowsItAsItStood) {
    const CoverCase& c = GetParam();
    App& first = Launch();
    ASSERT_TRUE(SetUpTable(first, *c.setUp));
    ASSERT_TRUE(PlayOnUntil(first, c.reached)) << "the screen was never reached";
    // A pause and its end journal the tick the game stands on, which the resume then comes back
    // to exactly, rather than up to a second before.
    Need(first.Pause());
    Need(first.Click("UnPause"));
    const std::string before = GameSnapshot(first);
    const std::string whose = WhoseScreen(first);

    App& again = Launch();
    Need(again.Click("resumeGameButton"));
    ASSERT_TRUE(Shown(again, "pauseScreenObject"));
    EXPECT_FALSE(Shown(again, "coverObject")) << "the cover waits behind the pause";
    Need(again.Click("UnPause"));
    if (!c.moment) {
        EXPECT_FALSE(Shown(again, "coverObject")) << "nothing to hide";
        EXPECT_EQ(GameSnapshot(again), before);
        return;
    }
    std::string expected = "Night: put the phone in the middle and close your eyes";
    if (*c.moment != "night") {
        ASSERT_FALSE(whose.empty()) << "the screen is nobody's";
        expected =
            "The game was stopped during the " + *c.moment + ". Give the phone to " + whose + ".";
    }
    EXPECT_EQ(DumpShown(again.scene()), CoveredScreen(expected));
    // What lies behind the cover takes no press.
    for (const char* button : {"roleBottomButton", "chooseBottomButton", "trialBottomButton",
                               "trialTopButton", "countdownBottomButton"}) {
        EXPECT_FALSE(again.Click(button).ok()) << button;
    }
    EXPECT_FALSE(again.Pick(0).ok());
    Need(again.Click("coverButton"));
    EXPECT_FALSE(Shown(again, "coverObject"));
    EXPECT_EQ(GameSnapshot(again), before);
}

const CoverCase kCases[] = {
    {{"RevealHandedToTheFirst"}, &kClassic, Reveal(RoundScripts::RoleState, 0, false), "reveal"},
    {{"ARoleOnShow"}, &kClassic, Reveal(RoundScripts::RoleState, 2, true), "reveal"},
    {{"APublicJobAndRoleOnShow"},
     &kModern,
     Reveal(RoundScripts::RoleDoubleRoleState, 4, true),
     "reveal"},
    {{"ClassicMafiaList"},
     &kClassic,
     Night(RoundScripts::NightState,
           [](const NightScript& n) { return Listing(n, NightScript::mafiaScreen); }),
     "night"},
    {{"ClassicDoctorList"},
     &kClassic,
     Night(RoundScripts::NightState,
           [](const NightScript& n) { return Listing(n, NightScript::doctorScreen); }),
     "night"},
    {{"ClassicWaitBetweenRoles"},
     &kClassic,
     Night(RoundScripts::NightState,
           [](const NightScript& n) {
               return n.runFirstFrame && n.roleOn == NightScript::doctorScreen;
           }),
     "night"},
    {{"ModernMafiaList"},
     &kModern,
     Night(RoundScripts::NightState,
           [](const NightScript& n) { return Listing(n, NightScript::mafiaScreen); }),
     "night"},
    {{"RandomizerMafiaList"},
     &kRandomizer,
     Night(RoundScripts::NightRandomizerState,
           [](const NightScript& n) { return Listing(n, NightScript::mafiaScreen); }),
     "night"},
    {{"ClassicVoteHandedOver"}, &kClassic, ClassicBallot(true), "vote"},
    {{"ClassicBallot"}, &kClassic, ClassicBallot(false), "vote"},
    {{"TrialBallot"}, &kModern, Trial(TrialScript::initialvoting, false), "vote"},
    {{"SentenceHandedOver"}, &kModern, Trial(TrialScript::sentence, true), "sentence"},
    {{"SentenceVerdict"}, &kModern, Trial(TrialScript::sentence, false), "sentence"},
    // Nothing secret: opened as it stood.
    {{"Morning"},
     &kClassic,
     Night(RoundScripts::NightState,
           [](const NightScript& n) { return n.roleOn == NightScript::morningScreen; }),
     std::nullopt},
    {{"DeathReport"},
     &kClassic,
     Showing(RoundScripts::DeathState, "deathBottomButton"),
     std::nullopt},
    {{"DayClock"},
     &kClassic,
     Showing(RoundScripts::DiscussionState, "countdownTimer"),
     std::nullopt},
    {{"Defence"}, &kModern, Showing(RoundScripts::TrialState, "countdownTimer"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Screens, ResumeCoverTest, ::testing::ValuesIn(kCases), test::CaseName());

const std::string kRevealTo = "The game was stopped during the reveal. Give the phone to ";

class CoverTest : public CutOffTest {
protected:
    // Resumes the game cut off on this phone and lifts its pause.
    App& Resume() {
        App& a = Launch();
        Need(a.Click("resumeGameButton"));
        Need(a.Click("UnPause"));
        return a;
    }
};

// The journal never hears of the cover: a press it refuses is not kept, or the next resume,
// which replays the game uncovered, would take it; nor is its own press. So a game resumed,
// uncovered, played on and cut off again comes back where it was, and so does one cut off again
// under its cover.
TEST_F(CoverTest, AGameResumedTwiceComesBackWhereItWasEachTime) {
    App& first = Launch();
    ASSERT_TRUE(SetUpTable(first, kClassic));
    ASSERT_TRUE(PlayOnUntil(first, Reveal(RoundScripts::RoleState, 1, true)));
    Need(first.Pause());
    Need(first.Click("UnPause"));
    const std::string bobsRole = GameSnapshot(first);

    App& second = Resume();
    EXPECT_EQ(Text(second, "coverText"), kRevealTo + "Bob.");
    const std::size_t records = second.journal().recordsWritten();
    EXPECT_FALSE(second.Click("roleBottomButton").ok());
    EXPECT_FALSE(second.Pick(0).ok());
    EXPECT_EQ(second.journal().recordsWritten(), records) << "what the cover refused is kept";
    Need(second.Click("coverButton"));
    EXPECT_EQ(second.journal().recordsWritten(), records) << "the cover's press is kept";
    EXPECT_EQ(GameSnapshot(second), bobsRole);
    // Bob hides his role: the phone goes to Cat.
    Need(second.Click("roleBottomButton"));
    const std::string toCat = GameSnapshot(second);

    App& third = Resume();
    EXPECT_EQ(Text(third, "coverText"), kRevealTo + "Cat.");
    // Cut off again before the cover is pressed.
    App& fourth = Resume();
    EXPECT_EQ(DumpShown(fourth.scene()), CoveredScreen(kRevealTo + "Cat."));
    Need(fourth.Click("coverButton"));
    EXPECT_EQ(GameSnapshot(fourth), toCat);
    Need(fourth.Click("roleBottomButton"));
    EXPECT_EQ(Text(fourth, "roleOwner"), "Cat") << "the game plays on from there";
}

// One phone plays on uncut beside one resumed from its journal: a night's role picks and
// closes his eyes on the first, and the second is resumed there and its pause lifted, the cover
// standing. Neither is pressed after that.
class CoverClocks : public ::testing::Test {
protected:
    void CloseEyesAfter(NightScript::nightScreen role) {
        ASSERT_TRUE(SetUpTable(played, kClassic));
        ASSERT_TRUE(
            PlayOnUntil(played, Night(RoundScripts::NightState,
                                      [role](const NightScript& n) { return Listing(n, role); })));
        ASSERT_TRUE(played.Pick(1).ok());
        ASSERT_TRUE(played.Click("chooseBottomButton").ok());
        resumed.data.files = uncut.data.files;
        again = std::make_unique<App>(resumed.For(resumedRandom));
        ASSERT_TRUE(again->Click("resumeGameButton").ok());
        ASSERT_TRUE(again->Click("UnPause").ok());
        ASSERT_TRUE(Shown(*again, "coverObject"));
    }
    void Advance(double seconds) {
        played.Advance(seconds);
        again->Advance(seconds);
    }

    InMemoryServices uncut;
    SeededRandom uncutRandom{5};
    App played{uncut.For(uncutRandom)};
    InMemoryServices resumed;
    SeededRandom resumedRandom{6};
    std::unique_ptr<App> again;
};

// The cover stops no clock: a night's wait runs out behind it as it would have, and the screen
// it opens waits behind the cover too.
TEST_F(CoverClocks, ANightsWaitRunsOutBehindTheCoverAsItWouldHave) {
    // The Mafia close their eyes, and the wait before the doctor's turn begins.
    CloseEyesAfter(NightScript::mafiaScreen);
    Advance(6.0);
    ASSERT_TRUE(Shown(played, "chooseVoteDropdownContent")) << "the doctor's turn";
    EXPECT_EQ(DumpShown(again->scene()),
              CoveredScreen("Night: put the phone in the middle and close your eyes"));
    ASSERT_TRUE(again->Click("coverButton").ok());
    EXPECT_EQ(GameSnapshot(*again) + GameClocks(*again), GameSnapshot(played) + GameClocks(played));
}

// A cover left standing to the end of the night gives way to the morning: the table is awake
// and the report hides nothing, so it is not told to close its eyes again.
TEST_F(CoverClocks, TheMorningTakesAwayACoverLeftFromTheNight) {
    // The doctor, the night's last, closes his eyes: nothing is pressed until the morning.
    CloseEyesAfter(NightScript::doctorScreen);
    for (int second = 0; second < 30 && !Shown(played, "deathBottomButton"); ++second) Advance(1.0);
    ASSERT_TRUE(Shown(played, "deathBottomButton")) << "the morning's report";
    EXPECT_FALSE(Shown(*again, "coverObject"));
    EXPECT_EQ(DumpShown(again->scene()), DumpShown(played.scene()));
    EXPECT_EQ(GameSnapshot(*again) + GameClocks(*again), GameSnapshot(played) + GameClocks(played));
}

}  // namespace
}  // namespace mafia::cover_test
