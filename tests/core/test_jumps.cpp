// Passing over the ticks on which nothing can change is the same game as running each: the same
// transcript, journal bytes and story for whole random games, and every timer ending on its own
// tick however far one call runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Frame.h"
#include "ShardName.h"
#include "flow/GameManager.h"
#include "journal/GameJournal.h"
#include "model/GameData.h"
#include "platform/SeededRandom.h"
#include "platform/Ticks.h"
#include "platform/Widgets.h"
#include "presentation/StoryTeller.h"
#include "screens/App.h"
#include "screens/SceneDump.h"
#include "support/GameSnapshot.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

using Mode = autoplay::Mode;

constexpr uint32_t kGamesPerShard = 3;
constexpr uint32_t kShards = 3;

// Where a game stands after a tick or an input: the screen it is on (counted afresh each time
// one is built), the ticks its loop has run, and how many inputs came on that tick.
struct Moment {
    int screen;
    Ticks tick;
    int input;
    bool operator<(const Moment& o) const {
        return std::tie(screen, tick, input) < std::tie(o.screen, o.tick, o.input);
    }
};

// What shows and what the game holds, without the countdown's seconds: a tick passed over
// leaves those as the last tick run wrote them, as it leaves the timers' ticks left
// (GameClocks) to the clock it moves on. What is shown of them, the clock's text, is compared.
std::string WithoutSeconds(const std::string& state) {
    const std::size_t at = state.find("cTime=");
    if (at == std::string::npos) return state;
    return state.substr(0, at) + state.substr(state.find(' ', at));
}

// One seeded random game played to its end, every tick run or the quiet ones passed over, with
// all that the recording services were asked to do, the game's state at each record its
// journal took, and its state after each tick run and each input.
struct PlayedGame : InMemoryServices {
    // `everyMoment`: the state after each tick and input is kept too, which costs a snapshot a
    // tick.
    PlayedGame(Mode mode, uint32_t seed, bool jumps, bool everyMoment)
        : random(seed * 2654435761u + 11u), player(TestPlayer(mode, seed)) {
        const auto note = [this](const std::string& line) { transcript.push_back(line); };
        audio.onEvent = note;
        urls.onEvent = note;
        clipboard.onEvent = note;
        adverts.onEvent = note;
        app.jumps = jumps;
        player.afterEach = [this, everyMoment] {
            while (states.size() < app.journal().recordsWritten()) {
                states.push_back(GameSnapshot(app) + GameClocks(app));
            }
            if (everyMoment) Note();
        };
        won = PlayUntilWon(player, app, 4000);
    }

    std::string JournalBytes() const {
        const auto open = data.files.find(GameJournal::kFileName);
        if (open != data.files.end()) return open->second;
        const auto last = data.files.find(GameJournal::kLastGameFile);
        return last != data.files.end() ? last->second : std::string();
    }
    std::string Story() { return app.onMainScreen() ? StoryText(app.main().gameData.story) : ""; }

    void Note() {
        // Settled may be said more cheaply than NextChange; it must mean the same.
        if (app.Settled() != (app.NextChange() == kNever)) ++settledDisagrees;
        if (!app.onMainScreen()) return;
        const Ticks tick = app.main().frameLoop.ticks();
        if (&app.main() != lastScreen_ || tick < last_.tick) {
            lastScreen_ = &app.main();
            last_ = {last_.screen + 1, tick, 0};
        } else if (tick == last_.tick) {
            ++last_.input;
        } else {
            last_ = {last_.screen, tick, 0};
        }
        moments.emplace(last_, Stand{GameSnapshot(app), GameClocks(app)});
    }

    // Before the app, which is still heard as it goes (the screen silences its sound).
    std::vector<std::string> transcript;
    SeededRandom random;
    App app{For(random)};
    autoplay::RandomPlayer player;
    std::vector<std::string> states;
    struct Stand {
        std::string snapshot;
        std::string clocks;
    };
    std::map<Moment, Stand> moments;
    int settledDisagrees = 0;
    bool won = false;

private:
    const MainScreen* lastScreen_ = nullptr;
    Moment last_{0, 0, 0};
};

class JumpingGameTest : public ::testing::TestWithParam<std::tuple<Mode, uint32_t>> {};

