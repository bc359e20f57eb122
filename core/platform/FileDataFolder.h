#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/MemoryServices.h"
#include "platform/OsFiles.h"
#include "platform/Services.h"

namespace mafia {

struct FileDataFolderOptions {
    // The app's files are a few lines each; anything much larger is not one of them.
    std::size_t maxFileBytes = 64 * 1024;
    // The last part of each temporary file's name; random unless a test needs to know it.
    std::function<std::string()> temporarySuffix;
};

// A data folder on disk. Each write goes whole to a fresh temporary file beside its target and
// is renamed into place, so a reader, another app on the same folder or a kill mid-write sees
// the whole old file or the whole new one. Only regular files under the size cap are read.
// A file is added to only through the descriptor of the write that made it, never by opening
// its name again, so no addition lands in a file someone else has put under the name since; an
// addition that fails part way is cut back off. The first folder opened on a path holds it for
// the process's whole run; one opened on a path another process holds keeps nothing there. What
// goes wrong is logged once: a refused file once for each name, failed writes once until a write
// succeeds again, and the same for failed additions and renames.
class FileDataFolder : public DataFolder {
public:
    // Why `folder` cannot keep the app's data (the path is empty, is not a folder, or takes no
    // new files), after making it when it is missing; nothing when it can.
    static std::optional<std::string> Unusable(const std::string& folder);

    // Opens `folder`, making it when missing, and removes the temporary files that writers
    // killed mid-write left there. A folder that cannot be opened is logged once; every read
    // then finds nothing and every write fails without a further line.
    FileDataFolder(std::string folder, DebugLog& log, FileDataFolderOptions options = {});

    // The file in the folder whose lock the holding process keeps.
    static constexpr const char* kLockFile = "app.lock";

    std::string Path() const override { return folder_; }
    bool Exists(const std::string& fileName) override;
    std::optional<std::string> Read(const std::string& fileName) override;
    std::optional<std::string> ReadUpTo(const std::string& fileName, std::size_t maxBytes) override;
    bool Write(const std::string& fileName, const std::string& bytes) override;
    bool Append(const std::string& fileName, const std::string& bytes) override;
    bool Flush(const std::string& fileName) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool HeldElsewhere() const override { return keptNowhere_ != nullptr; }

private:
    // The name inside the folder ("/mafia.save" is "mafia.save"); nothing, logged, for a name
    // that would reach out of it.
    std::optional<std::string> BareName(const std::string& fileName);
    // True when `why` is empty; else false, with `what` and `why` logged unless `reported`.
    bool Settle(bool& reported, const std::string& what, const std::string& why);

    std::string folder_;
    DebugLog& log_;
    FileDataFolderOptions options_;
    os::Folder handle_;
    std::set<std::string> reportedNames_;
    bool writeFailureReported_ = false;
    bool appendFailureReported_ = false;
    bool renameFailureReported_ = false;
    // The files this folder wrote, open to be added to, by name; a rename of the name closes
    // its entry, since the journal's file put aside is not to be added to.
    std::map<std::string, os::AppendFile> appending_;
    // Where a run on a folder another process holds keeps its files: for this run only.
    std::unique_ptr<MemoryDataFolder> keptNowhere_;
};

}  // namespace mafia
