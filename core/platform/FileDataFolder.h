#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Services.h"

namespace mafia {

// A data folder on disk. Writes go to a temporary name first and are renamed into place, so a
// failed write leaves the old file whole.
class FileDataFolder : public DataFolder {
public:
    explicit FileDataFolder(std::filesystem::path folder);
    std::string Path() const override { return folder_.string(); }
    bool Exists(const std::string& fileName) override;
    std::optional<std::string> Read(const std::string& fileName) override;
    bool Write(const std::string& fileName, const std::string& bytes) override;

private:
    std::filesystem::path Resolve(const std::string& fileName) const;
    std::filesystem::path folder_;
};

}  // namespace mafia
