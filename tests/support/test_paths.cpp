// Test data locations and scratch directories.
#include "support/test_paths.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace tavuri::test {

// TAVURI_SOURCE_DIR comes from the build, and every shipped-data path starts from it.
std::filesystem::path SourceDir() { return TAVURI_SOURCE_DIR; }
std::filesystem::path ShippedLayoutsDir() { return SourceDir() / "data" / "Layouts"; }
std::string ShippedLayout(const std::string& name) {
    return (ShippedLayoutsDir() / (name + ".lay")).string();
}

ScratchDir::ScratchDir() {
    // The process id keeps parallel test processes apart, and this counter keeps the directories
    // made within one process apart.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tavuri-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left by an earlier run that had the same process id.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // The error_code form keeps the destructor from throwing.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const {
    const auto p = path_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

} // namespace tavuri::test
