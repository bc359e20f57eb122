#pragma once

#include <map>
#include <string>

namespace mafia {

// Where a web page keeps the data folder's files between visits. The page loads them all before
// the app starts, so that the app's reads need not wait; each change is handed over whole as it
// happens and saved by the browser in the order given, every one all or nothing.
class BrowserStore {
public:
    virtual ~BrowserStore() = default;
    // The files as the page found them, by name.
    virtual std::map<std::string, std::string> Load() = 0;
    // Keeps `bytes` as the whole of `fileName`; false when the browser has refused a change
    // since the page opened (its storage full or gone), so that this one cannot be counted on.
    virtual bool Put(const std::string& fileName, const std::string& bytes) = 0;
    // Adds `bytes` at the end of `fileName` in one change; false as for Put.
    virtual bool Append(const std::string& fileName, const std::string& bytes) = 0;
    // Gives the file `from` the name `to` in one change, replacing what had it.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace mafia
