#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace mafia {

// Progress lines, plain, one a call, without levels or time stamps.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void Write(const std::string& line) = 0;
};

// Float values kept between runs, by key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual float GetFloat(const std::string& key, float fallback) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
};

// The app's persistent data folder. A file that cannot be read is reported as absent;
// a write replaces the whole file or leaves the old one, and says which. What goes wrong is the
// folder's to log, once; its callers add no line of their own for it.
class DataFolder {
public:
    virtual ~DataFolder() = default;
    virtual std::string Path() const = 0;
    virtual bool Exists(const std::string& fileName) = 0;
    virtual std::optional<std::string> Read(const std::string& fileName) = 0;
    // As Read, with room for `maxBytes` in place of the folder's own cap, which is sized for
    // the app's small files.
    virtual std::optional<std::string> ReadUpTo(const std::string& fileName,
                                                std::size_t maxBytes) = 0;
    virtual bool Write(const std::string& fileName, const std::string& bytes) = 0;
    // Adds `bytes` at the end of the file this folder last wrote as `fileName`, whole or not at
    // all, even if something else has taken the name since; they are sure to survive a power
    // cut only once flushed. False when nothing was added.
    virtual bool Append(const std::string& fileName, const std::string& bytes) = 0;
    // Flushes to the disk what was added to `fileName`; false when that may not have happened.
    virtual bool Flush(const std::string& fileName) = 0;
    // Gives the file `from` the name `to`, replacing what had it; false when it kept its name.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Another copy of the app had the folder first and keeps its files there: this run then
    // reads none of them and keeps nothing, so that neither copy loses or mixes a game.
    virtual bool HeldElsewhere() const { return false; }
};

// Opens a web page or a mailto link with the device's handler.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

// The voice and music channels and the mixer's two levels, in decibels.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts `clip` (a clip's field name) from its beginning, cutting off any line still playing.
    virtual void PlayVoice(const std::string& clip) = 0;
    // Cuts off the line playing, if any.
    virtual void StopVoice() = 0;
    virtual void StartMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void SetLevel(const std::string& parameter, float decibels) = 0;
};

// The device's clipboard, for text a player takes elsewhere (the story of a game, to a chat).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard holds by `text`, UTF-8.
    virtual void Copy(const std::string& text) = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void ShowAdvert() = 0;
};

// Loads screens. A load asked for from inside a screen's own handler happens once that
// handler has returned, at the end of the frame.
class ScreenLoader {
public:
    // The app's screens, by the index a load asks for.
    static constexpr int kVolumeWarningScreen = 0;
    static constexpr int kMainScreen = 1;

    virtual ~ScreenLoader() = default;
    virtual void LoadScreen(int index) = 0;
    virtual void ReloadCurrentScreen() = 0;
    // The main screen afresh, with the game an earlier run left cut off replayed on it to
    // where it stopped and paused there.
    virtual void ResumeCutOffGame() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Ends the app's run, once the frame is over.
    virtual void QuitApp() = 0;
};

}  // namespace mafia
