/*
 * Turns text commands into calls on an App and prints what comes of them. Construction hooks up
 * the storage log, picks file-backed or in-memory storage, then builds the app over the driver's
 * own services. Run cuts a stream into numbered lines, and RunLine passes each to Execute, which
 * parses it, acts on the app and yields false when it is refused. Events reach the output or a
 * sink through PrintEvent, while refusals go to the error stream through Fail. The services'
 * records are dropped after each line.
 */
#include "driver/Driver.h"

#include <array>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/TextFormat.h"
#include "screens/SceneDump.h"

namespace mafia {
namespace {

// Splits off the first word; the rest keeps its inner spacing.
std::string NextWord(std::string& rest) {
    // Only spaces separate words, and just one space after the word is removed: "type  Name  two
    // words" gives "type", then "Name", and leaves " two words".
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string::npos) {
        rest.clear();
        return {};
    }
    const std::size_t end = rest.find(' ', start);
    std::string word =
        rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    return word;
}

// NaN has to be refused here: it compares false with everything, so a range test such as `*seconds
// < 0 || *seconds > 86400` would let it through.
std::optional<double> ParseNumber(const std::string& text) {
    const std::optional<double> value = ParseDouble(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

Driver::Driver(std::ostream& out, std::ostream& err, std::optional<std::string> dataDir,
               int firstScreen)
    : out_(out), err_(err) {
    // Must come before the folder is made, since the folder is handed `storageLog_` and may write
    // to it while being built. Start comes last because the app is given references to both
    // stores.
    WatchStorage();
    if (dataDir) {
        data_ = std::make_unique<FileDataFolder>(*dataDir, storageLog_);
        settings_ = std::make_unique<FileSettings>(*data_, storageLog_, FileSettings::kFileName);
    } else {
        data_ = std::make_unique<MemoryDataFolder>();
        settings_ = std::make_unique<MemorySettings>();
    }
    Start(firstScreen);
}

Driver::Driver(std::ostream& out, std::ostream& err, const FolderMaker& makeFolder, int firstScreen)
    : out_(out), err_(err) {
    WatchStorage();
    data_ = makeFolder(storageLog_);
    settings_ = std::make_unique<FileSettings>(*data_, storageLog_, FileSettings::kFileName);
    Start(firstScreen);
}

void Driver::WatchStorage() {
    // What goes wrong with the data folder happens mostly at the start, before any `log on`,
    // so it is said on standard error as well as in the log.
    storageLog_.onLine = [this](const std::string& line) {
        err_ << "warning: " << line << '\n';
        log_.Write(line);
    };
}

// The callbacks hold `this` and the app is given references to the members, so the driver has to
// stay at one address once started. The hooks are set before the app is built, so that events from
// its construction are heard too.
void Driver::Start(int firstScreen) {
    auto print = [this](const std::string& line) { PrintEvent(line); };
    urls_.onEvent = print;
    audio_.onEvent = print;
    adverts_.onEvent = print;
    clipboard_.onEvent = print;
    log_.onLine = [this](const std::string& line) {
        // `echoLog_` is looked up at each line, so `log on` and `log off` work at once without
        // setting the hook again.
        if (echoLog_) PrintEvent("log: " + line);
    };
    app_ = std::make_unique<App>(
        AppServices{random_, log_, *settings_, *data_, urls_, audio_, adverts_, clipboard_},
        firstScreen);
}

void Driver::PrintEvent(const std::string& line) {
    // A sink takes the events alone: the answers of `dump`, `state` and Replay still go to `out_`,
    // and errors to `err_`.
    if (eventSink_) {
        eventSink_(line);
        return;
    }
    out_ << line << '\n';
}

void Driver::SendEventsTo(std::function<void(const std::string&)> sink) {
    eventSink_ = std::move(sink);
}

void Driver::ForgetRecords() {
    log_.lines.clear();
    storageLog_.lines.clear();
    audio_.played.clear();
    urls_.opened.clear();
    adverts_.calls.clear();
    clipboard_.copied.clear();
}

bool Driver::Fail(int lineNumber, const std::string& message) {
    // Returns false in every case, so a caller can report and refuse in one `return Fail(...)`.
    err_ << "error: line " << lineNumber << ": " << message << '\n';
    return false;
}

bool Driver::RunLine(const std::string& line, int lineNumber) {
    const bool accepted = Execute(line, lineNumber);
    // What the command made the app do has been printed; kept, it would grow game after game.
    ForgetRecords();
    return accepted;
}

// Blank lines and those whose first word starts with '#' count as accepted. A closing carriage
// return is dropped first, so that in a script with Windows line breaks "frame\r" is still read as
// `frame`.
bool Driver::Execute(const std::string& rawLine, int lineNumber) {
    std::string rest = rawLine;
    if (!rest.empty() && rest.back() == '\r') rest.pop_back();
    const std::string command = NextWord(rest);
    if (command.empty() || command.front() == '#') return true;

    auto report = [&](const Status& status) {
        return status.ok() ? true : Fail(lineNumber, status.message());
    };
    auto needName = [&](std::string& name) {
        name = NextWord(rest);
        return !name.empty();
    };
    std::string name;

    if (command == "seed") {
        const std::optional<double> seed = ParseNumber(NextWord(rest));
        // The range is checked before the cast, because converting a double outside uint32_t's
        // range is undefined. The floor test refuses fractions: 3.5 floors to 3 and differs.
        if (!seed || *seed < 0 || *seed > 4294967295.0 || std::floor(*seed) != *seed) {
            return Fail(lineNumber, "seed takes a whole number from 0 to 4294967295");
        }
        random_.Seed(static_cast<uint32_t>(*seed));
        return true;
    }
    if (command == "click") {
        if (!needName(name)) return Fail(lineNumber, "click takes a name");
        return report(app_->Click(name));
    }
    if (command == "type") {
        if (!needName(name)) return Fail(lineNumber, "type takes a name and a text");
        // The text is all that is left of the line, inner spaces included, and it may be empty.
        return report(app_->Type(name, rest));
    }
    if (command == "toggle") {
        if (!needName(name)) return Fail(lineNumber, "toggle takes a name and on or off");
        const std::string state = NextWord(rest);
        if (state != "on" && state != "off") return Fail(lineNumber, "toggle takes on or off");
        return report(app_->SetToggle(name, state == "on"));
    }
    if (command == "pick") {
        const std::optional<double> index = ParseNumber(NextWord(rest));
        // This bound only keeps the cast to int sound; whether the entry can be picked is for the
        // app's status to say.
        if (!index || *index < 0 || *index > 1000 || std::floor(*index) != *index) {
            return Fail(lineNumber, "pick takes an entry number");
        }
        return report(app_->Pick(static_cast<int>(*index)));
    }
    if (command == "slide") {
        if (!needName(name)) return Fail(lineNumber, "slide takes a name and a value");
        const std::optional<double> value = ParseNumber(NextWord(rest));
        if (!value) return Fail(lineNumber, "slide takes a number");
        return report(app_->Slide(name, static_cast<float>(*value)));
    }
    if (command == "wait") {
        const std::optional<double> seconds = ParseNumber(NextWord(rest));
        if (!seconds || *seconds < 0 || *seconds > 86400) {
            return Fail(lineNumber, "wait takes seconds from 0 to 86400");
        }
        app_->Advance(*seconds);
        return true;
    }
    if (command == "frame") {
        app_->Tick();
        return true;
    }
    if (command == "dump") {
        for (const std::string& line : DumpShown(app_->scene())) out_ << line << '\n';
        // A dump varies in length, so this closing line tells a reader where it stops.
        out_ << "end\n";
        return true;
    }
    if (command == "state") {
        // Checked before `main()` is used below, as the state belongs to the main screen.
        if (!app_->onMainScreen()) return Fail(lineNumber, "no game on this screen");
        const GameManager& g = app_->main().gameManager;
        out_ << "state: " << RoundScriptsName(g.currentState) << " id=" << g.currentStateID
             << " round=" << app_->main().gameData.roundNumber << '\n';
        return true;
    }
    if (command == "log") {
        const std::string state = NextWord(rest);
        if (state != "on" && state != "off") return Fail(lineNumber, "log takes on or off");
        echoLog_ = state == "on";
        return true;
    }
    return Fail(lineNumber, "unknown command '" + command + "'");
}

void Driver::Replay(const Journal& journal) {
    // Unlike RunLine, this leaves the services' records in place; they go with the next command or
    // a call to ForgetRecords.
    const uint32_t ticks = app_->Replay(journal, /*quietly=*/false);
    out_ << "replayed: " << journal.records.size() << " records over " << ticks << " ticks\n";
    out_.flush();
}

int Driver::Run(std::istream& in) {
    bool allAccepted = true;
    int lineNumber = 0;
    auto run = [&](const std::string& line) {
        // A refused line doesn't stop the run; it only settles the exit code. Blank and comment
        // lines are numbered too, so errors match the script's own lines.
        if (!RunLine(line, ++lineNumber)) allAccepted = false;
    };
    // Input is taken a block at a time, and the output goes out when no whole command is left
    // to run: a script runs without a write a line, and whoever writes one command and waits
    // has its answer before the driver waits for the next.
    std::string pending;
    std::string line;
    std::array<char, 1 << 16> block;
    for (;;) {
        // With "a\nb\nc" pending, this runs "a" and "b" and ends with `start` at 4, and the single
        // erase leaves "c" for the next bytes to complete.
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
             start = end + 1) {
            line.assign(pending, start, end - start);
            run(line);
        }
        pending.erase(0, start);
        // `readsome` takes only what is available without waiting, so zero or less doesn't prove
        // the end of input; the blocking `get` below decides that.
        const std::streamsize read = in.readsome(block.data(), block.size());
        if (read > 0) {
            pending.append(block.data(), static_cast<std::size_t>(read));
            continue;
        }
        out_.flush();
        // Waits for one byte, which joins any partial line in `pending`; the next round then takes
        // whatever arrived with it as a block.
        const int next = in.get();
        if (next == std::istream::traits_type::eof()) break;
        pending.push_back(static_cast<char>(next));
    }
    // A last line without its line break is still a command.
    if (!pending.empty()) run(pending);
    out_.flush();
    return allAccepted ? 0 : 1;
}

}  // namespace mafia
