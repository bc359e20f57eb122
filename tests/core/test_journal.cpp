// A game's journal keeps it through the app being killed: resumed where it stopped, paused,
// discarded after a question, put aside whenever the game is left, and never in the way of the
// game when the folder fails it. Time runs in whole ticks and each game has its own seed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CutOffFixture.h"
#include "JournalFiles.h"
#include "NamedCase.h"
#include "SceneCheck.h"
#include "content/AppSettings.h"
#include "content/MenuTexts.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/Cover.h"
#include "support/GameSnapshot.h"
#include "support/InMemoryServices.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

using Kind = JournalInput::Kind;
using Mode = autoplay::Mode;
using test::kLast;
using test::kOpen;

using test::Bytes;

using test::CutOffTest;
using test::Shown;
using test::Text;

TEST_F(CutOffTest, AGameCutOffMidNightResumesPausedWhereItStoppedAndOnAfterASecondCut) {
    Launch();
    ClassicToNightfall();
    app->Advance(7.1);
    ASSERT_TRUE(Shown(*app, "chooseVoteDropdownContent")) << "the Mafia choose";
    Need(app->Pick(1));
    const std::string before = GameSnapshot(*app);
    ASSERT_NE(before.find(" *"), std::string::npos);

    Launch();
    EXPECT_TRUE(Shown(*app, "resumeGameOffer"));
    EXPECT_EQ(Text(*app, "resumeGameText"), content::kCutOffGameText);
    EXPECT_TRUE(Shown(*app, "resumeGameButton"));
    EXPECT_TRUE(Shown(*app, "discardGameButton"));
    const std::size_t played = services.audio.played.size();
    Need(app->Click("resumeGameButton"));
    EXPECT_EQ(services.audio.played.size(), played) << "a replay is not heard";
    EXPECT_TRUE(services.audio.musicOn) << "the night's music plays on";
    EXPECT_TRUE(Shown(*app, "pauseScreenObject"));
    EXPECT_FALSE(Shown(*app, "gameScreenObject"));
    Need(app->Click("UnPause"));
    ASSERT_TRUE(PressTheCoverAway(*app)) << "the Mafia's list opens behind the cover";
    EXPECT_EQ(GameSnapshot(*app), before);

    // The resumed game is journaled on: cut off again later, it comes back there.
    Need(app->Click("chooseBottomButton"));
    app->Advance(5.1);
    const std::string later = GameSnapshot(*app);
    Launch();
    Need(app->Click("resumeGameButton"));
    Need(app->Click("UnPause"));
    EXPECT_FALSE(Shown(*app, "coverObject")) << "everybody is awake: nothing is secret";
    EXPECT_EQ(GameSnapshot(*app), later);
}

TEST_F(CutOffTest, AGameCutInTheMiddleOfARecordResumesAndKeepsWhatIsPlayedAfter) {
    Launch();
    ClassicToNightfall();
    app->Advance(7.1);
    Need(app->Pick(2));
    const std::string before = GameSnapshot(*app);
    // The kill came while a press was being written: half of it is there.
    const std::string press = journal::RecordBytes(JournalInput::Click("chooseBottomButton"));
    services.data.files.at(kOpen) += press.substr(0, press.size() / 2);

    Launch();
    Need(app->Click("resumeGameButton"));
    Need(app->Click("UnPause"));
    ASSERT_TRUE(PressTheCoverAway(*app));
    EXPECT_EQ(GameSnapshot(*app), before) << "the torn press is lost, and only it";
    Need(app->Click("chooseBottomButton"));
    app->Advance(5.1);
    const std::string later = GameSnapshot(*app);
    Launch();
    Need(app->Click("resumeGameButton"));
    Need(app->Click("UnPause"));
    EXPECT_FALSE(Shown(*app, "coverObject")) << "everybody is awake: nothing is secret";
    EXPECT_EQ(GameSnapshot(*app), later) << "what followed the tear was kept";
}

// Only the driver can press Play under the notice or the settings: on the phone they cover it.
// The game begins without them, as its replay on a fresh main screen does, with or without
// the notice of a first run.
TEST_F(CutOffTest, PlayUnderThePanelsOverTheMenuClosesThemSoTheGameReplaysAsPlayed) {
    App& first = Launch();
    ASSERT_TRUE(Shown(first, "gameUpdatesMenu"));
    Need(first.Click("settingsButton"));
    ASSERT_TRUE(services.audio.musicOn);
    ClassicToNightfall();
    first.Advance(1.0);
    // Cut off while paused: the journal's last moment is the press.
    Need(first.Click("PauseButton"));
    const std::string before = GameSnapshot(first);
    EXPECT_EQ(before.find("gameUpdatesMenu"), std::string::npos);
    EXPECT_EQ(before.find("settingsMenu"), std::string::npos);

    App& second = Launch();
    ASSERT_FALSE(Shown(second, "gameUpdatesMenu"));
    Need(second.Click("resumeGameButton"));
    EXPECT_EQ(GameSnapshot(second), before);
}

