#include "platform/FileDataFolder.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace mafia {

std::optional<std::string> FileDataFolder::Unusable(const std::string& folder) {
    if (folder.empty()) return "the path is empty";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::error_code ignored;
        if (std::filesystem::exists(folder, ignored)) return "it is not a folder";
        return "it cannot be made (" + error.message() + ")";
    }
    std::string why;
    const os::Folder handle = os::Folder::Open(folder, why);
    if (!handle.IsOpen()) return "it cannot be opened (" + why + ")";
    why = handle.ProbeWrite(os::Folder::RandomSuffix);
    if (!why.empty()) return "it takes no new files (" + why + ")";
    return std::nullopt;
}

FileDataFolder::FileDataFolder(std::string folder, DebugLog& log, FileDataFolderOptions options)
    : folder_(std::move(folder)), log_(log), options_(std::move(options)) {
    if (!options_.temporarySuffix) options_.temporarySuffix = os::Folder::RandomSuffix;
    if (folder_.empty()) {
        log_.Write("no data folder is set; settings and the app record are not kept");
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::string why;
    handle_ = os::Folder::Open(folder_, why);
    if (!handle_.IsOpen()) {
        log_.Write("the data folder " + folder_ + " cannot be used (" + why +
                   "); settings and the app record are not kept");
        return;
    }
    handle_.RemoveDeadTemporaries();
}

std::optional<std::string> FileDataFolder::BareName(const std::string& fileName) {
    std::string name = fileName;
    while (!name.empty() && name.front() == '/') name.erase(name.begin());
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        if (reportedNames_.insert(fileName).second) {
            log_.Write("'" + fileName + "' is not a file name of the data folder");
        }
        return std::nullopt;
    }
    return name;
}

bool FileDataFolder::Exists(const std::string& fileName) {
    const std::optional<std::string> name = BareName(fileName);
    return name && handle_.Has(*name);
}

std::optional<std::string> FileDataFolder::Read(const std::string& fileName) {
    const std::optional<std::string> name = BareName(fileName);
    if (!name) return std::nullopt;
    os::Folder::ReadResult read = handle_.Read(*name, options_.maxFileBytes);
    switch (read.outcome) {
        case os::Folder::ReadResult::Outcome::kRead:
            return std::move(read.bytes);
        case os::Folder::ReadResult::Outcome::kAbsent:
            return std::nullopt;
        case os::Folder::ReadResult::Outcome::kRefused:
            break;
    }
    if (reportedNames_.insert(*name).second) {
        log_.Write(*name + " in " + folder_ + " " + read.why + "; it counts as absent");
    }
    return std::nullopt;
}

bool FileDataFolder::Write(const std::string& fileName, const std::string& bytes) {
    const std::optional<std::string> name = BareName(fileName);
    if (!name || !handle_.IsOpen()) return false;
    const os::Folder::WriteResult written = handle_.Replace(*name, bytes, options_.temporarySuffix);
    if (written.why.empty()) {
        writeFailureReported_ = false;
        return true;
    }
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        const std::string what =
            written.replaced
                ? *name + " in " + folder_ + " was written but may not survive a power cut ("
                : "could not write " + *name + " in " + folder_ + " (";
        log_.Write(what + written.why + "); no further failure there is logged until a write " +
                   "succeeds");
    }
    return written.replaced;
}

}  // namespace mafia
