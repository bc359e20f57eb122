#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzInput.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"

namespace mafia::fuzz {

// A folder of this process's own under the system's temporary one, removed when the process
// exits: where a fuzz target puts the file it hands the app, as a phone's data folder.
inline const std::filesystem::path& TempFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mafia-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) Broken("no temporary folder can be made");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(TempFolder(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Puts `bytes` in the file `name` of the temporary folder, replacing what was there.
inline void PutFile(const std::string& name, const uint8_t* bytes, std::size_t size) {
    std::ofstream out(TempFolder() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    out.close();
    Require(!out.fail(), "the fuzz input cannot be written to the temporary folder");
}

// A data folder over the temporary folder, logging to `log`, that holds the fuzz input as its
// file `name`.
inline FileDataFolder FolderHolding(const std::string& name, const uint8_t* bytes, std::size_t size,
                                    MemoryLog& log) {
    PutFile(name, bytes, size);
    return FileDataFolder(TempFolder().string(), log);
}

}  // namespace mafia::fuzz