TEST_F(CutOffTest, AResumedGamesTimersAreSetBackByASecondAtMost) {
    Launch();
    ClassicToNightfall();
    app->Advance(7.1);
    Need(app->Click("chooseBottomButton"));
    app->Advance(5.1 + 3.1 + 0.1);
    Need(app->Click("deathBottomButton"));
    app->Advance(0.1);
    if (Shown(*app, "deathBottomButton")) Need(app->Click("deathBottomButton"));
    app->Advance(12.55);
    ASSERT_TRUE(Shown(*app, "countdownTimer")) << "the day's discussion";
    const double left = app->main().gameData.cTime;

    Launch();
    Need(app->Click("resumeGameButton"));
    const double resumed = app->main().gameData.cTime;
    EXPECT_GE(resumed, left);
    EXPECT_LE(resumed, left + 1.0);
}

struct UnreadableCase : test::NamedCase {
    std::function<std::string()> bytes;
    const char* message;
};

class UnreadableCutOffTest : public CutOffTest,
                             public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableCutOffTest, IsNotReplayedTheMenuSaysWhyAndPutsItAside) {
    services.data.files[kOpen] = GetParam().bytes();
    App& a = Launch();
    EXPECT_FALSE(Shown(a, "resumeGameOffer"));
    EXPECT_TRUE(Shown(a, "popUpMenu"));
    EXPECT_EQ(Text(a, "popUpText"), GetParam().message);
    EXPECT_EQ(services.data.files.count(kOpen), 0u);
    EXPECT_EQ(services.data.files.count(kLast), 1u);
    Need(a.Click("popUpClose"));

    App& again = Launch();
    EXPECT_FALSE(Shown(again, "popUpMenu"));
    EXPECT_FALSE(Shown(again, "resumeGameOffer"));
}

const UnreadableCase kUnreadable[] = {
    {{"AnotherVersionOfTheApp"},
     [] {
         return Bytes({.appVersion = content::kAppVersion + 1, .seed = 3},
                      {JournalInput::Click("playButtonPressed")});
     },
     content::kCutOffOtherVersion},
    {{"AnotherFormat"},
     [] {
         JournalHeader other{.appVersion = content::kAppVersion, .seed = 3};
         other.format = JournalHeader::kFormat + 1;
         return journal::HeaderBytes(other);
     },
     content::kCutOffOtherVersion},
    {{"DamagedHeader"}, [] { return std::string(40, 'x'); }, content::kCutOffDamaged},
    {{"EmptyFile"}, [] { return std::string(); }, content::kCutOffDamaged},
    {{"NoInputAfterTheHeader"},
     [] { return journal::HeaderBytes({.appVersion = content::kAppVersion, .seed = 3}); },
     content::kCutOffDamaged},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableCutOffTest, ::testing::ValuesIn(kUnreadable),
                         test::CaseName());

TEST_F(CutOffTest, DiscardAsksFirstAndThenLetsTheGameGo) {
    Launch();
    ClassicToNightfall();
    const std::string cutOff = services.data.files.at(kOpen);
    App& a = Launch();
    Need(a.Click("discardGameButton"));
    EXPECT_TRUE(Shown(a, "discardGameMenu"));
    EXPECT_EQ(Text(a, "discardGameText"), content::kDiscardGameQuestion);
    Need(a.Click("discardGameCancel"));
    a.Advance(0.6);
    EXPECT_FALSE(Shown(a, "discardGameMenu"));
    EXPECT_TRUE(Shown(a, "resumeGameOffer"));
    EXPECT_EQ(services.data.files.at(kOpen), cutOff);

    Need(a.Click("discardGameButton"));
    Need(a.Click("discardGameConfirm"));
    EXPECT_FALSE(Shown(a, "resumeGameOffer"));
    a.Advance(0.6);
    EXPECT_FALSE(Shown(a, "discardGameMenu"));
    EXPECT_EQ(services.data.files.count(kOpen), 0u);
    EXPECT_EQ(services.data.files.at(kLast), cutOff) << "kept as the last game";
    EXPECT_FALSE(Shown(Launch(), "resumeGameOffer"));
}

