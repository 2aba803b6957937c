// Listing a directory's files and finding a file whose name the program built, whatever the
// letter case on disk.
#pragma once

#include <string>
#include <vector>

namespace tavuri {

// The names of the regular files in dir (symbolic links followed), in byte order so that
// every run lists them alike. A missing or unreadable directory lists nothing.
std::vector<std::string> ListFiles(const std::string& dir);

// The name of the file in dir that equals name ignoring ASCII case: the exact name when it
// exists, else the first match in byte order, else name itself.
std::string FindFileIgnoringCase(const std::string& dir, const std::string& name);

// ASCII lower case; other bytes (UTF-8 included) unchanged.
std::string AsciiLower(std::string text);

} // namespace tavuri
