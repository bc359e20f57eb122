#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mafia {

// The journal of one game as it is stored: a header, then one record for each input in the
// order it came, each on the tick it landed on, and a tick record now and then that says how
// far time had run. The game is a function of its seed and its inputs, so the records replay
// it exactly.
//
// All numbers are little-endian. The header is 20 bytes: the tag "MGJL", the format (1), the
// app's version, the game's seed, and the CRC-32 of those 16 bytes. A record is its body's
// length (4 bytes), the CRC-32 of that length and the body (4 bytes), and the body: the kind
// (1 byte), the tick (4 bytes), then by kind a name (a 4-byte length and its bytes), a text
// (the same), a switch (1 byte), an entry (4 bytes), a slider's value (the 4 bytes of the
// float) or, for Play again, the game played again (a text), for what was recalled the set-ups
// and names (a text); a tick or the deal holds no more.

// What one record says happened.
struct JournalInput {
    enum class Kind : uint8_t {
        Click = 1,
        Type = 2,
        Toggle = 3,
        Pick = 4,
        Slide = 5,
        // The app's own pause, not a press of the pause button.
        Pause = 6,
        // Time has run to this tick; nothing was given.
        Tick = 7,
        // The game was begun by Play again, with what the game before it was begun with: the
        // first record of its journal, as the Play press is of any other.
        PlayAgain = 8,
        // The set-up was accepted and its roles dealt: no input, but the moment from which a
        // game cut off is worth resuming; before it the group has lost nothing by a restart.
        Dealt = 9,
        // No input either: what the game's set-ups and names were filled in with as it began
        // (a text), remembered from the games before or the first values.
        Recalled = 10,
    };

    Kind kind = Kind::Tick;
    uint32_t tick = 0;
    // The object given the input (not for a pick, a pause or a tick).
    std::string name;
    // What was typed; for Play again, the game it was begun with in its own bytes; for what
    // was recalled, the set-ups and names.
    std::string text;
    // Which way a toggle was switched.
    bool on = false;
    // The entry picked.
    int32_t entry = 0;
    // Where a slider was moved to.
    float value = 0.0f;

    static JournalInput Click(std::string name);
    static JournalInput Type(std::string name, std::string text);
    static JournalInput Toggle(std::string name, bool on);
    static JournalInput Pick(int32_t entry);
    static JournalInput Slide(std::string name, float value);
    static JournalInput Pause();
    static JournalInput PlayAgain(std::string game);
    static JournalInput Ticked(uint32_t tick);
    static JournalInput Dealt();
    static JournalInput Recalled(std::string fill);

    bool operator==(const JournalInput&) const = default;
};

struct JournalHeader {
    static constexpr uint32_t kFormat = 1;

    uint32_t format = kFormat;
    int32_t appVersion = 0;
    uint32_t seed = 0;

    bool operator==(const JournalHeader&) const = default;
};

// A journal as read back: every whole record up to the first that is torn or damaged, or that
// lies further on in time than the writer ever goes.
struct Journal {
    enum class Outcome {
        // The header and the records before any damage were read.
        kRead,
        // Nothing at all is there.
        kEmpty,
        // No header that this app wrote: cut short, damaged or not a journal.
        kDamaged,
        // Another format of journal, whose records this app does not know.
        kOtherFormat,
    };

    Outcome outcome = Outcome::kEmpty;
    JournalHeader header;
    std::vector<JournalInput> records;
    // How many bytes from the start hold the header and those records; what follows is a
    // torn or damaged end.
    std::size_t wholeBytes = 0;
};

namespace journal {

// The largest journal read back: room for days of play, never a file that eats the memory.
inline constexpr std::size_t kMaxBytes = 8u << 20;
// The largest body of one record; a longer length is damage.
inline constexpr uint32_t kMaxBodyBytes = 1u << 20;
// The furthest one record lies after the one before it (the first after tick 0) while fewer
// than kTickRecordsPerSpacing tick records came before: the writer adds a tick record on the tick
// that makes a second since the last, paused or not, and an input lands on the tick it came on, so
// no two records it writes are further apart. A record further on is damage; refused, it cannot
// make a replay of a few bytes run for hours: a journal replays at most this many ticks for every
// 13 bytes (the shortest record) in its first some eleven hours.
inline constexpr uint32_t kMaxTicksBetweenRecords = 60;
// After each this many tick records they come twice as far apart, at most kMostDoublings times,
// so that any game the 32-bit tick can count (828 days) keeps its tick records under kMaxBytes
// (5.5 MiB), where a record a second would stop the journal at 179 hours.
inline constexpr std::size_t kTickRecordsPerSpacing = 40000;
inline constexpr std::size_t kMostDoublings = 16;
// How far on the next record may lie once `tickRecords` tick records were written: the writer's
// spacing of its tick records, and the reader's bound.
constexpr uint32_t MaxTicksAfter(std::size_t tickRecords) {
    const std::size_t doublings = tickRecords / kTickRecordsPerSpacing;
    return kMaxTicksBetweenRecords << (doublings < kMostDoublings ? doublings : kMostDoublings);
}

// CRC-32 as in zip and PNG (reflected polynomial 0xEDB88320).
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

std::string HeaderBytes(const JournalHeader& header);
std::string RecordBytes(const JournalInput& input);
// The same record added to the end of `out`, so that a writer may keep one buffer for them all.
void AppendRecordBytes(std::string& out, const JournalInput& input);
// Reads a whole journal; stops at the first record that is torn, damaged, goes back in time or
// lies further after the one before than MaxTicksAfter the tick records before it.
Journal Read(std::string_view bytes);

}  // namespace journal
}  // namespace mafia
