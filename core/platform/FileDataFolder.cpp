/*
 * Keeps named files in one folder on disk, or in memory when another process holds that folder.
 * The constructor settles which, and each file operation then goes to the memory folder if there
 * is one. Otherwise the name passes through BareName before it reaches the folder handle. Write
 * replaces a file whole and leaves its descriptor in a map; Append and Flush work through that
 * entry, so a file must be written in this run before it can be added to. Flags and a set of names
 * hold back repeated log lines.
 */
#include "platform/FileDataFolder.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace mafia {

// Tries the steps a run would need, in order, and reports the first that fails. A folder made on
// the way stays. The run lock is not tried, so an answer of nothing does not mean that no other
// process holds the folder.
std::optional<std::string> FileDataFolder::Unusable(const std::string& folder) {
    if (folder.empty()) return "the path is empty";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        // The second error code keeps the first one's message intact for the line below. If
        // something exists at the path although making the folder failed, it is taken to be a file
        // in the way.
        std::error_code ignored;
        if (std::filesystem::exists(folder, ignored)) return "it is not a folder";
        return "it cannot be made (" + error.message() + ")";
    }
    std::string why;
    const os::Folder handle = os::Folder::Open(folder, why);
    if (!handle.IsOpen()) return "it cannot be opened (" + why + ")";
    // A folder can be opened and still refuse new files, as a read-only one does, so one is tried.
    why = handle.ProbeWrite(os::Folder::RandomSuffix);
    if (!why.empty()) return "it takes no new files (" + why + ")";
    return std::nullopt;
}

FileDataFolder::FileDataFolder(std::string folder, DebugLog& log, FileDataFolderOptions options)
    : folder_(std::move(folder)), log_(log), options_(std::move(options)) {
    // Calling an empty std::function throws, so the default is filled in before any write can hand
    // it to Replace.
    if (!options_.temporarySuffix) options_.temporarySuffix = os::Folder::RandomSuffix;
    if (folder_.empty()) {
        log_.Write("no data folder is set; settings and the app record are not kept");
        return;
    }
    // The error can be dropped because opening the folder next fails too if it could not be made,
    // and that reason is logged.
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::string why;
    handle_ = os::Folder::Open(folder_, why);
    if (!handle_.IsOpen()) {
        log_.Write("the data folder " + folder_ + " cannot be used (" + why +
                   "); settings and the app record are not kept");
        return;
    }
    // The lock must come before the clean-up below: without it, a temporary file that another
    // running copy is still writing could be taken for a dead one and removed.
    if (!handle_.HoldForRun(kLockFile)) {
        // Its files are the other copy's: not one is read, written or cleaned up here.
        handle_ = os::Folder();
        keptNowhere_ = std::make_unique<MemoryDataFolder>();
        keptNowhere_->heldElsewhere = true;
        return;
    }
    handle_.RemoveDeadTemporaries();
}

// Strips every leading slash, then accepts only a single plain name: "//a" becomes "a", while "/",
// ".." and "a/b" are refused. A NUL is refused because system calls that take C strings would cut
// the name there.
std::optional<std::string> FileDataFolder::BareName(const std::string& fileName) {
    std::string name = fileName;
    while (!name.empty() && name.front() == '/') name.erase(name.begin());
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        // insert reports true only the first time, so each name is logged once for the life of
        // this object. ReadUpTo uses the same set for files it refuses.
        if (reportedNames_.insert(fileName).second) {
            log_.Write("'" + fileName + "' is not a file name of the data folder");
        }
        return std::nullopt;
    }
    return name;
}

bool FileDataFolder::Exists(const std::string& fileName) {
    if (keptNowhere_) return keptNowhere_->Exists(fileName);
    const std::optional<std::string> name = BareName(fileName);
    return name && handle_.Has(*name);
}

std::optional<std::string> FileDataFolder::Read(const std::string& fileName) {
    return ReadUpTo(fileName, options_.maxFileBytes);
}

