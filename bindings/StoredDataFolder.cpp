/*
 * Serves reads from a map in memory and, when the page holds the data, offers each change to the
 * store before touching that map. A refused change returns false with the map as it was, so memory
 * does not run ahead of what the store took. Names are stripped by Bare on the way in, and Append
 * works only on a name that Write has opened since it was last renamed.
 */
#include "bindings/StoredDataFolder.h"

namespace mafia {
namespace {

// "/mafia.save" and "mafia.save" name one file, as in a folder on disk.
std::string Bare(const std::string& fileName) {
    // Only leading slashes go: "//a/b" becomes "a/b". A name of nothing but slashes becomes empty,
    // which Write refuses, as Rename does for its target.
    const std::size_t start = fileName.find_first_not_of('/');
    return start == std::string::npos ? std::string() : fileName.substr(start);
}

}  // namespace

StoredDataFolder::StoredDataFolder(BrowserStore& store, bool held, DebugLog& log)
    : store_(store), held_(held), log_(log) {
    if (held_) files_ = store_.Load();
}

bool StoredDataFolder::Exists(const std::string& fileName) {
    return files_.count(Bare(fileName)) != 0;
}

std::optional<std::string> StoredDataFolder::Read(const std::string& fileName) {
    return ReadUpTo(fileName, kMaxFileBytes);
}

std::optional<std::string> StoredDataFolder::ReadUpTo(const std::string& fileName,
                                                      std::size_t maxBytes) {
    auto it = files_.find(Bare(fileName));
    // A file over the limit is not cut short but reads as if missing, though Exists still finds
    // it: with a limit of 65536, a file of 65536 bytes is returned and one of 65537 is not.
    if (it == files_.end() || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
}

bool StoredDataFolder::Settle(bool taken, const std::string& what) {
    if (taken) {
        // A change taken ends the silence: refused, refused, taken, refused logs the first and the
        // last refusal.
        failureReported_ = false;
    } else if (!failureReported_) {
        failureReported_ = true;
        log_.Write("the browser did not keep " + what);
    }
    return taken;
}

bool StoredDataFolder::Write(const std::string& fileName, const std::string& bytes) {
    const std::string name = Bare(fileName);
    if (name.empty()) return false;
    if (held_ && !Settle(store_.Put(name, bytes), name)) return false;
    files_[name] = bytes;
    appending_.insert(name);
    return true;
}

bool StoredDataFolder::Append(const std::string& fileName, const std::string& bytes) {
    const std::string name = Bare(fileName);
    auto it = files_.find(name);
    // A file that was loaded, or came here by a rename, is refused although it exists, until a
    // Write replaces it whole.
    if (it == files_.end() || appending_.count(name) == 0) return false;
    // Only what is added is handed over: a journal grows by a record an input, and copying
    // the whole of it at every press would cost a long game's page tens of megabytes.
    if (held_ && !Settle(store_.Append(name, bytes), name)) return false;
    it->second += bytes;
    return true;
}

bool StoredDataFolder::Flush(const std::string& fileName) {
    return files_.count(Bare(fileName)) != 0;
}

bool StoredDataFolder::Rename(const std::string& fileName, const std::string& toName) {
    const std::string from = Bare(fileName);
    const std::string to = Bare(toName);
    auto it = files_.find(from);
    if (it == files_.end() || to.empty()) return false;
    // This must come before the move: with both names the same, the erase below would remove the
    // only entry and lose the file.
    if (from == to) return true;
    if (held_ && !Settle(store_.Rename(from, to), from + " as " + to)) return false;
    files_[to] = std::move(it->second);
    files_.erase(from);
    appending_.erase(from);
    appending_.erase(to);
    return true;
}

}  // namespace mafia
