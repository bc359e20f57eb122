// Writers of a game's journal killed at random moments: whatever each leaves on disk replays to
// a state its game really passed through, and loses at most the record being written.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "StorageFixture.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/FileDataFolder.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/Cover.h"
#include "support/GameSnapshot.h"
#include "support/InMemoryServices.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Mode = autoplay::Mode;
using Clock = std::chrono::steady_clock;

constexpr int kShards = 4;
constexpr int kKillsPerShard = 60;
constexpr int kMostKillsPerShard = 3 * kKillsPerShard;
constexpr int kGamesPerShard = 3;
// Writers alive at once, each in its own folder.
constexpr int kAtOnce = 10;

// Whether the next start offers the game: its set-up was dealt.
bool Dealt(const Journal& journal) {
    return std::any_of(journal.records.begin(), journal.records.end(),
                       [](const JournalInput& r) { return r.kind == JournalInput::Kind::Dealt; });
}

uint32_t SeedOf(int shard, int game) {
    return static_cast<uint32_t>(7000 + shard * 10 + game);
}

// The game played to its end in this process, over memory: what the app showed after each
// record its journal took, and the journal's bytes.
struct Reference {
    Mode mode;
    uint32_t seed;
    std::vector<std::string> states;
    std::string journal;
    Clock::duration took{};
};

Reference PlayOver(Mode mode, uint32_t seed) {
    Reference reference{mode, seed, {}, {}, {}};
    InMemoryServices services;
    SeededRandom random(seed);
    App app(services.For(random));
    autoplay::RandomPlayer player = TestPlayer(mode, seed);
    player.afterEach = [&] {
        while (reference.states.size() < app.journal().recordsWritten()) {
            reference.states.push_back(GameSnapshot(app));
        }
    };
    PlayUntilWon(player, app, 4000);
    reference.journal = services.data.files[GameJournal::kLastGameFile];
    return reference;
}

// A process that plays the same game with its journal in `folder`, and after each record
// writes how many it has written to `progress`.
pid_t StartWriter(const Reference& game, const fs::path& folder, int progress) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    InMemoryServices services;
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    SeededRandom random(game.seed);
    App app(AppServices{random, services.log, services.settings, data, services.urls,
                        services.audio, services.adverts, services.clipboard});
    autoplay::RandomPlayer player = TestPlayer(game.mode, game.seed);
    uint32_t told = 0;
    player.afterEach = [&] {
        const auto written = static_cast<uint32_t>(app.journal().recordsWritten());
        if (written == told) return;
        told = written;
        if (write(progress, &told, sizeof told) != sizeof told) _exit(3);
    };
    PlayUntilWon(player, app, 4000);
    _exit(0);
}

// What the writer said last it had written; its end of the pipe is closed, as it is dead.
uint32_t LastTold(int progress) {
    uint32_t told = 0;
    uint32_t value = 0;
    while (read(progress, &value, sizeof value) == sizeof value) told = value;
    return told;
}

class JournalKillTest : public test::StorageTest, public ::testing::WithParamInterface<int> {};

