/*
 * Holds float settings in a map that is filled once from a text file and written back whole on
 * each change. Parse turns text into values and a list of problems, Format turns values into text,
 * and the constructor folds the problems into one log line. Reads are answered from the map alone,
 * so a later change to the file by someone else is not seen and is overwritten by the next
 * SetFloat.
 */
#include "platform/FileSettings.h"

#include <optional>
#include <utility>

#include "platform/TextFormat.h"

namespace mafia {
namespace {

// The carriage return counts as blank so that lines ending in CR LF read like the others.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into the caller's text, not a copy, and is valid only as long as that text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits, then optionally a point and digits, then optionally an exponent: what FormatFloat
// writes for a finite value. from_chars alone would also take "0." and ".5".
bool IsWholeDecimal(std::string_view text) {
    if (text == "inf" || text == "-inf" || text == "nan" || text == "-nan") return true;
    std::size_t i = 0;
    // Moves i past a run of digits and tells whether there was one, which is how "0." and ".5"
    // fail.
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (!digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    // Anything left over refuses the value: "1e-05" is used up at index 5, its length, but "1.5x"
    // stops at 3 of 4.
    return i == text.size();
}

// For the log: a garbled file must not put control bytes or a whole megabyte into a line.
std::string Shown(std::string_view text) {
    constexpr std::size_t kMost = 24;
    std::string shown;
    // Bytes above the ASCII range become '?' whether char is signed or not: they are either
    // negative or beyond '~'.
    for (const char c : text.substr(0, kMost)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > kMost) shown += "...";
    return "'" + shown + "'";
}

}  // namespace

FileSettings::Parsed FileSettings::Parse(std::string_view text) {
    Parsed parsed;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // A last line without its break may have lost digits and still look valid, as "0.75" cut
        // to "0.7" would, so it is refused whatever it holds.
        const bool cutShort = end == std::string_view::npos;
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(cutShort ? text.size() : end + 1);
        if (line.empty()) continue;

        const std::string at = "line " + std::to_string(lineNumber);
        std::size_t split = 0;
        while (split < line.size() && !IsBlank(line[split])) ++split;
        const std::string_view key = line.substr(0, split);
        const std::string_view value = Trimmed(line.substr(split));
        if (cutShort) {
            parsed.problems.push_back(at + " (" + Shown(key) + ") is cut short");
            continue;
        }
        if (value.empty()) {
            parsed.problems.push_back(at + ": " + Shown(key) + " has no value");
            continue;
        }
        const std::optional<float> number = ParseFloat(value);
        // The value is all that follows the key, so "volume 1 2" is tested as "1 2" and fails at
        // the blank.
        if (!IsWholeDecimal(value) || !number) {
            parsed.problems.push_back(at + ": " + Shown(key) + " has " + Shown(value) +
                                      ", which is not a number it can take");
            continue;
        }
        // When a key appears twice, the last readable line wins.
        parsed.values[std::string(key)] = *number;
    }
    return parsed;
}

std::string FileSettings::Format(const std::map<std::string, float>& values) {
    std::string text;
    // Keys come out in the map's sorted order. A key must hold no blank or line break: "a b" with
    // 1 would read back as key "a" with the value "b 1", which Parse refuses.
    for (const auto& [key, value] : values) text += key + " " + FormatFloat(value) + "\n";
    return text;
}

FileSettings::FileSettings(DataFolder& folder, DebugLog& log, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {
    // Absent, or refused and logged by the folder: every key takes its default.
    const std::optional<std::string> text = folder_.Read(fileName_);
    if (!text) return;
    Parsed parsed = Parse(*text);
    values_ = std::move(parsed.values);
    if (parsed.problems.empty()) return;
    std::string name = fileName_;
    while (!name.empty() && name.front() == '/') name.erase(name.begin());
    std::string line =
        name + " in " + folder_.Path() + " is partly unreadable: " + parsed.problems.front();
    // Only the first problem is quoted; with three, the line ends its list with "(and 2 more
    // lines)".
    if (parsed.problems.size() > 1) {
        line += " (and " + std::to_string(parsed.problems.size() - 1) + " more lines)";
    }
    log.Write(line + "; those settings take their defaults");
}

float FileSettings::GetFloat(const std::string& key, float fallback) {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void FileSettings::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    // A failure is the folder's to log; the value still holds for this run.
    folder_.Write(fileName_, Format(values_));
}

}  // namespace mafia
