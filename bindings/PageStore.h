#pragma once

#include <map>
#include <string>

#include "bindings/BrowserStore.h"

namespace mafia {

// The store the page opened (web/src/shell/storage.ts), reached through the module's
// `mafiaStorage`: the files it loaded from the browser before the app started, and each change
// handed to it at once, which it saves in order and tells the page when they are all saved.
// Only in the WebAssembly build.
class PageStore : public BrowserStore {
public:
    std::map<std::string, std::string> Load() override;
    bool Put(const std::string& fileName, const std::string& bytes) override;
    bool Append(const std::string& fileName, const std::string& bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
};

}  // namespace mafia