TEST_P(JournalKillTest, EveryJournalLeftReplaysToAStateTheGameReallyPassedThrough) {
    const int shard = GetParam();
    std::vector<Reference> games;
    for (int g = 0; g < kGamesPerShard; ++g) {
        const Mode mode = static_cast<Mode>((shard + g) % 3);
        games.push_back(PlayOver(mode, SeedOf(shard, g)));
        ASSERT_FALSE(games.back().journal.empty()) << "game " << g << " did not end";
    }

    // Each game uninterrupted on disk, twice: the same bytes as over memory, and how long it
    // takes at its quickest, the span its kills fall in.
    for (std::size_t g = 0; g < games.size(); ++g) {
        for (int run = 0; run < 2; ++run) {
            const fs::path whole = root / ("whole" + std::to_string(g) + "-" + std::to_string(run));
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            const auto start = Clock::now();
            const pid_t pid = StartWriter(games[g], whole, ends[1]);
            close(ends[1]);
            int status = 0;
            LastTold(ends[0]);
            waitpid(pid, &status, 0);
            const Clock::duration took = Clock::now() - start;
            close(ends[0]);
            if (run == 0 || took < games[g].took) games[g].took = took;
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(test::Contents(whole / GameJournal::kLastGameFile), games[g].journal)
                << "game " << g << " wrote other bytes on disk";
        }
    }

    std::mt19937 chance(static_cast<uint32_t>(shard) * 31u + 5u);
    struct Kill {
        std::size_t game;
        fs::path folder;
        Clock::duration after;
        pid_t pid = -1;
        int progress = -1;
    };
    int kills = 0;
    int beforeAnyJournal = 0;
    int beforeTheDeal = 0;
    int endedFirst = 0;
    int heldTheOneBeingWritten = 0;
    int resumed = 0;
    int tornEnds = 0;
    std::size_t recordsReplayed = 0;
    // A loaded machine starts the writers late, so more kills land before any journal: the
    // shard goes on past its kills until enough landed mid-game, within a bound.
    const auto enough = [&] { return kills >= kKillsPerShard && resumed > kKillsPerShard / 2; };
    for (int batch = 0; !enough() && kills < kMostKillsPerShard; ++batch) {
        std::vector<Kill> writers;
        for (int i = 0; i < kAtOnce; ++i) {
            Kill k;
            k.game = static_cast<std::size_t>(chance() % games.size());
            k.folder = root / ("kill" + std::to_string(batch) + "-" + std::to_string(i));
            const auto span =
                std::chrono::duration_cast<std::chrono::microseconds>(games[k.game].took);
            k.after = std::chrono::microseconds(chance() % static_cast<uint32_t>(span.count()));
            writers.push_back(k);
        }
        // All started at once and each killed at its own moment, shortest first.
        const auto start = Clock::now();
        for (Kill& k : writers) {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            k.pid = StartWriter(games[k.game], k.folder, ends[1]);
            close(ends[1]);
            k.progress = ends[0];
        }
        std::vector<Kill*> order;
        for (Kill& k : writers) order.push_back(&k);
        std::sort(order.begin(), order.end(),
                  [](const Kill* a, const Kill* b) { return a->after < b->after; });
        for (Kill* k : order) {
            std::this_thread::sleep_until(start + k->after);
            kill(k->pid, SIGKILL);
        }

        for (Kill& k : writers) {
            int status = 0;
            waitpid(k.pid, &status, 0);
            const uint32_t told = LastTold(k.progress);
            close(k.progress);
            ++kills;
            SCOPED_TRACE("kill " + std::to_string(kills) + " of " +
                         autoplay::ModeName(games[k.game].mode) + " game " +
                         std::to_string(k.game));
            const Reference& game = games[k.game];

            // The next start on that folder, as the phone makes it after the kill.
            MemoryLog log;
            FileDataFolder data(k.folder.string(), log);
            for (const auto& entry : fs::directory_iterator(k.folder)) {
                EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
                    << "a temporary file outlived the next start";
            }
            const bool open = data.Exists(GameJournal::kFileName);
            const bool ended = data.Exists(GameJournal::kLastGameFile);
            if (!open && !ended) {
                EXPECT_EQ(told, 0u) << "records were written, yet no journal is there";
                ++beforeAnyJournal;
                continue;
            }
            const std::string bytes = test::Contents(
                k.folder / (open ? GameJournal::kFileName : GameJournal::kLastGameFile));
            const Journal journal = journal::Read(bytes);
            ASSERT_EQ(journal.outcome, Journal::Outcome::kRead);
            const std::size_t held = journal.records.size();
            tornEnds += journal.wholeBytes < bytes.size() ? 1 : 0;
            // Every record the writer had finished is there; the one it was writing may be.
            // A set-up's Next writes its press and then the deal's record; Play writes its press
            // and then what the set-ups were filled in with.
            const auto follows = [&journal](std::size_t at) {
                const JournalInput::Kind kind = journal.records[at].kind;
                return kind == JournalInput::Kind::Dealt || kind == JournalInput::Kind::Recalled;
            };
            const std::size_t inFlight = held >= told + 2 && follows(told + 1) ? 2 : 1;
            EXPECT_GE(held, told);
            EXPECT_LE(held, told + inFlight);
            heldTheOneBeingWritten += held > told ? 1 : 0;
            ASSERT_GE(held, 1u);
            ASSERT_LE(held, game.states.size());
            recordsReplayed += held;
            const std::string& passed = game.states[held - 1];
            if (ended) {
                ++endedFirst;
                InMemoryServices services;
                SeededRandom random(1);
                App replay(services.For(random));
                replay.Replay(journal, /*quietly=*/true);
                EXPECT_EQ(GameSnapshot(replay), passed);
                continue;
            }

            // A cut-off game: the app offers it and resumes it, paused, where it stopped; one
            // cut off before its deal, on the menus, is put aside without a word.
            InMemoryServices services;
            SeededRandom random(1);
            App app(AppServices{random, services.log, services.settings, data, services.urls,
                                services.audio, services.adverts, services.clipboard});
            SceneObject* offer = app.scene().Find("resumeGameOffer");
            ASSERT_TRUE(offer != nullptr);
            if (!Dealt(journal)) {
                EXPECT_FALSE(offer->IsShown());
                EXPECT_FALSE(data.Exists(GameJournal::kFileName));
                EXPECT_EQ(test::Contents(k.folder / GameJournal::kLastGameFile), bytes);
                ++beforeTheDeal;
                continue;
            }
            ASSERT_TRUE(offer->IsShown());
            ASSERT_TRUE(app.Click("resumeGameButton").ok());
            const bool wasPaused = passed.find("paused=1") != std::string::npos;
            if (!wasPaused && app.scene().Find("UnPause")->IsShown()) {
                ASSERT_TRUE(app.Click("UnPause").ok());
            }
            PressTheCoverAway(app);
            EXPECT_EQ(GameSnapshot(app), passed);
            ++resumed;
            if (HasFatalFailure()) return;
        }
    }
    std::printf(
        "shard %d: %d kills: %d before any journal, %d before the deal, %d after the game ended, "
        "%d "
        "mid-game resumed; "
        "%d held the record being written, %d left a torn end; %zu records replayed; the games "
        "took %lld, %lld and %lld ms whole\n",
        shard, kills, beforeAnyJournal, beforeTheDeal, endedFirst, resumed, heldTheOneBeingWritten,
        tornEnds, recordsReplayed,
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(games[0].took).count()),
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(games[1].took).count()),
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(games[2].took).count()));
    EXPECT_GE(kills, kKillsPerShard);
    // The kills must land mid-game, where there is something to lose.
    EXPECT_GT(resumed, kKillsPerShard / 2);
}

INSTANTIATE_TEST_SUITE_P(Shards, JournalKillTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace mafia
