#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mafia::test {

// Writes or reads a file directly, around the store under test.
void Plant(const std::filesystem::path& path, const std::string& bytes);
std::string Contents(const std::filesystem::path& path);

// A fresh folder under the system's temporary folder for each test, removed after it.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The names in `folder`, sorted, but for the lock file that every folder opened has.
    std::vector<std::string> Listing() const;
    // The names in `folder` that are temporary files of a write.
    std::vector<std::string> Temporaries() const;
    std::filesystem::path root;     // removed after the test
    std::filesystem::path folder;   // root/data, not made: the store under test makes it
    std::filesystem::path outside;  // root/outside, made: where planted links point
};

struct ChildRun {
    bool finished = false;  // exited before the deadline
    int exitCode = -1;
    std::chrono::milliseconds took{0};
    // The child's peak resident memory, and the parent's own at the fork: the difference is
    // what the child took for itself.
    long peakKiB = 0;
    long parentKiB = 0;
};

// Runs `body` in a child process and kills it at `deadline`, so that a read that would hang or
// eat the machine fails one test instead of stopping the run. `body` may use EXPECT_*: the
// child's exit code is 1 when any of them failed (its messages are printed by the child).
ChildRun RunInChild(const std::function<void()>& body, std::chrono::milliseconds deadline);

}  // namespace mafia::test
