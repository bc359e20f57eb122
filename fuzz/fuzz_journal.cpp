// A journal as a phone may hold it after a kill, damage or a hand that made it: records the
// input spells, framed with right checksums (fuzz/JournalRecipe.h), some of them further on or
// back in time than the writer goes, a byte flipped or the end torn. The reader keeps exactly
// the records up to the first the writer could not have written, and where they end; its
// replay, on a fresh app or as the resume of a cut-off game, ends on the last record's tick,
// so that no journal replays more than a second of ticks for each of its records, and the
// resumed game goes on in the journal cut back to those records.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "JournalRecipe.h"
#include "content/AppSettings.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/SceneObject.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"

namespace mafia::fuzz {
namespace {

// The main screen's objects, and the entries a game makes, by name.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        InMemoryServices services;
        SeededRandom random(1);
        App app(services.For(random));
        std::vector<std::string> found;
        app.scene().Walk([&found](SceneObject& object) {
            found.push_back(object.name);
            return true;
        });
        for (int i = 0; i < 15; ++i) {
            const std::string seat = "playerNamesList[" + std::to_string(i) + "]";
            found.push_back(seat + ".playerName");
            found.push_back(seat + ".newFace");
            found.push_back("chooseVoteDropdownContent[" + std::to_string(i) + "]");
        }
        return found;
    }();
    return names;
}

bool Shown(App& app, const char* name) {
    const SceneObject* object = app.scene().Find(name);
    return object != nullptr && object->IsShown();
}

// Equal, a slider's value to the bit: a NaN written reads back as the same NaN.
bool Same(const JournalInput& a, const JournalInput& b) {
    return a.kind == b.kind && a.tick == b.tick && a.name == b.name && a.text == b.text &&
           a.on == b.on && a.entry == b.entry &&
           std::bit_cast<uint32_t>(a.value) == std::bit_cast<uint32_t>(b.value);
}

void CheckRead(const JournalRecipe& recipe, const Journal& read) {
    if (recipe.damagedHeader) {
        Require(read.outcome == Journal::Outcome::kDamaged, "a damaged header was read");
        Require(read.records.empty(), "records were read after a damaged header");
        return;
    }
    Require(read.outcome == Journal::Outcome::kRead, "a whole header was not read");
    Require(read.records.size() == recipe.whole,
            "the reader kept other than the records up to the first the writer never writes");
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        Require(Same(read.records[i], recipe.records[i]), "a record kept is not the one written");
    }
    const std::size_t end = recipe.whole == 0 ? 20 : recipe.ends[recipe.whole - 1];
    Require(read.wholeBytes == end, "the whole bytes do not end where the last record kept ends");
}

uint32_t LastTick(const Journal& read) {
    return read.records.empty() ? 0 : read.records.back().tick;
}

void RequireBounded(const Journal& read, uint32_t ticks, std::size_t bytes) {
    Require(ticks == LastTick(read), "the replay did not end on the last record's tick");
    Require(ticks <= read.records.size() * journal::kMaxTicksBetweenRecords,
            "the replay ran more than a second of ticks a record");
    // The shortest record is 13 bytes.
    Require(ticks <= bytes / 13 * journal::kMaxTicksBetweenRecords,
            "the replay ran more ticks than its bytes allow");
}

void Replay(const JournalRecipe& recipe, const Journal& read) {
    InMemoryServices services;
    SeededRandom random(recipe.header.seed + 1);
    App app(services.For(random));
    const uint32_t ticks = app.Replay(read, recipe.quietly);
    RequireBounded(read, ticks, recipe.bytes.size());
    Require(services.data.files.count(GameJournal::kFileName) == 0,
            "a replay wrote a journal of its own");
}

void Resume(const JournalRecipe& recipe, const Journal& read) {
    InMemoryServices services;
    services.data.files[GameJournal::kFileName] = recipe.bytes;
    SeededRandom random(recipe.header.seed + 1);
    App app(services.For(random));
    using Kind = JournalInput::Kind;
    // Only a game that was dealt (or a rematch, whose set-up holds the table's names) is offered.
    const bool dealt = !read.records.empty() &&
                       (read.records.front().kind == Kind::PlayAgain ||
                        std::any_of(read.records.begin(), read.records.end(),
                                    [](const JournalInput& r) { return r.kind == Kind::Dealt; }));
    const bool resumable = read.outcome == Journal::Outcome::kRead &&
                           read.header.appVersion == content::kAppVersion && dealt;
    Require(Shown(app, "resumeGameButton") == resumable,
            "the offer to resume does not show exactly for a journal that can be replayed");
    if (!resumable) {
        Require(services.data.files.count(GameJournal::kFileName) == 0,
                "a journal that cannot be resumed was not put aside");
        return;
    }
    Require(app.Click("resumeGameButton").ok(), "the offer to resume refused its press");
    const std::string said =
        "resumed the game that was cut off: " + std::to_string(read.records.size()) + " records, " +
        std::to_string(LastTick(read)) + " ticks";
    bool found = false;
    for (const std::string& line : services.log.lines) found = found || line == said;
    Require(found, "the resume did not say it replayed every record kept to the last one's tick");
    RequireBounded(read, LastTick(read), recipe.bytes.size());
    const auto open = services.data.files.find(GameJournal::kFileName);
    if (open == services.data.files.end()) {
        // The game ended within the journal: it is put aside, not taken up.
        Require(services.data.files.count(GameJournal::kLastGameFile) == 1,
                "a game that ended in its replay left no last game");
        return;
    }
    Require(open->second.compare(0, read.wholeBytes, recipe.bytes, 0, read.wholeBytes) == 0,
            "the resumed game's journal is not cut back to the records kept");
    Require(app.journal().tick() == LastTick(read), "the resumed game goes on from another tick");
}

}  // namespace
}  // namespace mafia::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace mafia;
    using namespace mafia::fuzz;
    const JournalRecipe recipe = recipe::Decode(data, size, Names());
    const Journal read = journal::Read(recipe.bytes);
    CheckRead(recipe, read);
    if (recipe.resume) {
        Resume(recipe, read);
    } else {
        Replay(recipe, read);
    }
    return 0;
}
