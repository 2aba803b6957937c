// Whole-file reads and safe writes: a write goes to a temporary file that is then renamed
// over the target, so a crash or a full disk never leaves half a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavuri {

std::optional<std::string> ReadWholeFile(const std::string& path);
// Returns false (and leaves any existing file untouched) when the write fails.
bool WriteFileAtomically(const std::string& path, std::string_view content);
bool FileExists(const std::string& path);

} // namespace tavuri
