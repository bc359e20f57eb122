// However a game is left or the app closed, where its journal goes: put aside as the last game
// when the game is left, and on the next start offered only once the game was dealt.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CutOffFixture.h"
#include "JournalFiles.h"
#include "NamedCase.h"
#include "SceneCheck.h"
#include "content/MenuTexts.h"
#include "journal/Journal.h"
#include "screens/App.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

using Mode = autoplay::Mode;
using test::CutOffTest;
using test::kLast;
using test::kOpen;
using test::Shown;
using test::Text;

// However a game is left, its journal is put aside and nothing is offered on the next start.
struct LeavingCase : test::NamedCase {
    std::function<void(CutOffTest&, App&)> leave;
};

class LeavingTest : public CutOffTest, public ::testing::WithParamInterface<LeavingCase> {
public:
    void Leave(App& a) { GetParam().leave(*this, a); }
    void Night() { ClassicToNightfall(); }
};

TEST_P(LeavingTest, PutsTheJournalAsideAsTheLastGame) {
    App& a = Launch();
    Leave(a);
    EXPECT_EQ(services.data.files.count(kOpen), 0u);
    ASSERT_EQ(services.data.files.count(kLast), 1u);
    EXPECT_EQ(journal::Read(services.data.files.at(kLast)).outcome, Journal::Outcome::kRead);
    EXPECT_FALSE(Shown(Launch(), "resumeGameOffer"));
}

