// The app record as a phone may hold it: any bytes at all in the data folder's record file,
// read at start-up. The notice of what is new shows exactly when the record read says an
// older version (or none could be read); a start that shows it writes a record that the next
// start reads as this version, and a start that does not show it writes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "TempFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"
#include "support/MemoryServices.h"

namespace mafia::fuzz {
namespace {

struct Start {
    bool notice;
    int32_t saved;
    int32_t current;
    std::optional<std::string> record;
};

// One start of the app over the record in `folder`.
Start StartOver(DataFolder& folder) {
    SeededRandom random(1);
    MemoryLog log;
    MemorySettings settings;
    RecordingUrlOpener urls;
    RecordingAudio audio;
    RecordingAdverts adverts;
    App app(AppServices{random, log, settings, folder, urls, audio, adverts});
    const GameData& d = app.main().gameData;
    return {app.main().buttonManager.gameUpdatesMenu->IsShown(), d.savedGameVersion,
            d.currentGameVersion, folder.Read(ButtonManager::kSaveFile)};
}

}  // namespace
}  // namespace mafia::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace mafia;
    using namespace mafia::fuzz;
    PutFile("mafia.save", data, size);
    const std::string asFound(reinterpret_cast<const char*>(data), size);
    FileDataFolder folder(TempFolder());

    const Start first = StartOver(folder);
    Require(first.notice == (first.saved < first.current),
            "the notice does not follow the version read");
    Require(first.record.has_value(), "the record is gone after a start");
    if (!first.notice) Require(*first.record == asFound, "a start without the notice rewrote it");

    const Start second = StartOver(folder);
    Require(!second.notice, "the notice shows again on the next start");
    Require(second.saved >= second.current, "the record written is older than this version");
    if (first.notice) {
        Require(second.saved == second.current, "the record written is not this version's");
    }
    Require(second.record == first.record, "a start without the notice rewrote the record");
    return 0;
}
