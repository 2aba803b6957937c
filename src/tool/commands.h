// The tool's commands, callable from tests with their own streams.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/board.h"

namespace tavuri::tool {

using Command =
    std::function<int(const std::vector<std::string>&, std::ostream& out, std::ostream& err)>;

// Runs one command line (without the program name). Exit status: 0 done, 1 usage, 2 bad file.
// `render` draws pictures and needs Qt; a tool built without it passes none.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Command& render = {});

std::optional<std::int32_t> ParseInt(const std::string& s);

// Reads a layout file and deals it as "Solitaire (Specific)" does with the given game number
// (none, or 0 and below: from the clock). Returns 0, or 2 with the reason on err.
int DealLayoutFile(const std::string& file, std::optional<std::int32_t> seed, bool winnable,
                   Board& board, std::ostream& err);

} // namespace tavuri::tool