TEST_F(CutOffTest, PlayingAnotherGamePutsTheCutOffOneAside) {
    Launch();
    ClassicToNightfall();
    const std::string cutOff = services.data.files.at(kOpen);
    App& a = Launch();
    ASSERT_TRUE(Shown(a, "resumeGameOffer"));
    Need(a.Click("playButtonPressed"));
    Need(a.Click("discardGameConfirm"));
    EXPECT_FALSE(Shown(a, "resumeGameOffer"));
    EXPECT_EQ(services.data.files.at(kLast), cutOff);
    const Journal fresh = journal::Read(services.data.files.at(kOpen));
    // The Play press, then what the set-ups were filled in with.
    ASSERT_EQ(fresh.records.size(), 2u);
    EXPECT_EQ(fresh.records[0], JournalInput::Click("playButtonPressed"));
    EXPECT_EQ(fresh.records[1].kind, JournalInput::Kind::Recalled);
    EXPECT_NE(fresh.header.seed, journal::Read(cutOff).header.seed) << "each game its own seed";
    Need(a.Click("GamemodeChooserMenuBack"));
    EXPECT_TRUE(Shown(a, "MainMenu"));
    EXPECT_FALSE(Shown(a, "resumeGameOffer"));
}

// A tick record each second of the ticks run, paused or not: the clocks of a paused game stand
// still, but the press that ends the pause lands on the tick it came on, and the reader takes
// no record further than a second after the one before.
TEST_F(CutOffTest, TickRecordsComeEachSecondOfTicksRunPausedOrNot) {
    Launch();
    ClassicToNightfall();
    const GameJournal& journal = app->journal();
    const uint32_t tick = journal.tick();
    const std::size_t records = journal.recordsWritten();
    app->Advance(5.0);
    EXPECT_EQ(journal.tick(), tick + 300);
    EXPECT_EQ(journal.recordsWritten(), records + 5);
    Need(app->Click("PauseButton"));
    app->Advance(10.0);
    EXPECT_EQ(journal.recordsWritten(), records + 16) << "the press and one each second";
    Need(app->Click("UnPause"));
    app->Advance(1.0);
    EXPECT_EQ(journal.recordsWritten(), records + 18);
    const Journal read = journal::Read(services.data.files.at(kOpen));
    EXPECT_EQ(read.records.size(), journal.recordsWritten());
    EXPECT_EQ(read.records.back().kind, Kind::Tick);
    EXPECT_LT(journal.tick() - read.records.back().tick, GameJournal::kTicksBetweenRecords);
    for (std::size_t i = 1; i < read.records.size(); ++i) {
        EXPECT_LE(read.records[i].tick - read.records[i - 1].tick,
                  GameJournal::kTicksBetweenRecords)
            << "record " << i;
    }
}

// A tick record with a right checksum but far on in time (4.3 billion ticks, days of ticking
// to replay) is damage: the game resumes at once where it stood before it.
TEST_F(CutOffTest, AGameCutOffWithATickRecordFarOnResumesAtOnceWhereItStood) {
    Launch();
    ClassicToNightfall();
    app->Advance(7.1);
    Need(app->Pick(2));
    const std::string before = GameSnapshot(*app);
    const uint32_t tick = app->journal().tick();
    std::string& file = services.data.files.at(kOpen);
    const std::size_t whole = file.size();
    file += journal::RecordBytes(JournalInput::Ticked(0xFFFFFFFFu));
    ASSERT_EQ(journal::Read(file).wholeBytes, whole) << "the record far on was read";

    Launch();
    Need(app->Click("resumeGameButton"));
    EXPECT_LE(app->journal().tick(), tick);
    EXPECT_EQ(services.data.files.at(kOpen).size(),
              whole + journal::RecordBytes(JournalInput::Pause()).size())
        << "cut back to its whole records, then the resume's pause";
    Need(app->Click("UnPause"));
    ASSERT_TRUE(PressTheCoverAway(*app));
    EXPECT_EQ(GameSnapshot(*app), before);
}

// The tick that brings the game to rest is journaled, so that a game cut off while nothing runs
// (and the phone may run no ticks) resumes where it stood, not up to a second before.
TEST_F(CutOffTest, AGameCutOffAtRestResumesWhereItCameToRest) {
    Launch();
    ClassicToNightfall();
    while (!app->Settled()) app->Tick();
    ASSERT_TRUE(Shown(*app, "chooseVoteDropdownContent")) << "the Mafia choose";
    ASSERT_NE(app->journal().tick() % GameJournal::kTicksBetweenRecords, 0u)
        << "the Mafia's screen opens between two of the records made each second";
    const std::string before = GameSnapshot(*app) + GameClocks(*app);

    Launch();
    Need(app->Click("resumeGameButton"));
    Need(app->Click("UnPause"));
    ASSERT_TRUE(PressTheCoverAway(*app));
    EXPECT_EQ(GameSnapshot(*app) + GameClocks(*app), before);
}

