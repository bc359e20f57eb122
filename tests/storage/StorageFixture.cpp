/*
 * Gives a storage test its own folder tree, reads and writes raw bytes there without the store,
 * and can run a body in a forked child under a time limit. SetUp fixes the paths that the listings
 * use, and TearDown deletes the tree. RunInChild learns of the child's end from a pipe and then
 * collects its exit status and memory use.
 */
#include "StorageFixture.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/FileDataFolder.h"

namespace mafia::test {

void StorageTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Names of parameterised tests hold slashes, as in "Folders/UnwritableTest", which would
    // otherwise turn one folder name into nested folders.
    std::replace(name.begin(), name.end(), '/', '_');
    root = std::filesystem::temp_directory_path() /
           ("mafia-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "outside");
    folder = root / "data";
    outside = root / "outside";
}

void StorageTest::TearDown() {
    // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::vector<std::string> StorageTest::Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != FileDataFolder::kLockFile) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> StorageTest::Temporaries() const {
    std::vector<std::string> names;
    for (const std::string& name : Listing()) {
        if (name.find(".tmp") != std::string::npos) names.push_back(name);
    }
    return names;
}

void Plant(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

ChildRun RunInChild(const std::function<void()>& body, std::chrono::milliseconds deadline) {
    ChildRun run;
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    run.parentKiB = self.ru_maxrss;
    // The child holds the write end; its exit, however it comes, closes it.
    int ends[2];
    if (pipe(ends) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        body();
        // _exit does not flush stdio, so failure messages still buffered would be lost without
        // this.
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    // While the parent holds a write end too, the child's exit cannot hang up the pipe and poll
    // would wait out the deadline.
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return run;
    }
    pollfd done{.fd = ends[0], .events = POLLIN, .revents = 0};
    const int ready = poll(&done, 1, static_cast<int>(deadline.count()));
    close(ends[0]);
    if (ready <= 0) kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    // A child that a signal ended early wakes poll too, but counts as unfinished, with exit code
    // -1.
    run.finished = ready > 0 && WIFEXITED(status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    return run;
}

}  // namespace mafia::test
