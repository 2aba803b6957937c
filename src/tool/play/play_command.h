// tavuri-tool play: any game headless, move by move, through the same controller the window
// drives.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tavuri::tool {

extern const char* const PlayUsage;

// The "play" command line (args[0] is "play"). Exit status: 0 done, 1 usage, 2 a file that
// cannot be read.
int PlayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tavuri::tool
