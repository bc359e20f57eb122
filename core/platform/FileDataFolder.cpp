#include "platform/FileDataFolder.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace mafia {

FileDataFolder::FileDataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
}

// File names are the app's own ("/mafia.save"); a leading slash joins them to the folder.
std::filesystem::path FileDataFolder::Resolve(const std::string& fileName) const {
    std::string relative = fileName;
    while (!relative.empty() && relative.front() == '/') relative.erase(relative.begin());
    return folder_ / relative;
}

bool FileDataFolder::Exists(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(Resolve(fileName), error);
}

std::optional<std::string> FileDataFolder::Read(const std::string& fileName) {
    std::ifstream in(Resolve(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

bool FileDataFolder::Write(const std::string& fileName, const std::string& bytes) {
    const std::filesystem::path target = Resolve(fileName);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace mafia
