#pragma once

// A journal as the journal fuzzer's input spells it: the fuzzer writes what the records say and
// the recipe frames them, checksums and all, so that its inputs reach the records and the replay
// rather than die at a checksum. What the recipe knows of each record (whether the writer could
// have written it) is what the reader is held to.
//
// The bytes, front to back (past the end every read gives zeros):
//   flags (1): bit 0 resumes through the data folder rather than replaying, bit 1 replays
//              unheard, bit 2 damages the header, bit 3 gives it another app version;
//   the seed (4);
//   then one step each until the input ends:
//     what (1), by its value modulo 12: 0 to 8 a record of kind 1 to 9 (click, type, toggle,
//              pick, slide, pause, tick, Play again, the deal); 9 flips a byte of the last
//              record's body; 10 tears the next record part way and ends the journal there;
//              11 a record of kind 10, what the menus were filled in with (after the others,
//              so that the inputs written before it kept their meaning);
//     time (1): under 250, how many ticks after the record before (more than 60 is further than
//              the writer goes); 250 to 255 goes back 1 to 6 ticks;
//     then by kind: a name (a byte under 128: that many bytes of it; else an index, with the
//              next byte, into the names of the main screen's objects), a text (a byte of length
//              and its bytes; for Play again and the menus' fill two), a switch (1), an entry (1,
//              signed) or a slider's value (the 4 bytes of a float).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "content/AppSettings.h"
#include "journal/Journal.h"