std::optional<std::string> FileDataFolder::ReadUpTo(const std::string& fileName,
                                                    std::size_t maxBytes) {
    if (keptNowhere_) return keptNowhere_->ReadUpTo(fileName, maxBytes);
    const std::optional<std::string> name = BareName(fileName);
    if (!name) return std::nullopt;
    os::Folder::ReadResult read = handle_.Read(*name, maxBytes);
    switch (read.outcome) {
        case os::Folder::ReadResult::Outcome::kRead:
            return std::move(read.bytes);
        case os::Folder::ReadResult::Outcome::kAbsent:
            return std::nullopt;
        case os::Folder::ReadResult::Outcome::kRefused:
            break;
    }
    // A refused file gives the caller the same answer as a missing one, so this log line is the
    // only sign of the difference.
    if (reportedNames_.insert(*name).second) {
        log_.Write(*name + " in " + folder_ + " " + read.why + "; it counts as absent");
    }
    return std::nullopt;
}

bool FileDataFolder::Write(const std::string& fileName, const std::string& bytes) {
    if (keptNowhere_) return keptNowhere_->Write(fileName, bytes);
    const std::optional<std::string> name = BareName(fileName);
    if (!name || !handle_.IsOpen()) return false;
    // The old descriptor belongs to the file about to be replaced, and additions through it would
    // miss the new one. It goes before the attempt, so after a failed write Append refuses this
    // name until a write succeeds.
    appending_.erase(*name);
    os::AppendFile kept;
    const os::Folder::WriteResult written =
        handle_.Replace(*name, bytes, options_.temporarySuffix, &kept);
    if (kept.IsOpen()) appending_.emplace(*name, std::move(kept));
    // There are three outcomes: no reason means full success; a reason with replaced set means the
    // new file is in place but may be lost in a power cut, which is logged yet returns true; a
    // reason without it means the write failed.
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

// The flag belongs to a kind of operation, not to a file. Fail, fail, succeed, fail gives two log
// lines, and a success on one file lets a failure on another be logged again.
bool FileDataFolder::Settle(bool& reported, const std::string& what, const std::string& why) {
    if (why.empty()) {
        reported = false;
        return true;
    }
    if (!reported) {
        reported = true;
        log_.Write(what + " (" + why + "); no further failure of the kind is logged until one " +
                   "succeeds");
    }
    return false;
}

bool FileDataFolder::Append(const std::string& fileName, const std::string& bytes) {
    if (keptNowhere_) return keptNowhere_->Append(fileName, bytes);
    const std::optional<std::string> name = BareName(fileName);
    if (!name || !handle_.IsOpen()) return false;
    auto found = appending_.find(*name);
    // Opening the name again could add to a file another run has put there since.
    const std::string why =
        found == appending_.end() ? "this run did not write it" : found->second.Append(bytes);
    return Settle(appendFailureReported_, "could not add to " + *name + " in " + folder_, why);
}

bool FileDataFolder::Flush(const std::string& fileName) {
    if (keptNowhere_) return keptNowhere_->Flush(fileName);
    const std::optional<std::string> name = BareName(fileName);
    if (!name || !handle_.IsOpen()) return false;
    auto found = appending_.find(*name);
    // Nothing was added through this folder, so nothing waits to be flushed.
    if (found == appending_.end()) return true;
    // Shares its flag with Append, so a success of either lets the next failure of either be
    // logged.
    return Settle(appendFailureReported_, *name + " in " + folder_ + " may not survive a power cut",
                  found->second.Flush());
}

bool FileDataFolder::Rename(const std::string& from, const std::string& to) {
    if (keptNowhere_) return keptNowhere_->Rename(from, to);
    const std::optional<std::string> source = BareName(from);
    const std::optional<std::string> target = BareName(to);
    if (!source || !target || !handle_.IsOpen()) return false;
    // Both entries go before the rename is tried. The source's descriptor would follow its file to
    // the new name, and the target's would belong to the file being displaced. Even after a failed
    // rename, both names need a new Write before Append works.
    appending_.erase(*source);
    appending_.erase(*target);
    const os::Folder::WriteResult renamed = handle_.Rename(*source, *target);
    const std::string what =
        renamed.replaced ? *target + " in " + folder_ + " has its name but may not keep it " +
                               "through a power cut"
                         : "could not rename " + *source + " to " + *target + " in " + folder_;
    // The result of Settle is not used: a rename that took place but may not last has a reason to
    // log and still returns true.
    Settle(renameFailureReported_, what, renamed.why);
    return renamed.replaced;
}

}  // namespace mafia