const LeavingCase kLeavings[] = {
    {{"QuitFromThePause"},
     [](CutOffTest& t, App& a) {
         static_cast<LeavingTest&>(t).Night();
         ASSERT_TRUE(a.Click("PauseButton").ok());
         ASSERT_TRUE(a.Click("pauseMenuQuit").ok());
         ASSERT_TRUE(a.onMainScreen());
     }},
    {{"BackFromTheModeChooser"},
     [](CutOffTest&, App& a) {
         ASSERT_TRUE(a.Click("playButtonPressed").ok());
         ASSERT_TRUE(a.Click("GamemodeChooserMenuBack").ok());
     }},
    {{"ASideWins"},
     [](CutOffTest&, App& a) {
         autoplay::RandomPlayer player = TestPlayer(Mode::Modern, 5);
         ASSERT_TRUE(PlayUntilWon(player, a, 4000));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, LeavingTest, ::testing::ValuesIn(kLeavings), test::CaseName());

// Phones close apps in the background all the time: a game is worth offering once its set-up
// was dealt, and a journal of the menus alone is put aside at the next start without a word.
class ClosedTest;
struct ClosedCase : test::NamedCase {
    std::function<void(ClosedTest&, App&)> play;
    // Where a resume lands; nothing when the game is not offered.
    const char* resumesOn;
};

class ClosedTest : public CutOffTest, public ::testing::WithParamInterface<ClosedCase> {
public:
    using CutOffTest::ClassicToNightfall;
    using CutOffTest::Need;
    void ClassicSetUp(App& a, const char* players) {
        Need(a.Click("playButtonPressed"));
        Need(a.Click("ClassicPlayButton"));
        Need(a.Type("playerNumberInput", players));
        Need(a.Type("mafiaNumberInput", "1"));
        Need(a.Type("timeNumberInput", "1"));
    }
};

TEST_P(ClosedTest, OffersTheGameAtTheNextStartOnlyOnceItWasDealt) {
    App& first = Launch();
    GetParam().play(*this, first);
    ASSERT_EQ(services.data.files.count(kOpen), 1u);
    const std::string cutOff = services.data.files.at(kOpen);

    App& next = Launch();
    EXPECT_FALSE(Shown(next, "popUpMenu")) << Text(next, "popUpText");
    if (GetParam().resumesOn == nullptr) {
        EXPECT_FALSE(Shown(next, "resumeGameOffer"));
        EXPECT_EQ(services.data.files.count(kOpen), 0u);
        ASSERT_EQ(services.data.files.count(kLast), 1u);
        EXPECT_EQ(services.data.files.at(kLast), cutOff) << "put aside as the last game";
        EXPECT_FALSE(Shown(Launch(), "resumeGameOffer"));
        return;
    }
    ASSERT_TRUE(Shown(next, "resumeGameOffer"));
    EXPECT_EQ(services.data.files.at(kOpen), cutOff);
    Need(next.Click("resumeGameButton"));
    EXPECT_TRUE(Shown(next, GetParam().resumesOn));
    EXPECT_FALSE(Shown(next, "GamemodeChooserMenu"));
    EXPECT_FALSE(Shown(next, "MainMenu"));
}

const ClosedCase kClosings[] = {
    {{"OnTheModeChooser"},
     [](ClosedTest& t, App& a) { t.Need(a.Click("playButtonPressed")); },
     nullptr},
    {{"OnASetUpWithItsFieldsTyped"},
     [](ClosedTest& t, App& a) { t.ClassicSetUp(a, "4"); },
     nullptr},
    {{"OnASetUpItsNextRefused"},
     [](ClosedTest& t, App& a) {
         t.ClassicSetUp(a, "3");
         t.Need(a.Click("StartGameClassicButton"));
         ASSERT_TRUE(Shown(a, "popUpMenu")) << "too few players";
         t.Need(a.Click("popUpClose"));
     },
     nullptr},
    {{"OnTheNamesRightAfterTheDeal"},
     [](ClosedTest& t, App& a) {
         t.ClassicSetUp(a, "4");
         t.Need(a.Click("StartGameClassicButton"));
         ASSERT_TRUE(Shown(a, "playerNamesMenu"));
     },
     "playerNamesMenu"},
    {{"BackOnTheSetUpAfterTheDeal"},
     [](ClosedTest& t, App& a) {
         t.ClassicSetUp(a, "4");
         t.Need(a.Click("StartGameClassicButton"));
         t.Need(a.Click("playerNamesMenuBack"));
     },
     "ClassicGameSetupMenu"},
    {{"AtNightfall"}, [](ClosedTest& t, App&) { t.ClassicToNightfall(); }, "pauseScreenObject"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClosedTest, ::testing::ValuesIn(kClosings), test::CaseName());

// Play under the offer of a game cut off would lose that game for good: it asks the discard
// question first. Discard lets the game go and opens the mode chooser, on a new game whose
// journal begins as Play begins any; Keep it leaves the menu and the offer as they were.
struct PlayAsksCase : test::NamedCase {
    const char* answer;
    bool discarded;
};

class PlayAsksTest : public CutOffTest, public ::testing::WithParamInterface<PlayAsksCase> {};

TEST_P(PlayAsksTest, BeforeTheGameCutOffIsLetGo) {
    Launch();
    ClassicToNightfall();
    const std::string cutOff = services.data.files.at(kOpen);
    App& a = Launch();
    ASSERT_TRUE(Shown(a, "resumeGameOffer"));
    Need(a.Click("playButtonPressed"));
    EXPECT_TRUE(Shown(a, "discardGameMenu"));
    EXPECT_EQ(Text(a, "discardGameText"), content::kDiscardGameQuestion);
    EXPECT_FALSE(Shown(a, "GamemodeChooserMenu")) << "nothing goes before the answer";
    EXPECT_EQ(services.data.files.at(kOpen), cutOff);
    Need(a.Click(GetParam().answer));
    a.Advance(0.6);
    EXPECT_FALSE(Shown(a, "discardGameMenu"));
    if (!GetParam().discarded) {
        EXPECT_TRUE(Shown(a, "MainMenu"));
        EXPECT_TRUE(Shown(a, "resumeGameOffer"));
        EXPECT_FALSE(Shown(a, "GamemodeChooserMenu"));
        EXPECT_EQ(services.data.files.at(kOpen), cutOff);
        EXPECT_EQ(services.data.files.count(kLast), 0u);
        // A later Discard of the offer's own is no Play.
        Need(a.Click("discardGameButton"));
        Need(a.Click("discardGameConfirm"));
        EXPECT_TRUE(Shown(a, "MainMenu"));
        EXPECT_FALSE(Shown(a, "GamemodeChooserMenu"));
        return;
    }
    EXPECT_TRUE(Shown(a, "GamemodeChooserMenu"));
    EXPECT_FALSE(Shown(a, "MainMenu"));
    EXPECT_EQ(services.data.files.at(kLast), cutOff) << "kept as the last game";
    const Journal fresh = journal::Read(services.data.files.at(kOpen));
    // Begun by Play, as any game, and then what its menus were filled in with.
    ASSERT_EQ(fresh.records.size(), 2u);
    EXPECT_EQ(fresh.records.front(), JournalInput::Click("playButtonPressed"));
    EXPECT_EQ(fresh.records[1].kind, JournalInput::Kind::Recalled);
    // The new game is kept from there: dealt and cut off, it resumes on its names.
    Need(a.Click("ClassicPlayButton"));
    Need(a.Type("playerNumberInput", "5"));
    Need(a.Type("mafiaNumberInput", "1"));
    Need(a.Type("timeNumberInput", "1"));
    Need(a.Click("StartGameClassicButton"));
    App& next = Launch();
    Need(next.Click("resumeGameButton"));
    EXPECT_TRUE(Shown(next, "playerNamesMenu"));
    EXPECT_EQ(next.main().gameData.players.size(), 5u);
}

const PlayAsksCase kPlayAnswers[] = {
    {{"Discard"}, "discardGameConfirm", true},
    {{"KeepIt"}, "discardGameCancel", false},
};

INSTANTIATE_TEST_SUITE_P(Answers, PlayAsksTest, ::testing::ValuesIn(kPlayAnswers),
                         test::CaseName());

}  // namespace
}  // namespace mafia
