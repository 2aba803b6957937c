// The Solitaire solver: decides exactly whether every tile of a position can still be removed,
// and gives one way to do it. A node budget and a stop request keep it from running long.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "board/board.h"

namespace tavuri {

enum class Verdict : std::uint8_t { Winnable, NotWinnable, Unknown };

struct SolvePair {
    std::uint8_t A = 0, B = 0;
    friend bool operator==(const SolvePair&, const SolvePair&) = default;
};

struct SolveResult {
    Verdict Answer = Verdict::Unknown;
    std::vector<SolvePair> Pairs; // when winnable: every pair, in the order to remove them
    std::uint64_t Nodes = 0;      // positions the searches looked at
};

// About ten seconds of one core at most (the lost-position table stays under 50 MB): the game
// runs it on a worker thread that the next move stops. The benchmark shows how often it runs out.
inline constexpr std::uint64_t DefaultNodeBudget = 20'000'000;

struct SolveLimits {
    // In positions of the move search; a position of the learning search counts as the many
    // it costs as much as.
    std::uint64_t NodeBudget = DefaultNodeBudget;
    std::stop_token Stop; // a stop request ends the search with Unknown
};

// Solves the tiles on the board under the standard free rule or the vertical one. Tiles match
// by MatchGroup, as in play.
SolveResult Solve(const Board& board, bool vertical, const SolveLimits& limits = {});

const char* VerdictWord(Verdict v); // "yes", "no", "unknown"

} // namespace tavuri
