// How long a game its journal keeps: tick records come further apart as a game grows, so that
// a day as long as the set-up takes stays under the reader's cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/AppSettings.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/MemoryServices.h"
#include "platform/SeededRandom.h"

namespace mafia {
namespace {

// A day far longer than a journal with a tick record each second holds (179 hours at the cap):
// the records come further apart as the game grows, the first hours still a second apart.
TEST(JournalLength, ADayOfTwoHundredHoursIsKeptWholeUnderTheCap) {
    MemoryDataFolder folder;
    SeededRandom random(3);
    GameJournal journal(folder, random, content::kAppVersion);
    journal.BeginGame(JournalInput::Click("playButtonPressed"));
    const uint32_t ticks = 200u * 3600u * 60u;
    for (uint32_t t = 0; t < ticks; ++t) journal.Ticked(/*cameToRest=*/false);
    EXPECT_FALSE(journal.stopped());
    const std::string& bytes = folder.files.at(GameJournal::kFileName);
    EXPECT_LT(bytes.size(), journal::kMaxBytes);
    const Journal read = journal::Read(bytes);
    ASSERT_EQ(read.outcome, Journal::Outcome::kRead);
    ASSERT_EQ(read.records.size(), journal.recordsWritten());
    ASSERT_GT(read.records.size(), GameJournal::kTickRecordsPerSpacing);
    for (uint32_t i = 1; i <= GameJournal::kTickRecordsPerSpacing; ++i) {
        ASSERT_EQ(read.records[i].tick, i * GameJournal::kTicksBetweenRecords) << "record " << i;
    }
    EXPECT_LE(ticks - read.records.back().tick, 16 * GameJournal::kTicksBetweenRecords)
        << "a kill at 200 hours resumes at most sixteen seconds back";
}

}  // namespace
}  // namespace mafia
