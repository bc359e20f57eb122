#pragma once

#include <string>
#include <vector>

#include "journal/GameJournal.h"
#include "journal/Journal.h"

namespace mafia::test {

// The journal of the game under way, and the one kept of the last game.
inline constexpr const char* kOpen = GameJournal::kFileName;
inline constexpr const char* kLast = GameJournal::kLastGameFile;

// A journal file's bytes: the header, then each record.
inline std::string Bytes(const JournalHeader& header, const std::vector<JournalInput>& records) {
    std::string bytes = journal::HeaderBytes(header);
    for (const JournalInput& record : records) bytes += journal::RecordBytes(record);
    return bytes;
}

}  // namespace mafia::test
