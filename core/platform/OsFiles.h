#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace mafia::os {

// A regular file of a folder opened to be added to at its end, as a journal is. Closed with
// the object.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // Adds `bytes` at the end, whole or not at all: a write that fails part way is cut back
    // off, so that no torn piece stays in front of what a later call adds. Empty when all went
    // well, else why not.
    std::string Append(const std::string& bytes);
    // Flushes what was added to the disk: empty when it is there, else why not.
    std::string Flush();

private:
    friend class Folder;
    AppendFile(int fd, long long end) : fd_(fd), end_(end) {}
    int fd_ = -1;
    // Where the file ended after the last whole append.
    long long end_ = 0;
};

// The operating system's side of the data folder, and the one place the core calls POSIX.
// Files are reached by a bare name through an open handle of their folder, so a folder path
// swapped for another while the app runs cannot redirect a write.
class Folder {
public:
    struct ReadResult {
        enum class Outcome { kRead, kAbsent, kRefused };
        Outcome outcome = Outcome::kAbsent;
        std::string bytes;
        // kRefused: why, as the end of a sentence about the file ("is a link").
        std::string why;
    };

    struct WriteResult {
        // The new bytes (or the renamed file) are in place under the name; the old file is gone.
        bool replaced = false;
        // Why the write failed, or why a replaced file may not survive a power cut; empty when
        // all went well.
        std::string why;
    };

    Folder() = default;
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The folder at `path` (a link to a folder is followed), or a closed handle and `why`.
    static Folder Open(const std::string& path, std::string& why);
    bool IsOpen() const { return fd_ >= 0; }

    // Whether anything at all, of any kind, has this name in the folder.
    bool Has(const std::string& name) const;

    // The bytes of the regular file `name`, never following a link and never waiting on a
    // FIFO or a device; a file over `maxBytes` is refused without being read.
    ReadResult Read(const std::string& name, std::size_t maxBytes) const;

    // Replaces `name` with `bytes`: written whole to a fresh temporary file of this folder
    // (created exclusively, mode 0600, no link followed, locked while it is written), flushed
    // to disk, renamed over `name`, and the folder flushed after. On failure the temporary file
    // is removed and the old file is left as it was. `suffix` gives the temporary names' last
    // part (16 lowercase hex digits), fresh for each attempt.
    // With `kept`, the new file stays open in it to be added to, so that additions go to this
    // very file whatever later takes its name.
    WriteResult Replace(const std::string& name, const std::string& bytes,
                        const std::function<std::string()>& suffix,
                        AppendFile* kept = nullptr) const;

    // Renames `from` to `to`, replacing what `to` was (a folder there goes with all in it, no
    // link followed), and flushes the folder so that the new name survives a power cut.
    WriteResult Rename(const std::string& from, const std::string& to) const;

    // Removes the temporary files of writers that died before their rename (a killed app);
    // a temporary file still locked by a live writer is left alone. Returns how many went.
    int RemoveDeadTemporaries() const;

    // Takes the lock file `name` of this folder for the rest of the process's life (a kill
    // frees it): true when this process holds it, now or from an earlier call on the same
    // folder; false when another process does. Where locks cannot be had at all (a file
    // system without them, a lock file that cannot be made) the folder counts as held.
    bool HoldForRun(const std::string& name) const;

    // Makes and removes a temporary file: empty when the folder takes new files, else why not.
    std::string ProbeWrite(const std::function<std::string()>& suffix) const;

    // The name of a temporary file for `name`, hidden by its leading dot.
    static std::string TemporaryName(const std::string& name, const std::string& suffix);
    // 16 lowercase hex digits from the system's random source.
    static std::string RandomSuffix();

private:
    explicit Folder(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The bytes of the regular file at `path`, read as Folder::Read reads one (never waiting on a
// FIFO or a device, a file over `maxBytes` refused before a byte is read), but through a link:
// for a file named on a command line, which is no data folder's.
Folder::ReadResult ReadFile(const std::string& path, std::size_t maxBytes);

}  // namespace mafia::os
