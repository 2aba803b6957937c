// The tool's commands, callable from tests with their own streams.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tavuri::tool {

// Runs one command line (without the program name). Exit status: 0 done, 1 usage, 2 bad file.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tavuri::tool
