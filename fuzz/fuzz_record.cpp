// The app record as a phone may hold it: any bytes at all in the data folder's record file,
// read at start-up. The notice of what is new shows exactly when the record read says an
// older version (or none could be read); a start that shows it writes a record that the next
// start reads as this version, and a start that does not show it writes nothing. On a full
// disk the same start shows the same menu and keeps the old file (the folder itself logs a
// write that fails: its own tests show that).
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "TempFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"

namespace mafia::fuzz {
namespace {

struct Start {
    bool notice;
    bool menu;
    int32_t saved;
    int32_t current;
    std::optional<std::string> record;
};

// The folder beneath for reading, and every write refused, as on a full disk.
class FullDisk : public DataFolder {
public:
    explicit FullDisk(DataFolder& under) : under_(under) {}
    std::string Path() const override { return under_.Path(); }
    bool Exists(const std::string& fileName) override { return under_.Exists(fileName); }
    std::optional<std::string> Read(const std::string& fileName) override {
        return under_.Read(fileName);
    }
    std::optional<std::string> ReadUpTo(const std::string& fileName,
                                        std::size_t maxBytes) override {
        return under_.ReadUpTo(fileName, maxBytes);
    }
    bool Write(const std::string&, const std::string&) override { return false; }
    bool Append(const std::string&, const std::string&) override { return false; }
    bool Flush(const std::string&) override { return false; }
    bool Rename(const std::string&, const std::string&) override { return false; }

private:
    DataFolder& under_;
};

// One start of the app over the record in `folder`.
Start StartOver(DataFolder& folder) {
    SeededRandom random(1);
    MemoryLog log;
    MemorySettings settings;
    RecordingUrlOpener urls;
    RecordingAudio audio;
    RecordingAdverts adverts;
    RecordingClipboard clipboard;
    App app(AppServices{random, log, settings, folder, urls, audio, adverts, clipboard});
    const GameData& d = app.main().gameData;
    const ButtonManager& b = app.main().buttonManager;
    return {b.gameUpdatesMenu->IsShown(), b.MainMenu->IsShown(), d.savedGameVersion,
            d.currentGameVersion, folder.Read(ButtonManager::kSaveFile)};
}

}  // namespace
}  // namespace mafia::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace mafia;
    using namespace mafia::fuzz;
    const std::string asFound(reinterpret_cast<const char*>(data), size);
    MemoryLog folderLog;
    FileDataFolder folder = FolderHolding("mafia.save", data, size, folderLog);

    FullDisk full(folder);
    const Start unwritable = StartOver(full);
    Require(unwritable.menu, "a full disk kept the main menu from showing");
    Require(unwritable.notice == (unwritable.saved < unwritable.current),
            "on a full disk the notice does not follow the version read");
    Require(unwritable.record == asFound, "a refused write changed the record");

    const Start first = StartOver(folder);
    Require(first.menu, "the main menu does not show");
    Require(first.notice == unwritable.notice, "a full disk changed whether the notice shows");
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
