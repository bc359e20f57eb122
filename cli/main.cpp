// mafia-gm-cli: the game master without a screen, driven one command a line on standard input.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "cli/Driver.h"
#include "platform/FileDataFolder.h"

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

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--autoplay") == 0) return Autoplay(argc, argv);
    }
    std::optional<std::string> dataDir;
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
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "usage: mafia-gm-cli [--data DIR] < commands\n"
                         "       mafia-gm-cli --autoplay N [--seed S] "
                         "[--mode classic|modern|randomizer] [--max-steps K]\n"
                         "Commands: seed N, click NAME, type NAME TEXT, toggle NAME on|off,\n"
                         "pick N, slide NAME VALUE, wait SECONDS, frame, dump, state, log on|off\n";
            return 0;
        } else {
            std::cerr << "error: unknown argument '" << argv[i] << "' (try --help)\n";
            return 2;
        }
    }
    mafia::Driver driver(std::cout, std::cerr, dataDir);
    return driver.Run(std::cin);
}