namespace mafia::fuzz {

struct JournalRecipe {
    bool resume = false;
    bool quietly = false;
    bool damagedHeader = false;
    bool otherVersion = false;
    JournalHeader header;
    // The journal's bytes as framed.
    std::string bytes;
    // Every record framed whole, in order, and where each ends in `bytes`.
    std::vector<JournalInput> records;
    std::vector<std::size_t> ends;
    // How many of them lead up to the first the writer could not have written (or to a tear).
    std::size_t whole = 0;
};

namespace recipe {

constexpr uint8_t kFlip = 9;
constexpr uint8_t kTear = 10;
constexpr uint8_t kRecalled = 11;
constexpr uint8_t kSteps = 12;
constexpr uint8_t kBackFrom = 250;

inline std::string Name(Bytes& in, const std::vector<std::string>& names) {
    const uint8_t first = in.Byte();
    if (first < 0x80 || names.empty()) return in.Raw(first & 0x7Fu);
    const std::size_t index = (first & 0x7Fu) | (static_cast<std::size_t>(in.Byte()) << 7);
    return names[index % names.size()];
}

// The journal the input spells, over the object names `names`.
inline JournalRecipe Decode(const uint8_t* data, std::size_t size,
                            const std::vector<std::string>& names) {
    using Kind = JournalInput::Kind;
    Bytes in(data, size);
    JournalRecipe out;
    const uint8_t flags = in.Byte();
    out.resume = (flags & 1u) != 0;
    out.quietly = (flags & 2u) != 0;
    out.damagedHeader = (flags & 4u) != 0;
    out.otherVersion = (flags & 8u) != 0;
    out.header.appVersion = content::kAppVersion + (out.otherVersion ? 1 : 0);
    out.header.seed = in.Word();
    out.bytes = journal::HeaderBytes(out.header);
    // The seed's first byte: a damaged header never reads.
    if (out.damagedHeader) out.bytes[12] = static_cast<char>(out.bytes[12] ^ 0x5A);
    uint32_t tick = 0;
    bool allWritable = true;
    bool tearNext = false;
    bool flippedLast = false;
    while (!in.empty()) {
        const uint8_t what = static_cast<uint8_t>(in.Byte() % kSteps);
        if (what == kFlip) {
            // Once a record: a second flip could put the first back.
            if (out.records.empty() || flippedLast) continue;
            const std::size_t start = out.ends.size() > 1 ? out.ends[out.ends.size() - 2] : 20;
            const std::size_t body = out.ends.back() - start - 8;
            const std::size_t at = start + 8 + in.Byte() % body;
            out.bytes[at] = static_cast<char>(out.bytes[at] ^ (in.Byte() | 1u));
            // A byte changed in a body always fails its checksum (CRC-32 finds every burst of
            // up to 32 bits).
            out.whole = std::min(out.whole, out.records.size() - 1);
            allWritable = false;
            flippedLast = true;
            continue;
        }
        if (what == kTear) {
            tearNext = true;
            continue;
        }
        JournalInput record;
        const uint8_t step = in.Byte();
        const uint32_t back = step >= kBackFrom ? static_cast<uint32_t>(step - kBackFrom + 1) : 0;
        const uint32_t at = back > 0 ? (tick >= back ? tick - back : 0) : tick + step;
        switch (what == kRecalled ? Kind::Recalled : static_cast<Kind>(what + 1)) {
            case Kind::Click:
                record = JournalInput::Click(Name(in, names));
                break;
            case Kind::Type: {
                std::string name = Name(in, names);
                record = JournalInput::Type(std::move(name), in.Raw(in.Byte()));
                break;
            }
            case Kind::Toggle: {
                std::string name = Name(in, names);
                record = JournalInput::Toggle(std::move(name), (in.Byte() & 1u) != 0);
                break;
            }
            case Kind::Pick:
                record = JournalInput::Pick(static_cast<int8_t>(in.Byte()));
                break;
            case Kind::Slide: {
                std::string name = Name(in, names);
                const uint32_t bits = in.Word();
                float value = 0;
                std::memcpy(&value, &bits, sizeof value);
                record = JournalInput::Slide(std::move(name), value);
                break;
            }
            case Kind::Pause:
                record = JournalInput::Pause();
                break;
            case Kind::Tick:
                record = JournalInput::Ticked(at);
                break;
            case Kind::Dealt:
                record = JournalInput::Dealt();
                break;
            case Kind::PlayAgain: {
                const std::size_t length = in.Byte() | (static_cast<std::size_t>(in.Byte()) << 8);
                record = JournalInput::PlayAgain(in.Raw(length));
                break;
            }
            case Kind::Recalled: {
                const std::size_t length = in.Byte() | (static_cast<std::size_t>(in.Byte()) << 8);
                record = JournalInput::Recalled(in.Raw(length));
                break;
            }
        }
        record.tick = at;
        const std::string framed = journal::RecordBytes(record);
        if (tearNext) {
            // Cut as a kill mid-write cuts it: at least a byte gone, nothing after.
            out.bytes += framed.substr(0, in.Byte() % framed.size());
            break;
        }
        const bool writable = at >= tick && at - tick <= journal::kMaxTicksBetweenRecords;
        if (allWritable && writable) {
            out.whole = out.records.size() + 1;
        } else {
            allWritable = false;
        }
        tick = at;
        out.bytes += framed;
        out.records.push_back(std::move(record));
        out.ends.push_back(out.bytes.size());
        flippedLast = false;
    }
    if (out.damagedHeader) out.whole = 0;
    return out;
}

inline void PutName(std::string& out, const std::string& name) {
    // Longer names are not the main screen's; cut to what a length byte holds.
    const std::size_t length = std::min<std::size_t>(name.size(), 0x7F);
    out += static_cast<char>(length);
    out.append(name, 0, length);
}

inline void PutText(std::string& out, const std::string& text) {
    const std::size_t length = std::min<std::size_t>(text.size(), 0xFF);
    out += static_cast<char>(length);
    out.append(text, 0, length);
}

// A journal read back spelt as an input (the seed corpus is made of real journals this way):
// a name or a text longer than the recipe holds is cut, a gap longer than it holds shortened.
inline std::string Encode(const Journal& journal, uint8_t flags) {
    using Kind = JournalInput::Kind;
    std::string out;
    out += static_cast<char>(flags);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((journal.header.seed >> (8 * i)) & 0xFFu);
    uint32_t tick = 0;
    for (const JournalInput& record : journal.records) {
        out += static_cast<char>(record.kind == Kind::Recalled
                                     ? recipe::kRecalled
                                     : static_cast<uint8_t>(record.kind) - 1);
        out += static_cast<char>(std::min<uint32_t>(record.tick - tick, kBackFrom - 1));
        tick = record.tick;
        switch (record.kind) {
            case Kind::Click:
                PutName(out, record.name);
                break;
            case Kind::Type:
                PutName(out, record.name);
                PutText(out, record.text);
                break;
            case Kind::Toggle:
                PutName(out, record.name);
                out += static_cast<char>(record.on ? 1 : 0);
                break;
            case Kind::Pick:
                out += static_cast<char>(static_cast<uint8_t>(record.entry));
                break;
            case Kind::Slide: {
                PutName(out, record.name);
                uint32_t bits = 0;
                std::memcpy(&bits, &record.value, sizeof bits);
                for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFFu);
                break;
            }
            case Kind::PlayAgain:
            case Kind::Recalled: {
                const std::size_t length = std::min<std::size_t>(record.text.size(), 0xFFFF);
                out += static_cast<char>(length & 0xFFu);
                out += static_cast<char>(length >> 8);
                out.append(record.text, 0, length);
                break;
            }
            case Kind::Pause:
            case Kind::Tick:
            case Kind::Dealt:
                break;
        }
    }
    return out;
}

}  // namespace recipe
}  // namespace mafia::fuzz
