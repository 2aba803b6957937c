// tavuri-tool render: deals a layout and writes the board picture as the game paints it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tavuri::tool {

// The "render" command line (args[0] is "render"). Exit status: 0 done, 1 usage, 2 a file that
// cannot be read or written.
int RenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tavuri::tool
