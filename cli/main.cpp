// mafia-gm-cli: the game master without a screen, driven one command a line on standard input.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "cli/Driver.h"
#include "platform/FileDataFolder.h"

int main(int argc, char** argv) {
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
