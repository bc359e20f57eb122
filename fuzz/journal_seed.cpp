// journal_seed JOURNAL [FLAGS]: a journal the app or the driver kept, spelt as an input of the
// journal fuzzer (fuzz/JournalRecipe.h) on standard output, for its seed corpus.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "JournalRecipe.h"
#include "journal/Journal.h"
#include "platform/OsFiles.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: journal_seed JOURNAL [FLAGS]\n";
        return 2;
    }
    const auto file = mafia::os::ReadFile(argv[1], mafia::journal::kMaxBytes);
    const mafia::Journal journal = mafia::journal::Read(file.bytes);
    if (journal.outcome != mafia::Journal::Outcome::kRead) {
        std::cerr << "journal_seed: '" << argv[1] << "' is no journal this app reads\n";
        return 2;
    }
    const auto flags = static_cast<uint8_t>(argc == 3 ? std::strtoul(argv[2], nullptr, 0) : 0);
    const std::string spelt = mafia::fuzz::recipe::Encode(journal, flags);
    // Read back as the fuzzer reads it: the same records, or the seed would test another game.
    const mafia::fuzz::JournalRecipe back = mafia::fuzz::recipe::Decode(
        reinterpret_cast<const uint8_t*>(spelt.data()), spelt.size(), {});
    if (back.records != journal.records || back.whole != journal.records.size()) {
        std::cerr << "journal_seed: '" << argv[1] << "' holds what the recipe cannot spell\n";
        return 1;
    }
    std::cout << spelt;
    return 0;
}
