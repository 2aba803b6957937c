// Replays a fuzz target's committed corpus as an ordinary test: every input that ever found a
// fault stays there, so a regression fails the test run without clang or libFuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

TEST(FuzzCorpus, EveryInputRunsClean) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TAVURI_FUZZ_CORPUS))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no corpus in " << TAVURI_FUZZ_CORPUS;
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream in(input, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // A fault traps or is caught by the sanitizers; the input's name is printed first.
        std::fprintf(stderr, "replay %s\n", input.filename().c_str());
        const long reachedBefore = tavuri::fuzz::ReachedInputs();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                         bytes.size()),
                  0);
        // A target that never hands the input to its reader would pass here reading nothing.
        EXPECT_GT(tavuri::fuzz::ReachedInputs(), reachedBefore)
            << "the input never reached the reader";
    }
}
