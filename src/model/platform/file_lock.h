// An advisory lock beside a file that is read, merged and written back, so that two running
// copies of the game take turns instead of each writing over what the other just added.
#pragma once

#include <string>

namespace tavuri {

// Holds flock() on "<path>.lock" while it lives. The lock only orders the copies of this program
// that take it; the file itself stays readable at any time (it is replaced by a rename).
class FileLock {
public:
    // Waits for the lock, but not forever: a copy stuck while holding it must not hang this one,
    // which then goes on without it (as it does when no lock file can be made, for example in a
    // read-only directory, where the write that follows fails anyway).
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The lock file that guards path.
std::string LockPathFor(const std::string& path);

} // namespace tavuri
