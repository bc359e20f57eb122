// Two copies of the app on one data folder, each in its own process: the one that opened the
// folder first keeps its game there whole, whatever the other does and when, and the other
// keeps nothing there.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "core/NamedCase.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/FileDataFolder.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Mode = autoplay::Mode;

constexpr uint32_t kFirstSeed = 8101;
constexpr uint32_t kSecondSeed = 8202;
// Steps the first copy plays before and after the second copy's turn, and then it is killed:
// well short of a whole game, so its game is cut off.
constexpr int kStepsEachPart = 30;
// The first part goes on to the deal, since only a game dealt is offered once it is cut off.
constexpr int kMostStepsToTheDeal = 4000;

std::unique_ptr<App> MakeApp(FileDataFolder& data, InMemoryServices& services,
                             SeededRandom& random) {
    return std::make_unique<App>(AppServices{random, services.log, services.settings, data,
                                             services.urls, services.audio, services.adverts,
                                             services.clipboard});
}

bool Dealt(DataFolder& data) {
    const std::optional<std::string> bytes = data.Read(GameJournal::kFileName);
    if (!bytes) return false;
    const Journal journal = journal::Read(*bytes);
    return std::any_of(journal.records.begin(), journal.records.end(),
                       [](const JournalInput& r) { return r.kind == JournalInput::Kind::Dealt; });
}

void Tell(int fd, uint32_t value) {
    if (write(fd, &value, sizeof value) != sizeof value) _exit(3);
}

bool Hear(int fd, uint32_t& value) {
    return read(fd, &value, sizeof value) == sizeof value;
}

// The copy that opens the folder first: says so, then at each `go` plays a part of its game,
// saying after each how many records its journal took; after the second part it is killed.
pid_t StartFirst(const fs::path& folder, int go, int told) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    InMemoryServices services;
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    SeededRandom random(kFirstSeed);
    std::unique_ptr<App> app = MakeApp(data, services, random);
    Tell(told, 0);
    autoplay::RandomPlayer player = TestPlayer(Mode::Classic, kFirstSeed);
    autoplay::Step step;
    for (int part = 0; part < 2; ++part) {
        uint32_t ignored = 0;
        if (!Hear(go, ignored)) _exit(4);
        for (int i = 0; i < kStepsEachPart; ++i) player.Play(*app, step);
        for (int i = 0; part == 0 && i < kMostStepsToTheDeal && !Dealt(data); ++i) {
            player.Play(*app, step);
        }
        Tell(told, static_cast<uint32_t>(app->journal().recordsWritten()));
    }
    kill(getpid(), SIGKILL);
    _exit(5);
}

// The copy that opens the folder second and plays a whole game of its own there.
pid_t StartSecond(const fs::path& folder) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    InMemoryServices services;
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    SeededRandom random(kSecondSeed);
    std::unique_ptr<App> app = MakeApp(data, services, random);
    autoplay::RandomPlayer player = TestPlayer(Mode::Modern, kSecondSeed);
    _exit(PlayUntilWon(player, *app, 4000) ? 0 : 6);
}

// The first copy's game over memory, whole: what its journal on disk must be the start of.
std::string WholeFirstGame() {
    InMemoryServices services;
    SeededRandom random(kFirstSeed);
    App app(services.For(random));
    autoplay::RandomPlayer player = TestPlayer(Mode::Classic, kFirstSeed);
    PlayUntilWon(player, app, 4000);
    return services.data.files[GameJournal::kLastGameFile];
}

// When the second copy plays, against the first copy's two parts.
enum class Turn { kBetweenTheParts, kBeforeBoth, kAlongsideBoth };

struct TurnCase : test::NamedCase {
    Turn turn;
};

class TwoCopiesTest : public test::StorageTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TwoCopiesTest, TheFirstCopysGameIsKeptWholeAndTheSecondKeepsNothing) {
    const std::string whole = WholeFirstGame();
    ASSERT_FALSE(whole.empty()) << "the first copy's game did not end over memory";

    int go[2];
    int told[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(told), 0);
    const pid_t first = StartFirst(folder, go[0], told[1]);
    close(go[0]);
    close(told[1]);
    uint32_t records = 0;
    ASSERT_TRUE(Hear(told[0], records)) << "the first copy did not open the folder";

