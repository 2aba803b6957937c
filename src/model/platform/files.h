// Whole-file reads with a size limit, and safe writes: a write goes to a temporary file that is
// flushed to disk and renamed over the target, so a crash or a power loss never leaves half a file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavuri {

// The largest file of each kind that is read at all: a layout is a few kilobytes, an INI file
// (preferences, hall of fame, favourites, language) a few hundred, a picture some megabytes.
inline constexpr std::uintmax_t LayoutFileLimit = 256 * 1024;
inline constexpr std::uintmax_t IniFileLimit = 4 * 1024 * 1024;
inline constexpr std::uintmax_t PictureFileLimit = 64 * 1024 * 1024;

enum class FileProblem {
    None,
    Missing,    // nothing of that name
    NotAFile,   // a directory or a device
    Unreadable, // it exists but cannot be read (permissions, an I/O error)
    TooLarge,   // beyond the limit for its kind
};

struct FileRead {
    std::optional<std::string> Bytes; // set exactly when Problem is None
    FileProblem Problem = FileProblem::None;
};

// Reads the whole file, refusing one larger than maxBytes before reading it.
FileRead ReadFile(const std::string& path, std::uintmax_t maxBytes);
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::uintmax_t maxBytes = PictureFileLimit);
// A sentence for the player on why path could not be read; empty for None. Its text goes
// through translate when one is given (the language file's message lookup).
using TextLookup = std::function<std::string(std::string_view)>;
std::string FileProblemText(FileProblem problem, const std::string& path,
                            const TextLookup& translate = {});

// Writes content to a temporary file beside the target, flushes it, renames it over the target
// and flushes the directory. The target keeps its permissions, and a symbolic link is followed
// so that the file it names is replaced, not the link. Returns false (and leaves any existing
// file untouched) when the write fails.
bool WriteFileAtomically(const std::string& path, std::string_view content);
// Removes the temporary files that a write interrupted by a crash left in dir; returns how many.
int RemoveOrphanedTemporaries(const std::string& dir);
bool FileExists(const std::string& path);

} // namespace tavuri
