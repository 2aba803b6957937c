// A scratch file per fuzzing process for the readers that take a path: the input is written
// there before each run, and the file is removed when the process ends. Memory-backed
// /dev/shm is preferred, where the writers' fsync costs nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/files.h"

namespace tavuri::fuzz {

// The path of this process's scratch file with the given name, holding bytes.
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
    return path;
}

// The directory that holds the scratch files (for readers that take a program directory).
inline std::string ScratchDir() {
    return std::filesystem::path(ScratchFile(".probe", "")).parent_path().string();
}

} // namespace tavuri::fuzz
