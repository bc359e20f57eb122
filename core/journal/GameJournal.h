#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "journal/Journal.h"
#include "platform/Ticks.h"

namespace mafia {

class DataFolder;
class RandomSource;

// The journal of the game being played, kept in the data folder so that a game cut off (the
// app killed, the battery flat) can be replayed to where it stopped. A game's journal begins
// with the input that begins the game, which draws the game's seed; from then on each input is
// written and flushed before it takes effect, and a tick record is written each second of the
// ticks run, paused or not, then further apart in a game of many hours. When the game ends or is
// quit the journal is put aside as the last game, which the next one replaces. What goes wrong
// with the folder is the folder's to log; the game goes on.
class GameJournal {
public:
    static constexpr const char* kFileName = "journal.mgj";
    static constexpr const char* kLastGameFile = "last-game.mgj";
    // A resumed game's timers are set back by a second at most, for the first some eleven hours
    // of a game; then by the spacing of its tick records (journal::MaxTicksAfter).
    static constexpr uint32_t kTicksBetweenRecords = journal::kMaxTicksBetweenRecords;
    static constexpr std::size_t kTickRecordsPerSpacing = journal::kTickRecordsPerSpacing;

    GameJournal(DataFolder& data, RandomSource& random, int32_t appVersion);

    // What a start finds: a journal that an earlier run left open, cut off mid-game.
    enum class CutOff {
        kNone,
        kResumable,
        // Written by another version of the app, whose game this one cannot replay.
        kOtherVersion,
        // Cut short before its first input, or damaged.
        kDamaged,
        // Cut off on the menus before a set-up was dealt, which a fresh start shows as well;
        // a rematch's set-up, holding the table's names, is resumable.
        kNotDealt,
    };
    // Only while this run journals no game of its own.
    CutOff FindCutOff();
    // The cut-off game's journal to replay; nothing when there is none that can be.
    std::optional<Journal> ReadCutOff();
    // Puts the cut-off game aside as the last game, not to be resumed.
    void DiscardCutOff();

    // The input the app is about to handle. While a game is journaled it is written and
    // flushed before it takes effect; Handled says it is over.
    void Handling(const JournalInput& input);
    void Handled();
    // A game begins with the input being handled, which becomes the first record: a cut-off
    // game not taken up is put aside, the game's seed is drawn and the random source seeded
    // with it. While a journal is replayed the random source is seeded again with the
    // journal's own seed, at the same moment of the game as when it was written.
    void BeginGame();
    // The same, for a game begun by `first` rather than by the input being handled.
    void BeginGame(const JournalInput& first);
    // One tick has run; a tick record is due each second of ticks run (further apart in a long
    // game, journal::MaxTicksAfter), paused or not, so that no two records lie further apart
    // than the reader takes. One is also due on the tick that
    // `cameToRest`: the ticks after it change nothing until the next input, and a game cut off
    // meanwhile, when a front end may run no ticks, resumes where it stood and not up to a
    // second before.
    void Ticked(bool cameToRest);
    // Ticks until the next whose Ticked may write a record whether or not it came to rest:
    // the ticks before it may be passed over with Skip. kNever while no game is written.
    Ticks TicksToNextRecord() const;
    // `ticks` ticks, fewer than TicksToNextRecord, that did not come to rest: counted, as
    // Ticked would, and no record written.
    void Skip(Ticks ticks);
    // Flushes the tick records written since the last input, as the app goes to the
    // background.
    void Flush();
    // The game ended or was quit: the journal is put aside as the last game.
    void EndGame();
    // The game's set-up was accepted and dealt: from now on, a game cut off is offered.
    void Dealt();
    // What the game's menus were filled in with as it began (JournalInput::Recalled).
    void Recalled(const std::string& fill);

    // A replay feeds the app the records of a journal begun with `seed`, which are not
    // written again.
    void StartReplay(uint32_t seed);
    // The replay is over and its game goes on unjournaled.
    void StopReplay();
    // The replay of the cut-off `journal` is over, `ticks` into it: the game goes on in the
    // same journal, cut back to its whole records; if it ended meanwhile it is put aside.
    void ContinueCutOff(const Journal& journal, uint32_t ticks);

    // A game's journal is being written.
    bool writing() const { return mode_ == Mode::kWriting; }
    // A journal's records are being fed to the app.
    bool replaying() const { return mode_ == Mode::kReplaying; }
    // The game being played can no longer be kept: a record it needed was not written.
    bool stopped() const { return mode_ == Mode::kFailed; }

    // Records written for the game being journaled, the first included.
    std::size_t recordsWritten() const { return recordsWritten_; }
    // Ticks since the game's journal began.
    uint32_t tick() const { return tick_; }

private:
    enum class Mode {
        kIdle,
        kWriting,
        kReplaying,
        // The folder failed an input's record: no later record could be replayed, so none is
        // written until the game is over.
        kFailed,
    };
    // What the folder holds under the journal's name, read into `found`.
    CutOff Examine(Journal& found);
    void Write(const JournalInput& input, bool flush);
    void PutAside();
    void Begin(const std::optional<JournalInput>& first);

    DataFolder& data_;
    RandomSource& random_;
    int32_t appVersion_;
    Mode mode_ = Mode::kIdle;
    // The input being handled, while `handlingNow_`.
    JournalInput handling_;
    bool handlingNow_ = false;
    std::string record_;
    uint32_t replaySeed_ = 0;
    uint32_t tick_ = 0;
    uint32_t lastTickRecord_ = 0;
    std::size_t recordsWritten_ = 0;
    std::size_t bytesWritten_ = 0;
    std::size_t tickRecords_ = 0;
    // The game replayed reached its end before the replay was over.
    bool endedInReplay_ = false;
};

}  // namespace mafia
