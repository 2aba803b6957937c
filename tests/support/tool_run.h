// Runs a tavuri-tool command line in the test's process and cuts its output into lines.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tool/commands.h"

namespace tavuri::test {

struct ToolOutput {
    int status;
    std::string out, err;
};

inline ToolOutput RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = tool::Run(args, out, err);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

} // namespace tavuri::test
