#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"

namespace mafia {

// Settings kept as "key value" lines in one file of a data folder, rewritten whole on every
// change. A line that cannot be read leaves its key at the caller's default and is logged; the
// other lines read as if it were not there.
class FileSettings : public SettingsStore {
public:
    struct Parsed {
        std::map<std::string, float> values;
        // One entry for each line left out, naming the line and what is wrong with it.
        std::vector<std::string> problems;
    };

    // Reads the text of a settings file. A value must be a whole number as the store writes
    // it ("0.75", "-2.49877", "1e-05", "nan"): "0.", ".5", "+1", "1.5x", a missing or an extra
    // value, and a last line without its line break (a file cut short) are left out.
    static Parsed Parse(std::string_view text);
    // The text Parse reads back as `values`.
    static std::string Format(const std::map<std::string, float>& values);

    // Where the app and the driver keep their settings in the data folder.
    static constexpr const char* kFileName = "/settings.txt";

    FileSettings(DataFolder& folder, DebugLog& log, std::string fileName);
    float GetFloat(const std::string& key, float fallback) override;
    void SetFloat(const std::string& key, float value) override;

private:
    DataFolder& folder_;
    std::string fileName_;
    std::map<std::string, float> values_;
};

}  // namespace mafia
