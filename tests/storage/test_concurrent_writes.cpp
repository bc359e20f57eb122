// Writers that race each other, and writers killed mid-write: a reader sees the whole old file
// or the whole new one, never a mixture, never nothing.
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
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "StorageFixture.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"

namespace mafia {
namespace {

namespace fs = std::filesystem;
using test::Contents;
using namespace std::chrono_literals;
using ConcurrentWritesTest = test::StorageTest;

// Contents of different lengths and letters, so that a mixture or a cut is never one of them.
std::vector<std::string> Versions() {
    return {std::string(20000, 'a') + "\n", std::string(300, 'b') + "\n",
            std::string(9000, 'c') + "\n", std::string(40000, 'd') + "\n",
            std::string(1, 'e') + "\n"};
}

// A process that writes `contents` in turn to `name`, as fast as it can, until it is killed:
// by Stop, when the writer goes out of scope (a failed assertion), or when the test dies.
// It writes one byte to `ready` once its folder is open.
class Writer {
public:
    Writer(const fs::path& folder, const std::string& name,
           const std::vector<std::string>& contents, int ready = -1)
        : pid_(fork()) {
        if (pid_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        MemoryLog log;
        FileDataFolder data(folder.string(), log);
        if (ready >= 0 && write(ready, "r", 1) != 1) _exit(2);
        for (std::size_t i = 0;; ++i) data.Write(name, contents[i % contents.size()]);
    }
    ~Writer() { Stop(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool started() const { return pid_ > 0; }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_;
};

TEST_F(ConcurrentWritesTest, TwoWriterProcessesNeverTearTheFileForAReader) {
    const std::vector<std::string> versions = Versions();
    MemoryLog log;
    FileDataFolder reader(folder.string(), log);
    ASSERT_TRUE(reader.Write("settings.txt", versions[4]));
    const std::set<std::string> whole(versions.begin(), versions.end());

    Writer first(folder, "settings.txt", {versions[0], versions[1]});
    Writer second(folder, "settings.txt", {versions[2], versions[3]});
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(second.started());
    int reads = 0;
    int torn = 0;
    int absent = 0;
    int changes = 0;
    std::string last = versions[4];
    std::set<std::string> seen;
    const auto start = std::chrono::steady_clock::now();
    // Enough reads that the writers were seen to race, and a bound on the time either way.
    while ((reads < 20000 || changes < 200) && std::chrono::steady_clock::now() - start < 8s) {
        const std::optional<std::string> read = reader.Read("settings.txt");
        ++reads;
        if (!read) {
            ++absent;
            continue;
        }
        if (whole.count(*read) == 0) {
            ++torn;
            continue;
        }
        if (*read != last) ++changes;
        last = *read;
        seen.insert(*read);
    }
    first.Stop();
    second.Stop();
    std::printf("%d reads, %d changes seen, %d torn, %d absent\n", reads, changes, torn, absent);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(absent, 0);
    EXPECT_GE(changes, 200) << "the writers did not race";
    // Which versions a busy machine lets the reader catch is up to the scheduler; that each
    // writer was caught at least once is not.
    const auto caught = [&](int a, int b) {
        return seen.count(versions[a]) + seen.count(versions[b]);
    };
    EXPECT_GE(caught(0, 1), 1u) << "the first writer's file was never read whole";
    EXPECT_GE(caught(2, 3), 1u) << "the second writer's file was never read whole";
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // What the two kills left is gone at the next start.
    FileDataFolder next(folder.string(), log);
    EXPECT_EQ(Listing(), std::vector<std::string>{"settings.txt"});
}

// Each start removes temporary files left by killed writers; one that a running writer is
// still filling must survive any number of starts beside it.
TEST_F(ConcurrentWritesTest, StartsBesideARunningWriterNeverTakeItsTemporaryFile) {
    const std::vector<std::string> versions = {std::string(30000, 'a') + "\n", "b\n"};
    // The writer opens the folder first, as the copy of the app that holds it.
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        MemoryLog log;
        FileDataFolder data(folder.string(), log);
        if (write(opened[1], "o", 1) != 1) _exit(101);
        int failed = 0;
        for (int i = 0; i < 400; ++i) failed += data.Write("mafia.save", versions[i % 2]) ? 0 : 1;
        _exit(std::min(failed, 100));
    }
    close(opened[1]);
    char said = 0;
    ASSERT_EQ(read(opened[0], &said, 1), 1);
    close(opened[0]);
    int starts = 0;
    int status = 0;
    while (waitpid(writer, &status, WNOHANG) == 0) {
        MemoryLog log;
        FileDataFolder start(folder.string(), log);
        ++starts;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "writes that failed (of 400), beside " << starts << " starts";
    EXPECT_GT(starts, 100);
    EXPECT_EQ(Listing(), std::vector<std::string>{"mafia.save"});
}

TEST_F(ConcurrentWritesTest, KillsAtRandomMomentsLeaveAWholeFileAndNothingThatPilesUp) {
    const std::vector<std::string> versions = {std::string(30000, 'a') + "\n", "b\n"};
    {
        MemoryLog log;
        ASSERT_TRUE(FileDataFolder(folder.string(), log).Write("mafia.save", versions[1]));
    }
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    constexpr int kKills = 250;
    int leftByAKill = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kKills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        Writer child(folder, "mafia.save", versions, ready[1]);
        ASSERT_TRUE(child.started());
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        child.Stop();

        const std::string contents = Contents(folder / "mafia.save");
        ASSERT_TRUE(contents == versions[0] || contents == versions[1])
            << "kill " << round << " left " << contents.size() << " bytes";
        if (!Temporaries().empty()) ++leftByAKill;
        // The next start, whoever makes it, clears what the killed writer left.
        MemoryLog log;
        FileDataFolder next(folder.string(), log);
        ASSERT_EQ(Temporaries(), std::vector<std::string>{}) << "after kill " << round;
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
    }
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf(
        "%d kills in %lld ms, %d left a temporary file\n", kKills,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
        leftByAKill);
    EXPECT_GT(leftByAKill, 0) << "no kill landed mid-write, so nothing was shown";
    EXPECT_EQ(Listing(), std::vector<std::string>{"mafia.save"});
}

}  // namespace
}  // namespace mafia
