// The journal's bytes: what is written reads back as written, byte for byte, for every kind of
// record and for a game of each mode, and a reader stops at the first record that is torn or
// damaged and keeps every one before it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JournalFiles.h"
#include "NamedCase.h"
#include "content/AppSettings.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

using Kind = JournalInput::Kind;
using Mode = autoplay::Mode;
using test::kLast;
using test::kOpen;

using test::Bytes;

// Stamps a tick on a record made by one of the JournalInput factories and hands it back, so that a
// list of records can be written as one expression. Any tick the factory had set is overwritten.
JournalInput At(uint32_t tick, JournalInput input) {
    input.tick = tick;
    return input;
}

// A record whose checksum is right but whose body this app never writes.
std::string Framed(const std::string& body) {
    // The length goes first, in four bytes with the lowest first: a body of 5 bytes gives 05 00 00
    // 00.
    std::string length;
    for (int shift = 0; shift < 32; shift += 8) {
        length += static_cast<char>((body.size() >> shift) & 0xFFu);
    }
    // The checksum covers the length and then the body, carried on from one to the other, so
    // damage to either is noticed.
    const uint32_t crc = journal::Crc32(body, journal::Crc32(length));
    std::string out = length;
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((crc >> shift) & 0xFFu);
    return out + body;
}

TEST(JournalBytes, TheChecksumIsTheCrc32OfZipAndPng) {
    // The nine digits are the customary check string for this CRC, so one match settles the
    // polynomial, the bit order and the final inversion together.
    EXPECT_EQ(journal::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(journal::Crc32(""), 0u);
    // Carried on from a part, it is the checksum of the whole.
    EXPECT_EQ(journal::Crc32("56789", journal::Crc32("1234")), 0xCBF43926u);
}

TEST(JournalBytes, EveryKindOfRecordReadsBackAsWrittenAndWritesBackByteForByte) {
    const JournalHeader header{.appVersion = 7, .seed = 0xDEADBEEFu};
    const std::string oddText = std::string("a\0b\n\xff", 5) + std::string(3000, 'x');
    const std::vector<JournalInput> records = {
        At(0, JournalInput::Click("playButtonPressed")),
        At(0, JournalInput::Type("playerNamesList[3].playerName", oddText)),
        At(0, JournalInput::Type("timeNumberInput", "")),
        At(0, JournalInput::Dealt()),
        At(12, JournalInput::Toggle("doctorToggle", true)),
        At(12, JournalInput::Toggle("doctorToggle", false)),
        At(60, JournalInput::Ticked(60)),
        At(61, JournalInput::Pick(-1)),
        At(61, JournalInput::Pick(14)),
        At(70, JournalInput::Slide("musicSlider", 0.37f)),
        At(70, JournalInput::Slide("voicesSlider", -0.0f)),
        At(130, JournalInput::Pause()),
        At(130, JournalInput::PlayAgain(std::string("\0\x01\xff", 3))),
    };
    const std::string bytes = Bytes(header, records);
    const Journal read = journal::Read(bytes);
    ASSERT_EQ(read.outcome, Journal::Outcome::kRead);
    EXPECT_EQ(read.header, header);
    EXPECT_EQ(read.records, records);
    EXPECT_EQ(read.wholeBytes, bytes.size());
    EXPECT_EQ(Bytes(read.header, read.records), bytes);
    // All four bytes of a tick, though no journal the reader takes runs that far.
    EXPECT_EQ(journal::RecordBytes(At(0xF1E2D3C4u, JournalInput::Pause())),
              Framed(std::string("\x06\xC4\xD3\xE2\xF1", 5)));
}

// A game of each mode, played by chance, read back whole and written again byte for byte.
class JournalOfAGameTest : public ::testing::TestWithParam<Mode> {};

TEST_P(JournalOfAGameTest, ReadsBackWholeAndWritesBackByteForByte) {
    InMemoryServices services;
    SeededRandom random(4242);
    App app(services.For(random));
    autoplay::RandomPlayer player = TestPlayer(GetParam(), 99);
    ASSERT_TRUE(PlayUntilWon(player, app, 4000)) << "the game did not end";
    ASSERT_EQ(services.data.files.count(kOpen), 0u) << "a game over leaves no open journal";
    const std::string bytes = services.data.files.at(kLast);

    const Journal read = journal::Read(bytes);
    ASSERT_EQ(read.outcome, Journal::Outcome::kRead);
    EXPECT_EQ(read.wholeBytes, bytes.size());
    EXPECT_EQ(read.header.appVersion, content::kAppVersion);
    EXPECT_EQ(read.header.seed, 4242u) << "the first game plays from the seed given by hand";
    EXPECT_EQ(Bytes(read.header, read.records), bytes);
    std::vector<bool> seen(static_cast<std::size_t>(Kind::Dealt) + 1, false);
    for (const JournalInput& record : read.records) {
        seen[static_cast<std::size_t>(record.kind)] = true;
    }
    for (Kind kind : {Kind::Click, Kind::Type, Kind::Toggle, Kind::Pick, Kind::Tick, Kind::Dealt}) {
        EXPECT_TRUE(seen[static_cast<std::size_t>(kind)])
            << "no record of kind " << static_cast<int>(kind);
    }
    EXPECT_EQ(read.records.front(), JournalInput::Click("playButtonPressed"));
}

INSTANTIATE_TEST_SUITE_P(Modes, JournalOfAGameTest,
                         ::testing::Values(Mode::Classic, Mode::Modern, Mode::Randomizer),
                         [](const auto& info) { return autoplay::ModeName(info.param); });

// Five records, then the damage of a case: what the reader keeps.
struct DamageCase : test::NamedCase {
    // Gets the whole journal and where its records begin: starts[0] to starts[4] are the offsets
    // of the five records and starts[5] is the end of the last one.
    std::function<std::string(std::string bytes, const std::vector<std::size_t>& starts)> damage;
    Journal::Outcome outcome;
    std::size_t recordsKept;
};

class DamagedJournalTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedJournalTest, IsReadUpToItsFirstBadRecord) {
    const std::vector<JournalInput> records = {
        At(0, JournalInput::Click("playButtonPressed")), At(3, JournalInput::Type("a", "b")),
        At(60, JournalInput::Ticked(60)), At(70, JournalInput::Toggle("c", true)),
        At(120, JournalInput::Ticked(120))};
    std::string bytes = journal::HeaderBytes({.appVersion = 1, .seed = 5});
    std::vector<std::size_t> starts;
    for (const JournalInput& record : records) {
        starts.push_back(bytes.size());
        bytes += journal::RecordBytes(record);
    }
    // The end is kept as a sixth entry, so starts[n] is also the number of good bytes when n
    // records are kept, even when all five are.
    starts.push_back(bytes.size());
    const Journal read = journal::Read(GetParam().damage(bytes, starts));
    EXPECT_EQ(read.outcome, GetParam().outcome);
    // This has to stop the test on a mismatch, because the size is used next to step through the
    // five expected records and a larger one would run past their end.
    ASSERT_EQ(read.records.size(), GetParam().recordsKept);
    EXPECT_EQ(read.records,
              std::vector<JournalInput>(records.begin(), records.begin() + read.records.size()));
    // The good part ends where the first record not kept begins. With the last record torn, four
    // are kept and wholeBytes is starts[4].
    if (read.outcome == Journal::Outcome::kRead) {
        EXPECT_EQ(read.wholeBytes, starts[read.records.size()]);
    }
}

