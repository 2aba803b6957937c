// File helpers on POSIX calls: the reads check the size on the open file, the writes go through
// a temporary file with fsync on the file and its directory.
#include "platform/files.h"

#include "platform/file_texts.h"
#include "platform/fill_in.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tavuri {

namespace fs = std::filesystem;

namespace {

// Temporary files are hidden and carry this marker and the writer's process id, so the start-up
// clean-up can tell them from anything a player keeps there.
constexpr std::string_view TempMarker = ".tavuri-temp-";

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a path finally names: symbolic links are followed (a dangling one names the file it
// would create), up to a depth that stops a loop.
fs::path ResolveLinks(fs::path path) {
    std::error_code ec;
    for (int depth = 0; depth < 40 && fs::is_symlink(path, ec); ++depth) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileRead ReadFile(const std::string& path, std::uintmax_t maxBytes) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        struct stat st {};
        if (errno == ENOENT || errno == ENOTDIR)
            result.Problem = FileProblem::Missing;
        else if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            result.Problem = FileProblem::NotAFile;
        else
            result.Problem = FileProblem::Unreadable;
        return result;
    }
    Descriptor file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.Problem = FileProblem::Unreadable;
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.Problem = FileProblem::NotAFile;
        return result;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        result.Problem = FileProblem::TooLarge;
        return result;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // A file that grows while it is read is still cut at the limit.
    while (true) {
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes) {
                result.Problem = FileProblem::TooLarge;
                return result;
            }
            bytes.resize(std::max<std::size_t>(bytes.size() * 2, 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.Problem = FileProblem::Unreadable;
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        result.Problem = FileProblem::TooLarge;
        return result;
    }
    bytes.resize(got);
    result.Bytes = std::move(bytes);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes) {
    return ReadFile(path, maxBytes).Bytes;
}

std::string FileProblemText(FileProblem problem, const std::string& path,
                            const TextLookup& translate) {
    const char* text = nullptr;
    switch (problem) {
    case FileProblem::None:
        return {};
    case FileProblem::Missing:
        text = texts::FileMissing;
        break;
    case FileProblem::NotAFile:
        text = texts::FileNotAFile;
        break;
    case FileProblem::Unreadable:
        text = texts::FileUnreadable;
        break;
    case FileProblem::TooLarge:
        text = texts::FileTooLarge;
        break;
    }
    if (!text) return {};
    return FillIn(translate ? translate(text) : std::string(text), {path});
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
    const fs::path target = ResolveLinks(fs::path(path));
    const fs::path dir = target.parent_path();
    const fs::path temp = dir / ("." + target.filename().string() + std::string(TempMarker) +
                                 std::to_string(::getpid()));
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    Descriptor out(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (out.Get() < 0) return false;
    bool ok = true;
    if (existed) {
        // Keep what the player set: the mode always, the owner when we may.
        ok = ::fchmod(out.Get(), old.st_mode & 07777) == 0;
        if (ok && ::fchown(out.Get(), old.st_uid, old.st_gid) != 0) {
            // Not allowed for another owner; the file then becomes ours, as any rewrite would.
        }
    }
    ok = ok && WriteAll(out.Get(), content) && ::fsync(out.Get()) == 0;
    ok = out.Close() && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(dir);
    return true;
}

int RemoveOrphanedTemporaries(const std::string& dir) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t marker = name.rfind(TempMarker);
        if (name.empty() || name[0] != '.' || marker == std::string::npos || marker < 2) continue;
        const std::string digits = name.substr(marker + TempMarker.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t writer = static_cast<pid_t>(std::stol(digits));
        // A writer that still runs (another copy of the game) may be in the middle of its write.
        if (writer != ::getpid() && (::kill(writer, 0) == 0 || errno == EPERM)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace tavuri
