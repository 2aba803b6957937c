// A scratch file per fuzzing process for the readers that take a path, and the proof that the
// reader under test got each input: a target that hands its reader the wrong thing tests
// nothing, and neither fuzzing nor the corpus replay would notice.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/files.h"

namespace tavuri::fuzz {

namespace detail {

// Inputs that reached their reader in this process; the corpus replay checks it moves.
inline long& ReachedInputs() {
    static long count = 0;
    return count;
}

// Watches the scratch file handed out last for being opened.
struct OpenWatch {
    int Fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    int Wd = -1;
    std::string Path;
    ~OpenWatch() {
        if (Fd >= 0) ::close(Fd);
    }
    // Forgets earlier events and watches the file now at path.
    void Arm(const std::string& path) {
        Drain();
        if (Wd >= 0) ::inotify_rm_watch(Fd, Wd);
        Drain();
        Path = path;
        Wd = Fd < 0 ? -1 : ::inotify_add_watch(Fd, path.c_str(), IN_OPEN);
        if (Wd < 0) {
            std::fprintf(stderr, "cannot watch %s for its reader\n", path.c_str());
            __builtin_trap();
        }
    }
    // True when the watched file was opened since Arm (events of older watches are skipped).
    bool Drain() {
        bool opened = false;
        alignas(inotify_event) char buffer[4096];
        while (Fd >= 0) {
            const ssize_t n = ::read(Fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->wd == Wd && (event->mask & IN_OPEN) != 0) opened = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }
};

inline OpenWatch& Watch() {
    static OpenWatch watch;
    return watch;
}

} // namespace detail

// The path of this process's scratch file with the given name, holding bytes, under TMPDIR
// (memory-backed /dev/shm makes the writers' fsync cost nothing); the files go when the
// process ends. The file is watched: ReachedFile() then says whether the reader opened it.
inline std::string ScratchFile(const std::string& name, std::string_view bytes) {
    static const struct Scratch {
        std::filesystem::path Dir =
            std::filesystem::temp_directory_path() / ("tavuri-fuzz-" + std::to_string(::getpid()));
        Scratch() { std::filesystem::create_directories(Dir); }
        ~Scratch() {
            std::error_code ec;
            std::filesystem::remove_all(Dir, ec);
        }
    } scratch;
    const std::string path = (scratch.Dir / name).string();
    if (!WriteFileAtomically(path, bytes)) __builtin_trap();
    detail::Watch().Arm(path);
    return path;
}

// For a reader handed the input's bytes themselves: call it right after the reader.
inline void Reached() {
    ++detail::ReachedInputs();
}

// For a reader handed the path of the last scratch file: call it right after the reader. A
// reader that never opened the file (a wrong path, a directory) stops the run.
inline void ReachedFile() {
    if (!detail::Watch().Drain()) {
        std::fprintf(stderr, "the reader never opened %s\n", detail::Watch().Path.c_str());
        __builtin_trap();
    }
    Reached();
}

// How many inputs reached their reader so far in this process.
inline long ReachedInputs() {
    return detail::ReachedInputs();
}

} // namespace tavuri::fuzz
