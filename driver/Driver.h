#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "journal/Journal.h"
#include "platform/FileDataFolder.h"
#include "platform/FileSettings.h"
#include "platform/MemoryServices.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"

namespace mafia {

// Runs the app headless from a command language, one command a line. What the app does
// outside its screens is printed as it happens; refused or unknown input is an error line,
// never a crash, and makes the run fail.
class Driver {
public:
    // Without `dataDir` the stored settings and app record live in memory. A `dataDir` that
    // FileDataFolder::Unusable refuses is the caller's to turn away first. The app opens on
    // `firstScreen` (App's), the main screen unless a front end shows the phone's first one.
    Driver(std::ostream& out, std::ostream& err, std::optional<std::string> dataDir = {},
           int firstScreen = ScreenLoader::kMainScreen);
    // Keeps the settings and the app record in the folder `makeFolder` gives, which logs what
    // goes wrong with it to the log it is handed.
    using FolderMaker = std::function<std::unique_ptr<DataFolder>(DebugLog& log)>;
    Driver(std::ostream& out, std::ostream& err, const FolderMaker& makeFolder,
           int firstScreen = ScreenLoader::kMainScreen);

    // Runs one command; false when it was refused.
    bool RunLine(const std::string& line, int lineNumber);
    // Runs every line of `in`, read in blocks, with the output flushed whenever no whole command
    // is left to run (so a program talking to the driver a line at a time gets every answer);
    // 0 when every command was accepted, else 1.
    int Run(std::istream& in);
    // Plays a journal's records as they were played, printing what they make the app do, and
    // a last line that says how much was replayed.
    void Replay(const Journal& journal);

    App& app() { return *app_; }
    // The `dataDir` given is held by another process, so this run would keep nothing there.
    bool DataHeldElsewhere() const { return data_->HeldElsewhere(); }

    // What the app does outside its screens ("play: CLIP", "music: on") goes to `sink`
    // instead of the output; an empty sink prints again.
    void SendEventsTo(std::function<void(const std::string&)> sink);
    // Drops what the services have recorded so far (log lines, clips, URLs, adverts, copied
    // texts), which otherwise grows with every game played in one run. Every command run
    // through RunLine ends with it; whoever gives input to app() directly calls it between games.
    void ForgetRecords();

private:
    void WatchStorage();
    void Start(int firstScreen);
    bool Execute(const std::string& line, int lineNumber);
    bool Fail(int lineNumber, const std::string& message);
    void PrintEvent(const std::string& line);

    std::ostream& out_;
    std::ostream& err_;
    SeededRandom random_;
    MemoryLog log_;
    MemoryLog storageLog_;
    bool echoLog_ = false;
    std::function<void(const std::string&)> eventSink_;
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<SettingsStore> settings_;
    RecordingUrlOpener urls_;
    RecordingAudio audio_;
    RecordingAdverts adverts_;
    RecordingClipboard clipboard_;
    std::unique_ptr<App> app_;
};

}  // namespace mafia