TEST_P(JumpingGameTest, IsTheGameEveryTickPlays) {
    const auto [mode, shard] = GetParam();
    const uint32_t first = 1 + shard * kGamesPerShard;
    for (uint32_t seed = first; seed < first + kGamesPerShard; ++seed) {
        SCOPED_TRACE(std::string(autoplay::ModeName(mode)) + " game, seed " + std::to_string(seed));
        // The first game of the first shard and of the second is held to the ticked one tick
        // for tick, the rest at each record of the journal: a snapshot a tick is slow.
        const bool everyMoment = seed == first && shard < 2;
        PlayedGame ticked(mode, seed, /*jumps=*/false, everyMoment);
        PlayedGame jumped(mode, seed, /*jumps=*/true, everyMoment);
        ASSERT_TRUE(ticked.won) << "the game did not end";
        EXPECT_EQ(jumped.won, ticked.won);
        EXPECT_EQ(jumped.log.lines, ticked.log.lines);
        EXPECT_EQ(jumped.transcript, ticked.transcript);
        EXPECT_EQ(jumped.JournalBytes(), ticked.JournalBytes());
        EXPECT_EQ(jumped.Story(), ticked.Story());
        ASSERT_EQ(jumped.states.size(), ticked.states.size());
        for (std::size_t i = 0; i < ticked.states.size(); ++i) {
            ASSERT_EQ(jumped.states[i], ticked.states[i]) << "at record " << i;
        }
        // Tick for tick: where the jumping game ran the tick too it stood the same; a tick it
        // passed over changed nothing, so the ticked game stood there as the jumping one did
        // after the last tick it ran.
        ASSERT_EQ(jumped.moments.empty(), !everyMoment);
        EXPECT_EQ(ticked.settledDisagrees, 0);
        std::size_t passedOver = 0;
        for (const auto& [moment, state] : ticked.moments) {
            auto at = jumped.moments.upper_bound(moment);
            ASSERT_NE(at, jumped.moments.begin());
            --at;
            if (!(at->first < moment)) {
                ASSERT_EQ(at->second.snapshot + at->second.clocks, state.snapshot + state.clocks)
                    << "screen " << moment.screen << ", tick " << moment.tick << ", input "
                    << moment.input;
                continue;
            }
            ++passedOver;
            ASSERT_EQ(at->first.screen, moment.screen);
            ASSERT_EQ(WithoutSeconds(at->second.snapshot), WithoutSeconds(state.snapshot))
                << "passed over screen " << moment.screen << ", tick " << moment.tick;
        }
        if (everyMoment) {
            EXPECT_GT(passedOver, ticked.moments.size() / 2) << "the game hardly jumped";
        }
        EXPECT_EQ(jumped.app.main().frameLoop.ticks(), ticked.app.main().frameLoop.ticks());
        EXPECT_EQ(jumped.app.journal().tick(), ticked.app.journal().tick());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, JumpingGameTest,
                         ::testing::Combine(::testing::Values(Mode::Classic, Mode::Modern,
                                                              Mode::Randomizer),
                                            ::testing::Range(0u, kShards)),
                         test::ShardName{kGamesPerShard});

// ---------------------------------------------------------------------------------------------
// One call that runs far past a timer's end: the timer ends on its own tick, and what follows
// is what ticking one by one gives.

struct Timed {
    InMemoryServices services;
    SeededRandom random{5};
    App app{services.For(random)};

    Ticks LoopTicks() { return app.main().frameLoop.ticks(); }
};

struct TimerCase {
    const char* name;
    // Takes the app to where the timer has just begun.
    void (*begin)(App& app);
    // The timer has ended.
    bool (*ended)(App& app);
    // The ticks it lasts from where `begin` leaves it.
    Ticks lasts;
};

void BeginShrink(App& app) {
    // The notice of a new version pops up on the first start; closing it starts its shrink.
    Need(app.Click("GameUpdatesMenuClose"));
}

bool Shrunk(App& app) {
    return !app.scene().Find("gameUpdatesMenu")->active;
}

const TimerCase kTimers[] = {
    {"PanelShrink", BeginShrink, Shrunk, WaitTicks(0.5f)},
};

class TimerJumpTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerJumpTest, EndsOnItsTickThoughOneCallRunsFarPast) {
    const TimerCase& c = GetParam();
    Timed ticked;
    Timed jumped;
    c.begin(ticked.app);
    c.begin(jumped.app);
    ASSERT_FALSE(c.ended(jumped.app));
    ASSERT_EQ(GameSnapshot(jumped.app), GameSnapshot(ticked.app));

    const Ticks from = jumped.LoopTicks();
    Ticks endedOn = -1;
    int ticksRun = 0;
    jumped.app.Run(100 * 60, [&] {
        ++ticksRun;
        if (endedOn == -1 && c.ended(jumped.app)) endedOn = jumped.LoopTicks() - from;
    });
    EXPECT_EQ(endedOn, c.lasts);
    EXPECT_LT(ticksRun, 100) << "the quiet ticks were run one by one";

    const int byTicks = test::TicksUntil(
        ticked.app, [&] { return c.ended(ticked.app); }, 6000);
    EXPECT_EQ(byTicks, c.lasts);
    ticked.app.jumps = false;
    ticked.app.Run(100 * 60 - byTicks);
    EXPECT_EQ(GameSnapshot(jumped.app) + GameClocks(jumped.app),
              GameSnapshot(ticked.app) + GameClocks(ticked.app));
    EXPECT_EQ(ticked.services.log.lines, jumped.services.log.lines);
    EXPECT_EQ(ticked.services.audio.played, jumped.services.audio.played);
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerJumpTest, ::testing::ValuesIn(kTimers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mafia
