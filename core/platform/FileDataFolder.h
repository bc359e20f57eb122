#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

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
// A file added to is kept open between additions; an addition that fails part way is cut back
// off. What goes wrong is logged once: a refused file once for each name, failed writes once
// until a write succeeds again, and the same for failed additions and renames.
class FileDataFolder : public DataFolder {
public:
    // Why `folder` cannot keep the app's data (the path is empty, is not a folder, or takes no
    // new files), after making it when it is missing; nothing when it can.
    static std::optional<std::string> Unusable(const std::string& folder);

    // Opens `folder`, making it when missing, and removes the temporary files that writers
    // killed mid-write left there. A folder that cannot be opened is logged once; every read
    // then finds nothing and every write fails without a further line.
    FileDataFolder(std::string folder, DebugLog& log, FileDataFolderOptions options = {});

    std::string Path() const override { return folder_; }
    bool Exists(const std::string& fileName) override;
    std::optional<std::string> Read(const std::string& fileName) override;
    std::optional<std::string> ReadUpTo(const std::string& fileName, std::size_t maxBytes) override;
    bool Write(const std::string& fileName, const std::string& bytes) override;
    bool Append(const std::string& fileName, const std::string& bytes) override;
    bool Flush(const std::string& fileName) override;
    bool Rename(const std::string& from, const std::string& to) override;

private:
    // The name inside the folder ("/mafia.save" is "mafia.save"); nothing, logged, for a name
    // that would reach out of it.
    std::optional<std::string> BareName(const std::string& fileName);
    // True when `why` is empty; else false, with `what` and `why` logged unless `reported`.
    bool Settle(bool& reported, const std::string& what, const std::string& why);
    // The open file `name` is added to, opened now if it is not yet; null, with `why`, when it
    // cannot be.
    os::AppendFile* Appending(const std::string& name, std::string& why);

    std::string folder_;
    DebugLog& log_;
    FileDataFolderOptions options_;
    os::Folder handle_;
    std::set<std::string> reportedNames_;
    bool writeFailureReported_ = false;
    bool appendFailureReported_ = false;
    bool renameFailureReported_ = false;
    // The files being added to, by name; a write or a rename of the name closes its entry,
    // which would otherwise add to a file no longer under that name.
    std::map<std::string, os::AppendFile> appending_;
};

}  // namespace mafia
