#include "journal/GameJournal.h"

#include <algorithm>

#include "platform/RandomSource.h"
#include "platform/Services.h"

namespace mafia {

GameJournal::GameJournal(DataFolder& data, RandomSource& random, int32_t appVersion)
    : data_(data), random_(random), appVersion_(appVersion) {}

GameJournal::CutOff GameJournal::FindCutOff() {
    Journal ignored;
    return Examine(ignored);
}

GameJournal::CutOff GameJournal::Examine(Journal& found) {
    if (mode_ != Mode::kIdle || !data_.Exists(kFileName)) return CutOff::kNone;
    // Unreadable (a link, too large): the folder has said why.
    const std::optional<std::string> bytes = data_.ReadUpTo(kFileName, journal::kMaxBytes);
    if (!bytes) return CutOff::kDamaged;
    found = journal::Read(*bytes);
    switch (found.outcome) {
        case Journal::Outcome::kOtherFormat:
            return CutOff::kOtherVersion;
        case Journal::Outcome::kEmpty:
        case Journal::Outcome::kDamaged:
            return CutOff::kDamaged;
        case Journal::Outcome::kRead:
            break;
    }
    if (found.header.appVersion != appVersion_) return CutOff::kOtherVersion;
    if (found.records.empty()) return CutOff::kDamaged;
    using Kind = JournalInput::Kind;
    // A rematch's set-up holds the table's names and faces, which a fresh start would lose.
    const bool worthResuming =
        found.records.front().kind == Kind::PlayAgain ||
        std::any_of(found.records.begin(), found.records.end(),
                    [](const JournalInput& r) { return r.kind == Kind::Dealt; });
    return worthResuming ? CutOff::kResumable : CutOff::kNotDealt;
}

std::optional<Journal> GameJournal::ReadCutOff() {
    Journal found;
    if (Examine(found) != CutOff::kResumable) return std::nullopt;
    return found;
}

void GameJournal::DiscardCutOff() {
    if (mode_ == Mode::kIdle && data_.Exists(kFileName)) PutAside();
}

void GameJournal::PutAside() {
    data_.Rename(kFileName, kLastGameFile);
}

void GameJournal::Handling(const JournalInput& input) {
    // Copied into the room the last input left: a press's name is mostly too long to be kept
    // without an allocation.
    handling_ = input;
    handling_.tick = tick_;
    handlingNow_ = true;
    if (mode_ == Mode::kWriting) Write(handling_, /*flush=*/true);
}

void GameJournal::Handled() {
    handlingNow_ = false;
}

void GameJournal::Write(const JournalInput& input, bool flush) {
    // One buffer for every record: an input is journaled at every press.
    record_.clear();
    journal::AppendRecordBytes(record_, input);
    const std::string& record = record_;
    // What a reader would refuse is not written, nor anything after it: a text only the
    // driver can type, or a game of more days than the reader takes.
    const bool readable = record.size() - 8 <= journal::kMaxBodyBytes &&
                          bytesWritten_ + record.size() <= journal::kMaxBytes;
    if (!readable || !data_.Append(kFileName, record)) {
        mode_ = Mode::kFailed;
        return;
    }
    ++recordsWritten_;
    bytesWritten_ += record.size();
    if (input.kind == JournalInput::Kind::Tick) ++tickRecords_;
    // A failed flush leaves the record written: it survives the app being killed, if not a
    // power cut, and the folder has logged it.
    if (flush) data_.Flush(kFileName);
}

void GameJournal::BeginGame() {
    Begin(handlingNow_ ? std::optional<JournalInput>(handling_) : std::nullopt);
}

void GameJournal::BeginGame(const JournalInput& first) {
    Begin(first);
}

void GameJournal::Begin(const std::optional<JournalInput>& first) {
    if (mode_ == Mode::kReplaying) {
        random_.SeedGame(replaySeed_);
        return;
    }
    EndGame();
    DiscardCutOff();
    const uint32_t seed = random_.NewGameSeed();
    random_.SeedGame(seed);
    tick_ = 0;
    lastTickRecord_ = 0;
    recordsWritten_ = 0;
    tickRecords_ = 0;
    std::string bytes = journal::HeaderBytes({.appVersion = appVersion_, .seed = seed});
    if (first) {
        JournalInput record = *first;
        record.tick = 0;
        bytes += journal::RecordBytes(record);
    }
    // Written whole: a journal is never there without its header and first input.
    if (data_.Write(kFileName, bytes)) {
        mode_ = Mode::kWriting;
        recordsWritten_ = first ? 1 : 0;
        bytesWritten_ = bytes.size();
    } else {
        mode_ = Mode::kFailed;
    }
}

void GameJournal::Ticked(bool cameToRest) {
    if (mode_ != Mode::kWriting && mode_ != Mode::kFailed) return;
    ++tick_;
    if (mode_ != Mode::kWriting) return;
    // Paused too: a paused game's clocks stand still, but ticks a front end runs meanwhile
    // (a driver's wait) count, and the input that ends the pause lands after them.
    const bool due = tick_ - lastTickRecord_ >= journal::MaxTicksAfter(tickRecords_);
    if (!due && !cameToRest) return;
    lastTickRecord_ = tick_;
    // Flushed with the next input: a second of play is not worth a flush of its own.
    Write(JournalInput::Ticked(tick_), /*flush=*/false);
}

Ticks GameJournal::TicksToNextRecord() const {
    if (mode_ != Mode::kWriting) return kNever;
    const Ticks since = tick_ - lastTickRecord_;
    return std::max<Ticks>(1, Ticks{journal::MaxTicksAfter(tickRecords_)} - since);
}

void GameJournal::Skip(Ticks ticks) {
    if (mode_ != Mode::kWriting && mode_ != Mode::kFailed) return;
    tick_ += static_cast<uint32_t>(ticks);
}

void GameJournal::Flush() {
    if (mode_ == Mode::kWriting) data_.Flush(kFileName);
}

void GameJournal::EndGame() {
    if (mode_ == Mode::kReplaying) {
        endedInReplay_ = true;
        return;
    }
    if (mode_ == Mode::kIdle) return;
    mode_ = Mode::kIdle;
    PutAside();
}

void GameJournal::Dealt() {
    // Flushed at once: a game cut off right after its deal is to be offered, not put aside.
    if (mode_ != Mode::kWriting) return;
    JournalInput dealt = JournalInput::Dealt();
    dealt.tick = tick_;
    Write(dealt, /*flush=*/true);
}

void GameJournal::Recalled(const std::string& fill) {
    // Flushed with the next input, before anything it filled in can be acted on.
    if (mode_ != Mode::kWriting) return;
    JournalInput recalled = JournalInput::Recalled(fill);
    recalled.tick = tick_;
    Write(recalled, /*flush=*/false);
}

void GameJournal::StartReplay(uint32_t seed) {
    mode_ = Mode::kReplaying;
    replaySeed_ = seed;
    endedInReplay_ = false;
}

void GameJournal::StopReplay() {
    mode_ = Mode::kIdle;
}

void GameJournal::ContinueCutOff(const Journal& journal, uint32_t ticks) {
    mode_ = Mode::kIdle;
    if (endedInReplay_) {
        DiscardCutOff();
        return;
    }
    // Written afresh from what was replayed: records added after a torn end would never be
    // reached.
    std::string bytes = journal::HeaderBytes(journal.header);
    for (const JournalInput& record : journal.records) bytes += journal::RecordBytes(record);
    if (!data_.Write(kFileName, bytes)) {
        mode_ = Mode::kFailed;
        return;
    }
    mode_ = Mode::kWriting;
    tick_ = ticks;
    lastTickRecord_ = ticks;
    recordsWritten_ = journal.records.size();
    bytesWritten_ = bytes.size();
    // The game goes on spacing its tick records as it would have.
    tickRecords_ = 0;
    for (const JournalInput& record : journal.records) {
        tickRecords_ += record.kind == JournalInput::Kind::Tick ? 1 : 0;
    }
}

}  // namespace mafia
