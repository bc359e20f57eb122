// mafia-gm-cli: the game master without a screen, driven one command a line on standard input.
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "content/AppSettings.h"
#include "driver/Driver.h"
#include "journal/Journal.h"
#include "platform/FileDataFolder.h"
#include "platform/OsFiles.h"

namespace {

// `--autoplay N [--seed S] [--mode M] [--max-steps K]`: random games instead of commands.
int Autoplay(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = mafia::autoplay::ParseAutoplayOptions(args, error);
    if (!options) {
        std::cerr << "error: " << error << " (try --help)\n";
        return 2;
    }
    return mafia::autoplay::RunAutoplay(*options, std::cout, std::cerr);
}

// The journal in `path`, or nothing after saying on standard error why it cannot be replayed.
std::optional<mafia::Journal> ReadJournal(const std::string& path) {
    // Looked at before a byte is read, as the data folder reads: a FIFO, a device or a file
    // larger than any journal is refused at once, never waited on or read whole.
    mafia::os::Folder::ReadResult file = mafia::os::ReadFile(path, mafia::journal::kMaxBytes);
    using Found = mafia::os::Folder::ReadResult::Outcome;
    if (file.outcome == Found::kAbsent) {
        std::cerr << "error: --replay '" << path << "' does not exist\n";
        return std::nullopt;
    }
    if (file.outcome == Found::kRefused) {
        std::cerr << "error: --replay '" << path << "' " << file.why << '\n';
        return std::nullopt;
    }
    const std::string& read = file.bytes;
    mafia::Journal journal = mafia::journal::Read(read);
    using Outcome = mafia::Journal::Outcome;
    if (journal.outcome == Outcome::kOtherFormat ||
        (journal.outcome == Outcome::kRead &&
         journal.header.appVersion != mafia::content::kAppVersion)) {
        std::cerr << "error: --replay '" << path
                  << "' was written by another version of the app and cannot be replayed\n";
        return std::nullopt;
    }
    if (journal.outcome != Outcome::kRead) {
        std::cerr << "error: --replay '" << path << "' is not a journal of this app\n";
        return std::nullopt;
    }
    if (journal.wholeBytes < read.size()) {
        std::cerr << "warning: --replay '" << path
                  << "' ends in a torn or damaged record; it is replayed up to there\n";
    }
    return journal;
}

}  // namespace

int main(int argc, char** argv) {
    // The driver reads and writes in blocks and flushes when it would wait for input (see
    // Driver::Run): the C streams' own buffering and the flush before every read are not wanted.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--autoplay") == 0) return Autoplay(argc, argv);
    }
    std::optional<std::string> dataDir;
    std::optional<mafia::Journal> replay;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0) {
            if (i + 1 == argc) {
                std::cerr << "error: --data takes a folder\n";
                return 2;
            }
            dataDir = argv[++i];
            // An empty path would quietly mean the current folder, a file would fail each write.
            if (const auto why = mafia::FileDataFolder::Unusable(*dataDir)) {
                std::cerr << "error: --data '" << *dataDir
                          << "' cannot keep the app's data: " << *why << '\n';
                return 2;
            }
        } else if (std::strcmp(argv[i], "--replay") == 0) {
            if (i + 1 == argc) {
                std::cerr << "error: --replay takes a journal\n";
                return 2;
            }
            replay = ReadJournal(argv[++i]);
            if (!replay) return 2;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::string modes;
            for (const mafia::autoplay::Mode m : mafia::autoplay::kModes) {
                modes += (modes.empty() ? "" : "|") + std::string(mafia::autoplay::ModeName(m));
            }
            std::cout << "usage: mafia-gm-cli [--data DIR] [--replay JOURNAL] < commands\n"
                         "       mafia-gm-cli --autoplay N [--seed S] "
                      << "[--mode " << modes << "] [--max-steps K]\n"
                      << "Commands: seed N, click NAME, type NAME TEXT, toggle NAME on|off,\n"
                         "pick N, slide NAME VALUE, wait SECONDS, frame, dump, state, log on|off\n";
            return 0;
        } else {
            std::cerr << "error: unknown argument '" << argv[i] << "' (try --help)\n";
            return 2;
        }
    }
    mafia::Driver driver(std::cout, std::cerr, dataDir);
    // Its game would be kept nowhere, and a script that meant to keep one would not know.
    if (dataDir && driver.DataHeldElsewhere()) {
        std::cerr << "error: --data '" << *dataDir
                  << "' is in use by another copy of the app or the driver\n";
        return 2;
    }
    if (replay) {
        driver.Replay(*replay);
        // Typed at a terminal nothing follows: the replay is the run.
        if (isatty(STDIN_FILENO) != 0) return 0;
    }
    return driver.Run(std::cin);
}
