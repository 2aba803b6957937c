// tavuri-tool solve: whether a deal (after some pairs) can still be cleared, and how.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tavuri::tool {

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tavuri::tool
