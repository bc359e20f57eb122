#include "platform/FileSettings.h"

#include <cstdlib>
#include <sstream>
#include <utility>

#include "platform/TextFormat.h"

namespace mafia {

FileSettings::FileSettings(DataFolder& folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {
    std::istringstream lines(folder_.Read(fileName_).value_or(""));
    std::string key;
    std::string value;
    while (lines >> key >> value) {
        char* end = nullptr;
        const float parsed = std::strtof(value.c_str(), &end);
        if (end != value.c_str() && *end == '\0') values_[key] = parsed;
    }
}

float FileSettings::GetFloat(const std::string& key, float fallback) {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void FileSettings::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    std::string text;
    for (const auto& [k, v] : values_) text += k + " " + FormatFloat(v) + "\n";
    folder_.Write(fileName_, text);
}

}  // namespace mafia