// Turns over a single bit, so the byte is sure to change while the length of the journal stays the
// same. The offset must lie inside the string.
std::string Flip(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
}

using Starts = std::vector<std::size_t>;
const DamageCase kDamages[] = {
    {{"Whole"}, [](std::string b, const Starts&) { return b; }, Journal::Outcome::kRead, 5},
    {{"TornLastRecord"},
     [](std::string b, const Starts& s) { return b.substr(0, s[5] - 1); },
     Journal::Outcome::kRead,
     4},
    {{"LastRecordCutInItsLength"},
     [](std::string b, const Starts& s) { return b.substr(0, s[4] + 2); },
     Journal::Outcome::kRead,
     4},
    {{"BadChecksumInTheMiddle"},
     [](std::string b, const Starts& s) { return Flip(std::move(b), s[2] + 4); },
     Journal::Outcome::kRead,
     2},
    {{"BadByteInABody"},
     [](std::string b, const Starts& s) { return Flip(std::move(b), s[3] + 10); },
     Journal::Outcome::kRead,
     3},
    {{"DamagedLength"},
     [](std::string b, const Starts& s) { return Flip(std::move(b), s[1]); },
     Journal::Outcome::kRead,
     1},
    {{"ZeroesAfterTheEnd"},
     [](std::string b, const Starts&) { return b + std::string(64, '\0'); },
     Journal::Outcome::kRead,
     5},
    {{"TimeGoingBack"},
     [](std::string b, const Starts& s) {
         return b.substr(0, s[5]) + journal::RecordBytes(At(119, JournalInput::Pause()));
     },
     Journal::Outcome::kRead,
     5},
    // A tick record whose checksum is right, made to replay for 4.3 billion ticks.
    {{"ATickRecordAtTheLastTick"},
     [](std::string b, const Starts& s) {
         return b.substr(0, s[5]) + journal::RecordBytes(JournalInput::Ticked(0xFFFFFFFFu));
     },
     Journal::Outcome::kRead,
     5},
    {{"ATickMoreThanASecondAfterTheOneBefore"},
     [](std::string b, const Starts& s) {
         return b.substr(0, s[2]) + journal::RecordBytes(At(64, JournalInput::Pick(1))) +
                b.substr(s[2]);
     },
     Journal::Outcome::kRead,
     2},
    {{"AFirstRecordMoreThanASecondIn"},
     [](std::string b, const Starts& s) {
         return b.substr(0, s[0]) + journal::RecordBytes(At(61, JournalInput::Click("x"))) +
                b.substr(s[0]);
     },
     Journal::Outcome::kRead,
     0},
    {{"UnknownKind"},
     [](std::string b, const Starts& s) {
         return b.substr(0, s[2]) + Framed(std::string("\x63\x10\0\0\0", 5)) + b.substr(s[2]);
     },
     Journal::Outcome::kRead,
     2},
    {{"MoreInABodyThanItsKindHolds"},
     [](std::string b, const Starts& s) {
         return b.substr(0, s[1]) + Framed(std::string("\x06\x10\0\0\0\x01", 6)) + b.substr(s[1]);
     },
     Journal::Outcome::kRead,
     1},
    {{"OtherFormat"},
     [](std::string b, const Starts& s) {
         JournalHeader other{.appVersion = 1, .seed = 5};
         other.format = 2;
         return journal::HeaderBytes(other) + b.substr(s[0]);
     },
     Journal::Outcome::kOtherFormat,
     0},
    {{"DamagedHeader"},
     [](std::string b, const Starts&) { return Flip(std::move(b), 13); },
     Journal::Outcome::kDamaged,
     0},
    {{"CutInTheHeader"},
     [](std::string b, const Starts&) { return b.substr(0, 19); },
     Journal::Outcome::kDamaged,
     0},
    {{"TheAppRecordInstead"},
     [](std::string, const Starts&) { return std::string("MGSV\x01\0\0\0\x01\0\0\0", 12); },
     Journal::Outcome::kDamaged,
     0},
    {{"Empty"},
     [](std::string, const Starts&) { return std::string(); },
     Journal::Outcome::kEmpty,
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedJournalTest, ::testing::ValuesIn(kDamages),
                         test::CaseName());

// The furthest apart the writer puts two records is read, a journal of them as long as the
// reader takes, with the records it replays at most a second apart.
TEST(JournalBytes, RecordsASecondApartAreReadAllTheWayUpToTheLargestJournal) {
    const JournalHeader header{.appVersion = 1, .seed = 3};
    std::string bytes = journal::HeaderBytes(header);
    uint32_t tick = 0;
    std::size_t records = 0;
    for (;;) {
        tick += journal::kMaxTicksBetweenRecords;
        const std::string record = records % 2 == 0
                                       ? journal::RecordBytes(JournalInput::Ticked(tick))
                                       : journal::RecordBytes(At(tick, JournalInput::Pick(2)));
        if (bytes.size() + record.size() > journal::kMaxBytes) break;
        bytes += record;
        ++records;
    }
    const Journal read = journal::Read(bytes);
    ASSERT_EQ(read.records.size(), records);
    EXPECT_EQ(read.wholeBytes, bytes.size());
    EXPECT_EQ(read.records.back().tick, tick - journal::kMaxTicksBetweenRecords);
}

TEST(JournalBytes, ACutAnywhereInTheLastRecordKeepsEveryOtherRecord) {
    const std::vector<JournalInput> records = {At(0, JournalInput::Click("x")),
                                               At(1, JournalInput::Type("name", "Alice"))};
    const std::string bytes = Bytes({.appVersion = 1, .seed = 1}, records);
    const std::size_t lastStart = bytes.size() - journal::RecordBytes(records[1]).size();
    // The first cut leaves no byte of the last record and the final one lacks just its last byte,
    // so cuts through the length, the checksum and the body are all tried.
    for (std::size_t cut = lastStart; cut < bytes.size(); ++cut) {
        const Journal read = journal::Read(bytes.substr(0, cut));
        ASSERT_EQ(read.records.size(), 1u) << "cut at " << cut;
        EXPECT_EQ(read.wholeBytes, lastStart);
    }
}

}  // namespace
}  // namespace mafia
