#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "bindings/BrowserStore.h"
#include "platform/MemoryServices.h"
#include "platform/Services.h"

namespace mafia {

// The data folder of a web page: the files a BrowserStore loaded, read from memory, and every
// change handed to the store before the call returns. A page that holds the data (one tab of
// the site at a time) keeps its changes there; one that does not, because another tab has it,
// reads none of its files and keeps its own for this visit only, as a second copy of the app
// does with a folder on disk. What the store refuses is logged once until it takes a change
// again.
class StoredDataFolder : public DataFolder {
public:
    // `store` is read and written only when `held`; it outlives the folder.
    StoredDataFolder(BrowserStore& store, bool held, DebugLog& log);

    // The largest file read without room asked for, as on disk.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    std::string Path() const override { return "browser:"; }
    bool Exists(const std::string& fileName) override;
    std::optional<std::string> Read(const std::string& fileName) override;
    std::optional<std::string> ReadUpTo(const std::string& fileName, std::size_t maxBytes) override;
    bool Write(const std::string& fileName, const std::string& bytes) override;
    bool Append(const std::string& fileName, const std::string& bytes) override;
    // The store has every change already; the browser's own saving is the page's to await.
    bool Flush(const std::string& fileName) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool HeldElsewhere() const override { return !held_; }

private:
    // True when the store took the change; else false, logged unless said already.
    bool Settle(bool taken, const std::string& what);

    BrowserStore& store_;
    bool held_;
    DebugLog& log_;
    std::map<std::string, std::string> files_;
    // The files this page wrote, which alone are added to; a rename of the name ends that.
    std::set<std::string> appending_;
    bool failureReported_ = false;
};

}  // namespace mafia
