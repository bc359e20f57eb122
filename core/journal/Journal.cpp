/*
 * Turns a game's inputs into journal bytes and reads them back. The JournalInput factories fill in
 * the fields their kind uses, AppendRecordBytes frames such an input as length, CRC and body, and
 * Read walks the frames after the header, handing each body to ReadBody. The switches of
 * AppendRecordBytes and ReadBody are mirror images: a kind or field changed in one must change in
 * the other, or the journal ends at the first such record when read. Read keeps what came before a
 * bad record, so a journal torn at its end still yields its earlier inputs.
 */
#include "journal/Journal.h"

#include <array>
#include <cstring>
#include <utility>

#include "journal/Bytes.h"

namespace mafia {
namespace {

// A slider's value kept as its four bytes, so that it replays to the same bits. memcpy rather
// than std::bit_cast, which emscripten's standard library lacks.
uint32_t FloatBits(float value) {
    static_assert(sizeof(float) == sizeof(uint32_t));
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The inverse of FloatBits. Going through text or a rounded number instead could move a slider by
// a hair and let a replay drift from the game.
float FloatOfBits(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

JournalInput JournalInput::Click(std::string name) {
    JournalInput input;
    input.kind = Kind::Click;
    input.name = std::move(name);
    return input;
}

JournalInput JournalInput::Type(std::string name, std::string text) {
    JournalInput input;
    input.kind = Kind::Type;
    input.name = std::move(name);
    input.text = std::move(text);
    return input;
}

JournalInput JournalInput::Toggle(std::string name, bool on) {
    JournalInput input;
    input.kind = Kind::Toggle;
    input.name = std::move(name);
    input.on = on;
    return input;
}

// The entry may be negative: it is written as its unsigned bits and cast back in ReadBody, so -1
// travels as 0xFFFFFFFF and returns as -1.
JournalInput JournalInput::Pick(int32_t entry) {
    JournalInput input;
    input.kind = Kind::Pick;
    input.entry = entry;
    return input;
}

JournalInput JournalInput::Slide(std::string name, float value) {
    JournalInput input;
    input.kind = Kind::Slide;
    input.name = std::move(name);
    input.value = value;
    return input;
}

JournalInput JournalInput::Pause() {
    JournalInput input;
    input.kind = Kind::Pause;
    return input;
}

JournalInput JournalInput::PlayAgain(std::string game) {
    JournalInput input;
    input.kind = Kind::PlayAgain;
    input.text = std::move(game);
    return input;
}

// Alone among these factories it sets the tick; the others leave it at 0, to be set before the
// record is written, since Read refuses a tick lower than the one before it.
JournalInput JournalInput::Ticked(uint32_t tick) {
    JournalInput input;
    input.kind = Kind::Tick;
    input.tick = tick;
    return input;
}

JournalInput JournalInput::Dealt() {
    JournalInput input;
    input.kind = Kind::Dealt;
    return input;
}

JournalInput JournalInput::Recalled(std::string fill) {
    JournalInput input;
    input.kind = Kind::Recalled;
    input.text = std::move(fill);
    return input;
}

namespace journal {
namespace {

constexpr std::array<char, 4> kTag = {'M', 'G', 'J', 'L'};
// The tag's 4 bytes and four 32-bit numbers: format, app version, seed and CRC.
constexpr std::size_t kHeaderSize = 20;
// The body's kind and tick.
constexpr std::size_t kLeastBody = 5;

// Entry i is what eight single-bit steps of the CRC make of the byte i, so that Crc32 can take a
// byte at a time. For 0x80, seven shifts bring its one bit to the bottom and the eighth turns it
// into the polynomial: entry 128 is 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kTable = MakeTable();

// Gives nothing for an unknown kind, a switch other than 0 or 1, or a body too short or too long
// for its kind. The single reads are not checked; the cursor is asked once, after the switch,
// whether one of them failed, so nothing read may be relied on before then.
std::optional<JournalInput> ReadBody(std::string_view body) {
    Cursor in(body);
    using Kind = JournalInput::Kind;
    JournalInput input;
    const uint8_t kind = in.Get8();
    input.tick = in.Get32();
    switch (kind) {
        case static_cast<uint8_t>(Kind::Click):
            input.name = in.GetText();
            break;
        case static_cast<uint8_t>(Kind::Type):
            input.name = in.GetText();
            input.text = in.GetText();
            break;
        case static_cast<uint8_t>(Kind::Toggle): {
            input.name = in.GetText();
            const uint8_t on = in.Get8();
            if (on > 1) return std::nullopt;
            input.on = on == 1;
            break;
        }
        case static_cast<uint8_t>(Kind::Pick):
            input.entry = static_cast<int32_t>(in.Get32());
            break;
        case static_cast<uint8_t>(Kind::Slide):
            input.name = in.GetText();
            input.value = FloatOfBits(in.Get32());
            break;
        case static_cast<uint8_t>(Kind::PlayAgain):
        case static_cast<uint8_t>(Kind::Recalled):
            input.text = in.GetText();
            break;
        case static_cast<uint8_t>(Kind::Pause):
        case static_cast<uint8_t>(Kind::Tick):
        case static_cast<uint8_t>(Kind::Dealt):
            break;
        default:
            return std::nullopt;
    }
    // Cast only now that the switch has let through the known values, so no input carries a kind
    // outside the enum.
    input.kind = static_cast<Kind>(kind);
    // A body with more in it than its kind holds was not written by this app.
    if (in.failed() || !in.atEnd()) return std::nullopt;
    return input;
}

}  // namespace

// Inverting on the way in and out lets calls be chained: Crc32(b, Crc32(a)) equals the CRC of a
// followed by b, and empty bytes give back the `crc` passed in. The record check relies on this to
// cover the length and the body, which do not lie side by side.
uint32_t Crc32(std::string_view bytes, uint32_t crc) {
    crc = ~crc;
    for (const char c : bytes) {
        crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

std::string HeaderBytes(const JournalHeader& header) {
    std::string out(kTag.begin(), kTag.end());
    Put32(out, header.format);
    Put32(out, static_cast<uint32_t>(header.appVersion));
    Put32(out, header.seed);
    // The sum is taken before its own bytes are appended, so it covers the 16 bytes so far, as
    // Read expects.
    Put32(out, Crc32(out));
    return out;
}

void AppendRecordBytes(std::string& out, const JournalInput& input) {
    using Kind = JournalInput::Kind;
    // `out` may already hold other records, so the offsets below count from here and not from 0.
    const std::size_t start = out.size();
    // Room for the longest record of the kind at once: a record is made for every input.
    out.reserve(start + 8 + 1 + 4 + 4 + input.name.size() + 4 + input.text.size() + 4);
    // The length and the CRC, filled in once the body is there.
    out.append(8, '\0');
    out += static_cast<char>(input.kind);
    Put32(out, input.tick);
    switch (input.kind) {
        case Kind::Click:
            PutText(out, input.name);
            break;
        case Kind::Type:
            PutText(out, input.name);
            PutText(out, input.text);
            break;
        case Kind::Toggle:
            PutText(out, input.name);
            out += static_cast<char>(input.on ? 1 : 0);
            break;
        case Kind::Pick:
            Put32(out, static_cast<uint32_t>(input.entry));
            break;
        case Kind::Slide:
            PutText(out, input.name);
            Put32(out, FloatBits(input.value));
            break;
        case Kind::PlayAgain:
        case Kind::Recalled:
            PutText(out, input.text);
            break;
        case Kind::Pause:
        case Kind::Tick:
        case Kind::Dealt:
            break;
    }
    // The view is taken after the last append, which could have moved the buffer. The length
    // leaves out the 8 bytes of the frame: a click on "Play" has a body of 1 + 4 + 4 + 4 = 13
    // bytes in a record of 21. It must be set before the CRC is taken, or the CRC would cover the
    // zeros that held its place.
    const std::string_view record = std::string_view(out).substr(start);
    Set32(out, start, static_cast<uint32_t>(record.size() - 8));
    // The length is checked with the body: a damaged length must not pass for a shorter record.
    Set32(out, start + 4, Crc32(record.substr(8), Crc32(record.substr(0, 4))));
}

std::string RecordBytes(const JournalInput& input) {
    std::string out;
    AppendRecordBytes(out, input);
    return out;
}

Journal Read(std::string_view bytes) {
    Journal journal;
    if (bytes.empty()) return journal;
    // The early returns below report damage unless they say otherwise, and leave `wholeBytes` at
    // 0.
    journal.outcome = Journal::Outcome::kDamaged;
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kTag.data(), kTag.size()) != 0) {
        return journal;
    }
    Cursor header(bytes.substr(kTag.size(), kHeaderSize - kTag.size()));
    journal.header.format = header.Get32();
    journal.header.appVersion = static_cast<int32_t>(header.Get32());
    journal.header.seed = header.Get32();
    // Checked before the format is believed, so that a flipped bit in the format number counts as
    // damage and not as another format. A later format is recognised as such only if it keeps this
    // 20-byte header and its CRC.
    if (header.Get32() != Crc32(bytes.substr(0, kHeaderSize - 4))) return journal;
    if (journal.header.format != JournalHeader::kFormat) {
        journal.outcome = Journal::Outcome::kOtherFormat;
        return journal;
    }
    journal.outcome = Journal::Outcome::kRead;
    std::size_t at = kHeaderSize;
    uint32_t lastTick = 0;
    std::size_t tickRecords = 0;
    // `at` never passes the end, as it starts within the checked header and moves only over
    // records found whole, so the subtraction cannot wrap.
    while (bytes.size() - at >= 8) {
        Cursor frame(bytes.substr(at, 8));
        const uint32_t length = frame.Get32();
        const uint32_t crc = frame.Get32();
        // Compared by subtraction, since adding a damaged length to `at` could overflow where
        // size_t has 32 bits. A body cut off by the end of the file stops the reading here.
        if (length < kLeastBody || length > kMaxBodyBytes || bytes.size() - at - 8 < length) break;
        const std::string_view body = bytes.substr(at + 8, length);
        if (Crc32(body, Crc32(bytes.substr(at, 4))) != crc) break;
        std::optional<JournalInput> input = ReadBody(body);
        // Going back is tested first, or the unsigned difference would wrap. Equal ticks pass, as
        // several inputs may land on one tick. With fewer than 40000 tick records behind it a
        // record may lie 60 ticks on, with 40000 it may lie 120.
        if (!input || input->tick < lastTick ||
            input->tick - lastTick > MaxTicksAfter(tickRecords)) {
            break;
        }
        lastTick = input->tick;
        // Counted after the check, so a tick record is measured by those before it and widens the
        // bound only for the next record.
        tickRecords += input->kind == JournalInput::Kind::Tick ? 1 : 0;
        journal.records.push_back(std::move(*input));
        // Moved only once the record is kept: a break leaves `at` where the bad record starts,
        // which is where a writer going on with this journal has to cut it.
        at += 8 + length;
    }
    journal.wholeBytes = at;
    return journal;
}

}  // namespace journal
}  // namespace mafia
