#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace mafia {

// In-memory stand-ins for the outside services: what tests and the headless driver use.
// Each can report what it is asked to do through `onEvent`, one line an event.

class MemoryLog : public DebugLog {
public:
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;
    void Write(const std::string& line) override {
        lines.push_back(line);
        if (onLine) onLine(line);
    }
};

class MemorySettings : public SettingsStore {
public:
    std::map<std::string, float> values;
    float GetFloat(const std::string& key, float fallback) override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& key, float value) override { values[key] = value; }
};

// Files by name; what is added to one is at once as safe as a flushed file on disk.
class MemoryDataFolder : public DataFolder {
public:
    std::map<std::string, std::string> files;
    // What a folder that another copy of the app holds says, for the screens that tell so.
    bool heldElsewhere = false;
    bool HeldElsewhere() const override { return heldElsewhere; }
    std::string Path() const override { return "memory:"; }
    bool Exists(const std::string& fileName) override { return files.count(fileName) != 0; }
    std::optional<std::string> Read(const std::string& fileName) override {
        auto it = files.find(fileName);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> ReadUpTo(const std::string& fileName,
                                        std::size_t maxBytes) override {
        std::optional<std::string> bytes = Read(fileName);
        if (bytes && bytes->size() > maxBytes) return std::nullopt;
        return bytes;
    }
    bool Write(const std::string& fileName, const std::string& bytes) override {
        files[fileName] = bytes;
        return true;
    }
    bool Append(const std::string& fileName, const std::string& bytes) override {
        auto it = files.find(fileName);
        if (it == files.end()) return false;
        it->second += bytes;
        return true;
    }
    bool Flush(const std::string& fileName) override { return files.count(fileName) != 0; }
    bool Rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (it == files.end()) return false;
        std::string bytes = std::move(it->second);
        files.erase(it);
        files[to] = std::move(bytes);
        return true;
    }
};

class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;
    std::function<void(const std::string&)> onEvent;
    void Open(const std::string& url) override {
        opened.push_back(url);
        if (onEvent) onEvent("open: " + url);
    }
};

// Keeps every text copied; reports each by its first line and its length in lines.
class RecordingClipboard : public Clipboard {
public:
    std::vector<std::string> copied;
    std::function<void(const std::string&)> onEvent;
    void Copy(const std::string& text) override {
        copied.push_back(text);
        if (!onEvent) return;
        std::size_t lines = 0;
        for (char c : text) lines += c == '\n' ? 1 : 0;
        if (!text.empty() && text.back() != '\n') ++lines;
        onEvent("copy: " + text.substr(0, text.find('\n')) + " (" + std::to_string(lines) +
                " lines)");
    }
};

class RecordingAudio : public AudioOutput {
public:
    std::vector<std::string> played;
    bool musicOn = false;
    // A line was started and not cut off since; the recording has no clock to end it.
    bool voiceOn = false;
    std::map<std::string, float> levels;
    std::function<void(const std::string&)> onEvent;

    void PlayVoice(const std::string& clip) override {
        played.push_back(clip);
        voiceOn = true;
        Report("play: " + clip);
    }
    void StopVoice() override {
        voiceOn = false;
        Report("voice: off");
    }
    void StartMusic() override {
        musicOn = true;
        Report("music: on");
    }
    void StopMusic() override {
        musicOn = false;
        Report("music: off");
    }
    void SetLevel(const std::string& parameter, float decibels) override;

private:
    void Report(const std::string& line) {
        if (onEvent) onEvent(line);
    }
};

class RecordingAdverts : public AdvertService {
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onEvent;
    void Initialize(const std::string& gameId, bool testMode) override {
        Report("advert: init " + gameId + (testMode ? " test" : ""));
    }
    void ShowAdvert() override { Report("advert: show"); }

private:
    void Report(const std::string& line) {
        calls.push_back(line);
        if (onEvent) onEvent(line);
    }
};

}  // namespace mafia
