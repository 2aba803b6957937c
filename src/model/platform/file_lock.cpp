// The advisory lock file beside a shared file, on flock(): the kernel drops the lock when its
// holder exits or crashes, so a stale lock file never blocks anyone.
#include "platform/file_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tavuri {
namespace {

// Long enough for any honest write of our files, short enough that a hung copy is only a pause.
constexpr auto LockPatience = std::chrono::seconds(10);
constexpr auto LockRetry = std::chrono::milliseconds(1);

} // namespace

std::string LockPathFor(const std::string& path) {
    return path + ".lock";
}

FileLock::FileLock(const std::string& path) {
    const int fd =
        ::open(LockPathFor(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + LockPatience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= giveUp) {
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(LockRetry);
    }
    fd_ = fd;
}

FileLock::~FileLock() {
    // Closing the descriptor releases the lock; the lock file stays for the next writer.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace tavuri
