// A settled app is one whose ticks change nothing until the next input, so that a front end may
// stop ticking it meanwhile. A game played so, sleeping whenever it is settled, is the very same
// game as one ticked every frame; its journal replays it and a cut-off game resumes from it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "SceneCheck.h"
#include "ShardName.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "model/GameData.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/Cover.h"
#include "support/GameSnapshot.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

using Mode = autoplay::Mode;

// Everything a tick could move: what shows, what the game holds, and its clocks to the bit.
std::string State(App& app) {
    return GameSnapshot(app) + GameClocks(app);
}

using test::Shown;

uint32_t RandomSeed(uint32_t game) {
    return game * 2654435761u + 7u;
}

// ---------------------------------------------------------------------------------------------
// Where the app settles and where it must not.

struct Place {
    const char* name;
    int first;
    std::function<void(App&)> reach;
    bool settled;
};

void Need(const Status& status) {
    if (!status.ok()) throw std::runtime_error(status.message());
}

// A classic game of four, one of them Mafia, with a minute's discussion, named; the last of
// them has just read his role.
void ToTheLastReveal(App& app) {
    Need(app.Click("GameUpdatesMenuClose"));
    app.Advance(1.0);
    OpenClassicSetUp(app);
    Need(app.Type("playerNumberInput", "4"));
    Need(app.Type("mafiaNumberInput", "1"));
    Need(app.Type("timeNumberInput", "1"));
    Need(app.Click("StartGameClassicButton"));
    Need(app.Click("PlayerNamesDecided"));
    app.Advance(0.1);
    for (int i = 0; i < 8; ++i) Need(app.Click("roleBottomButton"));
}

void ToNightfall(App& app) {
    ToTheLastReveal(app);
    app.Advance(0.1);
}

void ToTheMafiasChoice(App& app) {
    ToNightfall(app);
    app.Advance(7.1);
    if (!Shown(app, "chooseVoteDropdownContent")) throw std::runtime_error("no choice");
}

// Through the night, whoever holds the roles, to the morning's report and past it.
void ToTheDiscussion(App& app) {
    ToNightfall(app);
    for (int i = 0; i < 40 && !Shown(app, "countdownObject"); ++i) {
        for (const char* button : {"chooseBottomButton", "deathBottomButton"}) {
            if (Shown(app, button)) Need(app.Click(button));
        }
        app.Advance(0.5);
    }
    if (!Shown(app, "countdownObject")) throw std::runtime_error("no discussion");
}

const Place kPlaces[] = {
    {"TheVolumeWarning", App::kVolumeWarningScreen, [](App&) {}, true},
    {"TheVolumeWarningShrinking", App::kVolumeWarningScreen,
     [](App& app) { Need(app.Click("volumeWarningButton")); }, false},
    {"TheMainMenuItLoads", App::kVolumeWarningScreen,
     [](App& app) {
         Need(app.Click("volumeWarningButton"));
         app.Advance(1.0);
     },
     true},
    {"TheNoticeOfWhatIsNew", App::kMainScreen, [](App&) {}, true},
    {"TheNoticeShrinking", App::kMainScreen,
     [](App& app) { Need(app.Click("GameUpdatesMenuClose")); }, false},
    {"TheClassicSetUp", App::kMainScreen,
     [](App& app) {
         Need(app.Click("GameUpdatesMenuClose"));
         app.Advance(1.0);
         OpenClassicSetUp(app);
     },
     true},
    {"TheRevealGivingWayToTheNight", App::kMainScreen, ToTheLastReveal, false},
    {"TheNightsFirstWait", App::kMainScreen, ToNightfall, false},
    {"TheNightFadingInPaused", App::kMainScreen,
     [](App& app) {
         ToNightfall(app);
         Need(app.Pause());
     },
     false},
    {"TheNightsFirstWaitPaused", App::kMainScreen,
     [](App& app) {
         ToNightfall(app);
         app.Advance(1.0);
         Need(app.Pause());
     },
     true},
    {"TheMafiasChoice", App::kMainScreen, ToTheMafiasChoice, true},
    {"TheWaitAfterTheMafiasChoice", App::kMainScreen,
     [](App& app) {
         ToTheMafiasChoice(app);
         Need(app.Click("chooseBottomButton"));
     },
     false},
    {"TheDiscussionCountingDown", App::kMainScreen, ToTheDiscussion, false},
    {"TheDiscussionPaused", App::kMainScreen,
     [](App& app) {
         ToTheDiscussion(app);
         Need(app.Pause());
     },
     true},
};