    auto second = [&] { return StartSecond(folder); };
    auto finish = [](pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    };
    auto part = [&] {
        Tell(go[1], 1);
        return Hear(told[0], records);
    };
    int secondStatus = 0;
    switch (GetParam().turn) {
        case Turn::kBetweenTheParts:
            ASSERT_TRUE(part());
            secondStatus = finish(second());
            ASSERT_TRUE(part());
            break;
        case Turn::kBeforeBoth:
            secondStatus = finish(second());
            ASSERT_TRUE(part());
            ASSERT_TRUE(part());
            break;
        case Turn::kAlongsideBoth: {
            const pid_t pid = second();
            ASSERT_TRUE(part());
            ASSERT_TRUE(part());
            secondStatus = finish(pid);
            break;
        }
    }
    const int firstStatus = finish(first);
    close(go[1]);
    close(told[0]);
    ASSERT_TRUE(WIFSIGNALED(firstStatus)) << "the first copy was to be killed mid-game";
    ASSERT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0)
        << "the second copy did not play its game to its end";
    ASSERT_GT(records, 1u);

    // The first copy's game is there to resume, every record it took, and nothing else.
    ASSERT_TRUE(fs::exists(folder / GameJournal::kFileName));
    const std::string kept = test::Contents(folder / GameJournal::kFileName);
    EXPECT_EQ(kept, whole.substr(0, kept.size())) << "the journal kept is not the first game's";
    const Journal journal = journal::Read(kept);
    ASSERT_EQ(journal.outcome, Journal::Outcome::kRead);
    EXPECT_EQ(journal.records.size(), records);
    EXPECT_FALSE(fs::exists(folder / GameJournal::kLastGameFile))
        << "no game ended in this folder: the second copy's is not kept";

    // The next start, both copies gone, offers it.
    InMemoryServices services;
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    SeededRandom random(1);
    std::unique_ptr<App> next = MakeApp(data, services, random);
    SceneObject* offer = next->scene().Find("resumeGameOffer");
    ASSERT_TRUE(offer != nullptr);
    EXPECT_TRUE(offer->IsShown());
}

const TurnCase kTurns[] = {
    {{"BetweenTheFirstCopysMoves"}, Turn::kBetweenTheParts},
    {{"BeforeTheFirstCopyPlays"}, Turn::kBeforeBoth},
    {{"AlongsideTheFirstCopy"}, Turn::kAlongsideBoth},
};

INSTANTIATE_TEST_SUITE_P(Cases, TwoCopiesTest, ::testing::ValuesIn(kTurns), test::CaseName());

using FolderLockTest = test::StorageTest;

TEST_F(FolderLockTest, AFolderIsHeldByTheFirstProcessUntilItIsKilled) {
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        MemoryLog log;
        FileDataFolder data(folder.string(), log);
        Tell(opened[1], data.HeldElsewhere() ? 1 : 0);
        pause();
        _exit(0);
    }
    close(opened[1]);
    uint32_t holderSaw = 7;
    ASSERT_TRUE(Hear(opened[0], holderSaw));
    close(opened[0]);
    EXPECT_EQ(holderSaw, 0u) << "the first to open the folder holds it";
    {
        MemoryLog log;
        FileDataFolder second(folder.string(), log);
        EXPECT_TRUE(second.HeldElsewhere());
        // It keeps nothing there and reads nothing of the holder's.
        EXPECT_FALSE(second.Exists(FileDataFolder::kLockFile));
        EXPECT_TRUE(second.Write("mafia.save", "mine"));
        EXPECT_EQ(second.Read("mafia.save"), "mine");
        EXPECT_FALSE(fs::exists(folder / "mafia.save"));
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    MemoryLog log;
    FileDataFolder after(folder.string(), log);
    EXPECT_FALSE(after.HeldElsewhere()) << "a kill frees the folder";
    EXPECT_TRUE(after.Write("mafia.save", "kept"));
    EXPECT_EQ(test::Contents(folder / "mafia.save"), "kept");
    // Held by this process now: a second folder on it here is the same run, not another copy.
    FileDataFolder again(folder.string(), log);
    EXPECT_FALSE(again.HeldElsewhere());
}

}  // namespace
}  // namespace mafia
