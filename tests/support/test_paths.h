// Where tests find the shipped data, and a fresh scratch directory per test.
#pragma once

#include <filesystem>
#include <string>

namespace tavuri::test {

std::filesystem::path SourceDir();
std::filesystem::path ShippedLayoutsDir();
std::string ShippedLayout(const std::string& name); // path of data/Layouts/<name>.lay

// A new empty directory under the system's temporary directory, removed when it goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Writes bytes to a file in the directory and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace tavuri::test