TEST_F(CutOffTest, TimeRunsInWholeTicksAndCarriesTheRest) {
    App& a = Launch();
    const FrameLoop& loop = a.main().frameLoop;
    const Ticks first = loop.ticks();
    a.Advance(0.01);
    EXPECT_EQ(loop.ticks() - first, 0) << "less than a tick runs nothing yet";
    a.Advance(0.01);
    EXPECT_EQ(loop.ticks() - first, 1);
    for (int i = 0; i < 100; ++i) a.Advance(0.01);
    // 1.02 s in all: 61 whole ticks.
    EXPECT_EQ(loop.ticks() - first, 61);
    a.Advance(0.5);
    EXPECT_EQ(loop.ticks() - first, 91) << "half a second is thirty ticks, not 29";
}

// A folder that fails one addition, the `failing`-th, and takes every other.
class FailingFolder : public MemoryDataFolder {
public:
    explicit FailingFolder(int failing) : failing_(failing) {}
    bool Append(const std::string& fileName, const std::string& bytes) override {
        if (++appends_ == failing_) return false;
        return MemoryDataFolder::Append(fileName, bytes);
    }

private:
    int failing_;
    int appends_ = 0;
};

TEST(JournalFailures, ALostRecordEndsTheJournalThereAndTheGameGoesOn) {
    InMemoryServices services;
    FailingFolder folder(40);
    SeededRandom random(8);
    App app(AppServices{random, services.log, services.settings, folder, services.urls,
                        services.audio, services.adverts, services.clipboard});
    autoplay::RandomPlayer player = TestPlayer(Mode::Classic, 8);
    EXPECT_TRUE(PlayUntilWon(player, app, 4000)) << "the game went on to its end";
    // The first record came with the header and 39 additions were taken before the lost one;
    // none is taken after it, as they would replay without it.
    const Journal kept = journal::Read(folder.files.at(kLast));
    EXPECT_EQ(kept.records.size(), 40u);
    EXPECT_EQ(kept.wholeBytes, folder.files.at(kLast).size());
}

TEST(JournalFailures, AFolderThatRefusesTheStartJournalsNothingAndTheGameGoesOn) {
    class NoJournal : public MemoryDataFolder {
        bool Write(const std::string& fileName, const std::string& bytes) override {
            return fileName != kOpen && MemoryDataFolder::Write(fileName, bytes);
        }
    } folder;
    InMemoryServices services;
    SeededRandom random(9);
    App app(AppServices{random, services.log, services.settings, folder, services.urls,
                        services.audio, services.adverts, services.clipboard});
    autoplay::RandomPlayer player = TestPlayer(Mode::Randomizer, 9);
    EXPECT_TRUE(PlayUntilWon(player, app, 4000));
    EXPECT_EQ(folder.files.count(kOpen), 0u);
    EXPECT_EQ(folder.files.count(kLast), 0u);
    EXPECT_EQ(app.journal().recordsWritten(), 0u);
}

// Only the driver can type a text longer than any field keeps; a reader refuses its record, so
// it is not written, and nothing after it.
TEST(JournalFailures, AnInputTooLongForTheReaderEndsTheJournalBeforeIt) {
    InMemoryServices services;
    SeededRandom random(3);
    App app(services.For(random));
    ASSERT_TRUE(app.Click("playButtonPressed").ok());
    ASSERT_TRUE(app.Click("ClassicPlayButton").ok());
    ASSERT_TRUE(app.Type("playerNumberInput", std::string(journal::kMaxBodyBytes, '4')).ok());
    ASSERT_TRUE(app.Type("playerNumberInput", "5").ok());
    const Journal read = journal::Read(services.data.files.at(kOpen));
    EXPECT_EQ(read.wholeBytes, services.data.files.at(kOpen).size());
    // Play, what the set-ups were filled in with, and the mode chosen.
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[2], JournalInput::Click("ClassicPlayButton"));
}

TEST(GameSeeds, AHandSeedIsTheFirstGamesAndEachLaterGameDrawsItsOwn) {
    InMemoryServices services;
    SeededRandom random(31);
    App app(services.For(random));
    std::vector<uint32_t> seeds;
    for (int game = 0; game < 3; ++game) {
        ASSERT_TRUE(app.Click("playButtonPressed").ok());
        seeds.push_back(journal::Read(services.data.files.at(kOpen)).header.seed);
        ASSERT_TRUE(app.Click("GamemodeChooserMenuBack").ok());
    }
    EXPECT_EQ(seeds[0], 31u);
    EXPECT_NE(seeds[1], seeds[0]);
    EXPECT_NE(seeds[2], seeds[1]);

    // The same seeds from the same start: the app's random source is where they come from.
    InMemoryServices other;
    SeededRandom same(31);
    App twin(other.For(same));
    for (int game = 0; game < 3; ++game) {
        ASSERT_TRUE(twin.Click("playButtonPressed").ok());
        EXPECT_EQ(journal::Read(other.data.files.at(kOpen)).header.seed, seeds[game]);
        ASSERT_TRUE(twin.Click("GamemodeChooserMenuBack").ok());
    }
}

}  // namespace
}  // namespace mafia
