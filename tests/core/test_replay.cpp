// A game is a function of its seed and its inputs: its journal, replayed, passes through the
// very states the game passed through, record by record, in every mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "ShardName.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/SceneObject.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"
#include "support/GameSnapshot.h"
#include "support/InMemoryServices.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

using Mode = autoplay::Mode;

// How many games of each mode the suite plays and replays, in shards that run side by side.
constexpr uint32_t kGamesPerMode = 50;
constexpr uint32_t kShards = 5;
constexpr uint32_t kGamesPerShard = kGamesPerMode / kShards;

// One seeded game played to its end over memory, with what the app showed after each record
// its journal took.
struct PlayedGame : InMemoryServices {
    PlayedGame(Mode mode, uint32_t seed)
        : random(seed * 2654435761u + 7u), player(TestPlayer(mode, seed)) {
        player.afterEach = [this] {
            while (states.size() < app.journal().recordsWritten()) {
                states.push_back(GameSnapshot(app));
            }
        };
        ended = PlayUntilWon(player, app, 4000);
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
    bool ended = false;
};

// Replays `journal` on `replay`, holding each record's state against the one the game had
// there; how many records differ, the first of them reported in full.
std::size_t Mismatches(App& replay, const Journal& journal, const std::vector<std::string>& states,
                       std::size_t& checked) {
    std::size_t mismatches = 0;
    replay.Replay(journal, /*quietly=*/false, [&](std::size_t i) {
        ++checked;
        const std::string state = GameSnapshot(replay);
        if (state != states[i] && mismatches++ == 0) {
            ADD_FAILURE() << "record " << i << " of " << journal.records.size() << " replays to\n"
                          << state << "where the game was at\n"
                          << states[i];
        }
    });
    return mismatches;
}

class ReplayTest : public ::testing::TestWithParam<std::tuple<Mode, uint32_t>> {};

TEST_P(ReplayTest, EveryRecordReplaysToTheStateTheGameWasIn) {
    const auto [mode, shard] = GetParam();
    std::size_t checked = 0;
    uint32_t ended = 0;
    std::size_t bytes = 0;
    const uint32_t first = 1 + shard * kGamesPerShard;
    for (uint32_t seed = first; seed < first + kGamesPerShard; ++seed) {
        SCOPED_TRACE(std::string(autoplay::ModeName(mode)) + " game, seed " + std::to_string(seed));
        PlayedGame game(mode, seed);
        const Journal journal = journal::Read(game.JournalBytes());
        ASSERT_EQ(journal.outcome, Journal::Outcome::kRead);
        ASSERT_EQ(journal.records.size(), game.states.size());
        ASSERT_EQ(journal.wholeBytes, game.JournalBytes().size());
        ended += game.ended ? 1 : 0;
        bytes += journal.wholeBytes;

        // Replayed on another app whose random source was never seeded like the first's.
        InMemoryServices elsewhere;
        SeededRandom otherRandom(seed + 1000u);
        App replay(elsewhere.For(otherRandom));
        EXPECT_EQ(Mismatches(replay, journal, game.states, checked), 0u);
        // The replay writes no journal of its own.
        EXPECT_EQ(elsewhere.data.files.count(GameJournal::kFileName), 0u);
    }
    std::printf("%s: %u games (%u to their end), %zu records checked, %zu journal bytes\n",
                autoplay::ModeName(mode), kGamesPerShard, ended, checked, bytes);
    // The player must really play: most games reach a winner.
    EXPECT_GE(ended, kGamesPerShard * 8 / 10);
}

// A game begun by Play again is journaled from that press on, with what it was begun with:
// replayed elsewhere, where no game came before it, it passes through the same states.
class PlayAgainReplayTest : public ::testing::TestWithParam<Mode> {};

TEST_P(PlayAgainReplayTest, TheRematchsJournalReplaysWithoutTheGameBeforeIt) {
    constexpr uint32_t kGames = 6;
    uint32_t ended = 0;
    for (uint32_t seed = 1; seed <= kGames; ++seed) {
        SCOPED_TRACE(std::string(autoplay::ModeName(GetParam())) + " rematch, seed " +
                     std::to_string(seed));
        PlayedGame game(GetParam(), seed);
        ASSERT_TRUE(game.ended);
        // The end screen comes on the frame after the win.
        SceneObject* playAgain = game.app.scene().Find("playAgainButton");
        for (int i = 0; i < 60 && !playAgain->IsShown(); ++i) game.app.Tick();
        ASSERT_TRUE(playAgain->IsShown());
        game.states.clear();
        autoplay::Step again = autoplay::Step::Click("playAgainButton");
        autoplay::Give(game.app, again, game.player.afterEach);
        ASSERT_EQ(game.app.journal().recordsWritten(), 2u)
            << "Play again begins the journal, and what the set-ups were filled in with follows";
        ended += PlayUntilWon(game.player, game.app, 4000) ? 1 : 0;

        const Journal journal = journal::Read(game.JournalBytes());
        ASSERT_EQ(journal.outcome, Journal::Outcome::kRead);
        ASSERT_EQ(journal.records.size(), game.states.size());
        ASSERT_EQ(journal.records.front().kind, JournalInput::Kind::PlayAgain);

        InMemoryServices elsewhere;
        SeededRandom otherRandom(seed + 2000u);
        App replay(elsewhere.For(otherRandom));
        std::size_t checked = 0;
        EXPECT_EQ(Mismatches(replay, journal, game.states, checked), 0u);
        EXPECT_EQ(checked, journal.records.size());
    }
    EXPECT_GE(ended, kGames * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayAgainReplayTest,
                         ::testing::Values(Mode::Classic, Mode::Modern, Mode::Randomizer),
                         [](const auto& info) { return autoplay::ModeName(info.param); });

INSTANTIATE_TEST_SUITE_P(Modes, ReplayTest,
                         ::testing::Combine(::testing::Values(Mode::Classic, Mode::Modern,
                                                              Mode::Randomizer),
                                            ::testing::Range(0u, kShards)),
                         test::ShardName{kGamesPerShard});

}  // namespace
}  // namespace mafia
