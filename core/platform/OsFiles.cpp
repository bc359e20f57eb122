// POSIX calls live here and nowhere else in the core.
#include "platform/OsFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace mafia::os {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kSuffixLength = 16;
// A name taken by someone else's file moves the writer on to a fresh one, and so does a file
// that a start beside it took between its making and its lock. On a loaded machine, beside
// starts in a tight loop, the second happened eight times in a row now and then.
constexpr int kNameAttempts = 64;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::string Step(const char* step, int error) {
    return std::string(step) + ": " + Reason(error);
}

bool IsTemporaryName(const std::string& name) {
    const std::size_t tail = kTemporaryMark.size() + kSuffixLength;
    if (name.size() < 2 + tail || name.front() != '.') return false;
    const std::size_t mark = name.size() - tail;
    if (name.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0) return false;
    for (std::size_t i = mark + kTemporaryMark.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Closes its descriptor on every way out of a step.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives the descriptor up to a caller that keeps it open.
    int Release() { return std::exchange(fd_, -1); }
    // Closes now, for the callers that must know whether the close itself failed.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

int Retrying(const std::function<int()>& call) {
    int result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

bool WriteAll(int fd, const std::string& bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The one reader of a regular file, for the data folder and for a file named on a command line:
// `name` in the folder `at` (or a path, with AT_FDCWD), a link followed only when asked.
Folder::ReadResult ReadRegular(int at, const std::string& name, std::size_t maxBytes,
                               bool followLink) {
    using ReadResult = Folder::ReadResult;
    using Outcome = ReadResult::Outcome;
    auto refused = [](std::string why) {
        return ReadResult{.outcome = Outcome::kRefused, .bytes = {}, .why = std::move(why)};
    };
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    // Looked at before it is opened: opening a FIFO or a device can wait or do something.
    struct stat entry {};
    if (::fstatat(at, name.c_str(), &entry, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return ReadResult{};
        return refused("could not be looked at (" + Reason(errno) + ")");
    }
    if (S_ISLNK(entry.st_mode)) return refused("is a link");
    if (!S_ISREG(entry.st_mode)) return refused("is not a regular file");
    if (static_cast<uintmax_t>(entry.st_size) > maxBytes) return refused(tooLarge);

    Descriptor file(Retrying([&] {
        return ::openat(
            at, name.c_str(),
            O_RDONLY | (followLink ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    }));
    if (file.get() < 0) {
        if (errno == ENOENT) return ReadResult{};
        if (errno == ELOOP) return refused("is a link");
        return refused("could not be opened (" + Reason(errno) + ")");
    }
    // Whatever was swapped in between the look and the open is looked at again.
    if (::fstat(file.get(), &entry) != 0) {
        return refused("could not be looked at (" + Reason(errno) + ")");
    }
    if (!S_ISREG(entry.st_mode)) return refused("is not a regular file");

    // A file that grows while it is read, or that says it is smaller than it is, stops at the cap.
    std::string bytes;
    bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(entry.st_size), maxBytes) + 1);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused("could not be read (" + Reason(errno) + ")");
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) return refused(tooLarge);
    }
    return ReadResult{.outcome = Outcome::kRead, .bytes = std::move(bytes), .why = {}};
}

// A folder in the way of a data file's name is nobody's but the app's: it goes, with all in it,
// never through a link (a link is removed, not followed). Deeper than this is not the app's.
constexpr int kMostFolderDepth = 16;
bool RemoveFolder(int parent, const std::string& name, int depth) {
    if (depth > kMostFolderDepth) {
        errno = ELOOP;
        return false;
    }
    const int fd = Retrying([&] {
        return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    if (fd < 0) return false;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view n = entry->d_name;
        if (n != "." && n != "..") names.emplace_back(n);
    }
    bool removed = true;
    for (const std::string& n : names) {
        struct stat entry {};
        const bool isFolder =
            ::fstatat(::dirfd(dir), n.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(entry.st_mode);
        removed = removed && (isFolder ? RemoveFolder(::dirfd(dir), n, depth + 1)
                                       : ::unlinkat(::dirfd(dir), n.c_str(), 0) == 0);
    }
    const int error = errno;
    ::closedir(dir);
    errno = error;
    return removed && ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

}  // namespace

AppendFile::~AppendFile() {
    if (fd_ >= 0) ::close(fd_);
}

AppendFile::AppendFile(AppendFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), end_(other.end_) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        end_ = other.end_;
    }
    return *this;
}

std::string AppendFile::Append(const std::string& bytes) {
    if (fd_ < 0) return "the file is not open";
    int error = 0;
    if (WriteAll(fd_, bytes, error)) {
        end_ += static_cast<long long>(bytes.size());
        return {};
    }
    std::string why = Step("writing", error);
    if (Retrying([&] { return ::ftruncate(fd_, static_cast<off_t>(end_)); }) != 0) {
        why += "; " + Step("cutting off the torn end", errno);
    }
    return why;
}

std::string AppendFile::Flush() {
    if (fd_ < 0) return "the file is not open";
    if (Retrying([&] { return ::fsync(fd_); }) != 0) return Step("flushing", errno);
    return {};
}

Folder::~Folder() {
    if (fd_ >= 0) ::close(fd_);
}

Folder::Folder(Folder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Folder Folder::Open(const std::string& path, std::string& why) {
    if (path.empty()) {
        why = "the path is empty";
        return Folder();
    }
    const int fd =
        Retrying([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        why = Reason(errno);
        return Folder();
    }
    return Folder(fd);
}

bool Folder::Has(const std::string& name) const {
    struct stat entry {};
    return fd_ >= 0 && ::fstatat(fd_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
}

Folder::ReadResult Folder::Read(const std::string& name, std::size_t maxBytes) const {
    if (fd_ < 0) return ReadResult{};
    return ReadRegular(fd_, name, maxBytes, /*followLink=*/false);
}

Folder::WriteResult Folder::Replace(const std::string& name, const std::string& bytes,
                                    const std::function<std::string()>& suffix,
                                    AppendFile* kept) const {
    auto failed = [](std::string why) {
        return WriteResult{.replaced = false, .why = std::move(why)};
    };
    if (fd_ < 0) return failed("the folder is not open");
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string temporary = TemporaryName(name, suffix());
        Descriptor file(Retrying([&] {
            return ::openat(fd_, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        }));
        if (file.get() < 0) {
            // Whatever holds that name is not ours to touch.
            if (errno == EEXIST) continue;
            return failed(Step("making the temporary file", errno));
        }
        auto removed = [&](std::string why) {
            ::unlinkat(fd_, temporary.c_str(), 0);
            return failed(std::move(why));
        };
        // Held until the rename, so that an app starting meanwhile sees a live writer's file.
        // Where locks are not supported the cleaner cannot lock it either, and leaves it be.
        Retrying([&] { return ::flock(file.get(), LOCK_EX); });
        struct stat made {};
        if (::fstat(file.get(), &made) != 0) {
            return removed(Step("looking at the temporary file", errno));
        }
        // A cleaner took it between its making and the lock: start again under a new name.
        if (made.st_nlink == 0) continue;

        int error = 0;
        if (!WriteAll(file.get(), bytes, error)) return removed(Step("writing", error));
        if (::fsync(file.get()) != 0) return removed(Step("flushing", errno));
        if (::renameat(fd_, temporary.c_str(), fd_, name.c_str()) != 0) {
            return removed(Step("renaming into place", errno));
        }
        WriteResult done{.replaced = true, .why = {}};
        if (kept != nullptr) {
            ::flock(file.get(), LOCK_UN);
            // Each addition then goes to the end even after a torn one was cut back off.
            const int flags = ::fcntl(file.get(), F_GETFL);
            if (flags >= 0 && ::fcntl(file.get(), F_SETFL, flags | O_APPEND) == 0) {
                *kept = AppendFile(file.Release(), static_cast<long long>(bytes.size()));
            }
        } else if (file.Close() != 0) {
            done.why = Step("closing", errno);
        }
        // Without this the rename itself may be lost to a power cut. Some file systems cannot
        // flush a folder (EINVAL); nothing more can be done there.
        if (::fsync(fd_) != 0 && errno != EINVAL && done.why.empty()) {
            done.why = Step("flushing the folder", errno);
        }
        return done;
    }
    return failed("making the temporary file: every name tried was taken");
}

Folder::WriteResult Folder::Rename(const std::string& from, const std::string& to) const {
    if (fd_ < 0) return WriteResult{.replaced = false, .why = "the folder is not open"};
    int renamed = ::renameat(fd_, from.c_str(), fd_, to.c_str());
    // A link or a FIFO under `to` is replaced by the rename itself; a folder takes no file.
    if (renamed != 0 && (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST)) {
        if (!RemoveFolder(fd_, to, 0)) {
            return WriteResult{.replaced = false,
                               .why = Step("removing the folder in the way", errno)};
        }
        renamed = ::renameat(fd_, from.c_str(), fd_, to.c_str());
    }
    if (renamed != 0) return WriteResult{.replaced = false, .why = Step("renaming", errno)};
    WriteResult done{.replaced = true, .why = {}};
    if (::fsync(fd_) != 0 && errno != EINVAL) done.why = Step("flushing the folder", errno);
    return done;
}

int Folder::RemoveDeadTemporaries() const {
    if (fd_ < 0) return 0;
    // Above the standard streams: emscripten's host file system under node can hand out 0 here
    // even while standard input is open, and the close below would then take it away.
    const int listing = ::fcntl(fd_, F_DUPFD_CLOEXEC, 3);
    if (listing < 0) return 0;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return 0;
    }
    ::rewinddir(dir);
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsTemporaryName(entry->d_name)) candidates.emplace_back(entry->d_name);
    }
    ::closedir(dir);

    int removed = 0;
    for (const std::string& name : candidates) {
        Descriptor file(
            ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat entry {};
        if (file.get() < 0 || ::fstat(file.get(), &entry) != 0 || !S_ISREG(entry.st_mode)) continue;
        // A live writer holds the lock until its rename; a killed one holds nothing.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlinkat(fd_, name.c_str(), 0) == 0) ++removed;
    }
    return removed;
}

bool Folder::HoldForRun(const std::string& name) const {
    struct stat self {};
    if (fd_ < 0 || ::fstat(fd_, &self) != 0) return true;
    // One lock a folder for the whole process: a second open of the lock file would be a
    // second holder under flock, and its close would free the lock under fcntl.
    static std::mutex guard;
    static std::map<std::pair<dev_t, ino_t>, int> held;
    const std::lock_guard<std::mutex> lock(guard);
    const auto key = std::make_pair(self.st_dev, self.st_ino);
    if (const auto found = held.find(key); found != held.end()) {
        // A folder removed and another made may reuse its number: then the lock held is not
        // this folder's.
        struct stat mine {};
        struct stat there {};
        if (::fstat(found->second, &mine) == 0 &&
            ::fstatat(fd_, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            mine.st_dev == there.st_dev && mine.st_ino == there.st_ino) {
            return true;
        }
        ::close(found->second);
        held.erase(found);
    }
    const int file = Retrying([&] {
        return ::openat(fd_, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                        0600);
    });
    if (file < 0) return true;
    if (Retrying([&] { return ::flock(file, LOCK_EX | LOCK_NB); }) == 0) {
        // Left open on purpose: the lock lasts as long as the process does.
        held.emplace(key, file);
        return true;
    }
    const bool elsewhere = errno == EWOULDBLOCK;
    ::close(file);
    // Asked again later it may have been freed; only a lock this process holds is remembered.
    return !elsewhere;
}

std::string Folder::ProbeWrite(const std::function<std::string()>& suffix) const {
    if (fd_ < 0) return "the folder is not open";
    const std::string probe = TemporaryName("probe", suffix());
    Descriptor file(Retrying([&] {
        return ::openat(fd_, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0600);
    }));
    if (file.get() < 0) return Reason(errno);
    ::unlinkat(fd_, probe.c_str(), 0);
    return {};
}

std::string Folder::TemporaryName(const std::string& name, const std::string& suffix) {
    return "." + name + std::string(kTemporaryMark) + suffix;
}

std::string Folder::RandomSuffix() {
    std::random_device source;
    const uint64_t bits = (static_cast<uint64_t>(source()) << 32) | source();
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string suffix(kSuffixLength, '0');
    for (std::size_t i = 0; i < kSuffixLength; ++i) suffix[i] = kDigits[(bits >> (4 * i)) & 0xFu];
    return suffix;
}

Folder::ReadResult ReadFile(const std::string& path, std::size_t maxBytes) {
    return ReadRegular(AT_FDCWD, path, maxBytes, /*followLink=*/true);
}

}  // namespace mafia::os
