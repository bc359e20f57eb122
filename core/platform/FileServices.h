#pragma once

#include <filesystem>
#include <map>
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

// Settings kept as "key value" lines in one file of a data folder, rewritten on every change.
class FileSettings : public SettingsStore {
public:
    FileSettings(DataFolder& folder, std::string fileName);
    float GetFloat(const std::string& key, float fallback) override;
    void SetFloat(const std::string& key, float value) override;

private:
    DataFolder& folder_;
    std::string fileName_;
    std::map<std::string, float> values_;
};

}  // namespace mafia