class SettledTest : public ::testing::TestWithParam<Place> {};

// Settled, a minute of ticks changes nothing; not settled, they change something.
TEST_P(SettledTest, TicksChangeNothingExactlyWhenSettled) {
    const Place& place = GetParam();
    InMemoryServices services;
    SeededRandom random(11);
    App app(services.For(random), place.first);
    place.reach(app);
    ASSERT_EQ(app.Settled(), place.settled);
    const std::string before = State(app);
    const std::size_t heard = services.audio.played.size();
    app.Advance(60.0);
    if (place.settled) {
        EXPECT_EQ(State(app), before);
        EXPECT_EQ(services.audio.played.size(), heard);
    } else {
        EXPECT_NE(State(app), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SettledTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing shows the sample line's pause, but a front end asleep through it would keep the line
// from playing again when the slider next moves.
TEST(SettledSampleTest, TheVoicesSampleKeepsTheAppAwakeUntilItMayPlayAgain) {
    InMemoryServices services;
    SeededRandom random(11);
    App app(services.For(random));
    Need(app.Click("GameUpdatesMenuClose"));
    app.Advance(1.0);
    Need(app.Click("settingsButton"));
    ASSERT_TRUE(app.Settled());
    Need(app.Slide("voicesSlider", 0.5f));
    const std::size_t heard = services.audio.played.size();
    int ticks = 0;
    for (; !app.Settled() && ticks < 600; ++ticks) app.Tick();
    EXPECT_EQ(ticks, 150) << "the line's two and a half seconds";
    Need(app.Slide("voicesSlider", 0.6f));
    EXPECT_EQ(services.audio.played.size(), heard + 1) << "the line plays again";
}

// ---------------------------------------------------------------------------------------------
// Random games, ticked every frame and played again sleeping whenever settled.

// How many games of each mode, in shards that run side by side.
constexpr uint32_t kSettledGamesPerShard = 10;
constexpr uint32_t kSettledShards = 3;

// One seeded game played to its end by a table that ticks every frame, with its state after
// each record its journal took.
struct TickedGame : InMemoryServices {
    TickedGame(Mode mode, uint32_t seed)
        : random(RandomSeed(seed)), player(TestPlayer(mode, seed)) {
        player.afterEach = [this] {
            while (states.size() < app.journal().recordsWritten()) states.push_back(State(app));
        };
        PlayUntilWon(player, app, 4000);
    }

    std::string JournalBytes() const {
        const auto open = data.files.find(GameJournal::kFileName);
        if (open != data.files.end()) return open->second;
        const auto last = data.files.find(GameJournal::kLastGameFile);
        return last != data.files.end() ? last->second : std::string();
    }

    SeededRandom random;
    App app{For(random)};
    autoplay::RandomPlayer player;
    std::vector<std::string> states;
};

// The same inputs on the same tick counts, given by a front end that runs no tick while the app
// is settled. It journals its own game, by the ticks it ran.
class SleepingGame {
public:
    explicit SleepingGame(uint32_t seed)
        : services_(std::make_unique<InMemoryServices>()),
          random_(std::make_unique<SeededRandom>(RandomSeed(seed))),
          app_(std::make_unique<App>(services_->For(*random_))) {}

    App& app() { return *app_; }
    uint32_t slept() const { return slept_; }

    // Up to `tick` of the ticked game's count; true when some of it was slept.
    bool RunTo(uint32_t tick) {
        const uint32_t before = slept_;
        for (; at_ < tick; ++at_) {
            if (app_->Settled()) {
                ++slept_;
            } else {
                app_->Tick();
            }
        }
        return slept_ != before;
    }

    void Give(const JournalInput& record) {
        using Kind = JournalInput::Kind;
        switch (record.kind) {
            case Kind::Click:
                app_->Click(record.name);
                break;
            case Kind::Type:
                app_->Type(record.name, record.text);
                break;
            case Kind::Toggle:
                app_->SetToggle(record.name, record.on);
                break;
            case Kind::Pick:
                app_->Pick(record.entry);
                break;
            case Kind::Slide:
                app_->Slide(record.name, record.value);
                break;
            case Kind::Pause:
                app_->Pause();
                break;
            case Kind::PlayAgain:
                ADD_FAILURE() << "these games are not played again";
                break;
            case Kind::Tick:
            case Kind::Dealt:
            // A fresh phone's app fills its set-ups in itself, as the ticked one did.
            case Kind::Recalled:
                break;
        }
        // A resumed game's secret screen is pressed out from behind its cover as soon as the
        // pause before it is lifted, as the one it belongs to would before playing on.
        PressTheCoverAway(*app_);
    }

    // The app is killed here, and the next start on the same phone resumes its game: replayed
    // from the journal, opened paused, and taken on from the pause as it stood before.
    void CutOffAndResume() {
        const bool wasPaused = app_->main().gameData.clock.paused;
        auto phone = std::make_unique<InMemoryServices>();
        phone->data.files = services_->data.files;
        auto random = std::make_unique<SeededRandom>(RandomSeed(0));
        app_.reset();
        app_ = std::make_unique<App>(phone->For(*random));
        services_ = std::move(phone);
        random_ = std::move(random);
        ASSERT_TRUE(app_->Click("resumeGameButton").ok());
        if (!wasPaused && Shown(*app_, "UnPause")) {
            ASSERT_TRUE(app_->Click("UnPause").ok());
        }
        PressTheCoverAway(*app_);
    }

private:
    std::unique_ptr<InMemoryServices> services_;
    std::unique_ptr<SeededRandom> random_;
    std::unique_ptr<App> app_;
    uint32_t at_ = 0;
    uint32_t slept_ = 0;
};

class SleepingGameTest : public ::testing::TestWithParam<std::tuple<Mode, uint32_t>> {};

TEST_P(SleepingGameTest, IsTheSameGameAtEveryRecordAndResumesAfterASleep) {
    const auto [mode, shard] = GetParam();
    uint64_t slept = 0;
    uint64_t ticks = 0;
    uint32_t resumed = 0;
    const uint32_t first = 1 + shard * kSettledGamesPerShard;
    for (uint32_t seed = first; seed < first + kSettledGamesPerShard; ++seed) {
        SCOPED_TRACE(std::string(autoplay::ModeName(mode)) + " game, seed " + std::to_string(seed));
        TickedGame ticked(mode, seed);
        const Journal journal = journal::Read(ticked.JournalBytes());
        ASSERT_EQ(journal.outcome, Journal::Outcome::kRead);
        ASSERT_EQ(journal.records.size(), ticked.states.size());

        SleepingGame sleeping(seed);
        bool cut = false;
        // Before its deal a game cut off is not offered.
        bool dealt = false;
        for (std::size_t i = 0; i < journal.records.size(); ++i) {
            const JournalInput& record = journal.records[i];
            const bool slept = sleeping.RunTo(record.tick);
            // Once, past the middle of the game, straight after a sleep: the journal then ends
            // on ticks counted by a front end that slept.
            if (slept && !cut && dealt && i >= journal.records.size() / 2 &&
                sleeping.app().onMainScreen()) {
                cut = true;
                ++resumed;
                const std::string asleep = State(sleeping.app());
                sleeping.CutOffAndResume();
                ASSERT_EQ(State(sleeping.app()), asleep)
                    << "resumed after a sleep, before record " << i;
            }
            sleeping.Give(record);
            dealt = dealt || record.kind == JournalInput::Kind::Dealt;
            ASSERT_EQ(State(sleeping.app()), ticked.states[i])
                << "record " << i << " of " << journal.records.size() << ", " << sleeping.slept()
                << " ticks slept";
        }
        slept += sleeping.slept();
        ticks += journal.records.back().tick;
    }
    std::printf("%s: %u games, %llu of %llu ticks slept, %u resumed after a sleep\n",
                autoplay::ModeName(mode), kSettledGamesPerShard,
                static_cast<unsigned long long>(slept), static_cast<unsigned long long>(ticks),
                resumed);
    // The games really sleep, and really resume after it.
    EXPECT_GT(slept, ticks / 10);
    EXPECT_GE(resumed, kSettledGamesPerShard / 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, SleepingGameTest,
                         ::testing::Combine(::testing::Values(Mode::Classic, Mode::Modern,
                                                              Mode::Randomizer),
                                            ::testing::Range(0u, kSettledShards)),
                         test::ShardName{kSettledGamesPerShard});

}  // namespace
}  // namespace mafia
