#pragma once

#include <map>
#include <string>

#include "platform/Services.h"

namespace mafia {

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
