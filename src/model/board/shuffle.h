// Shuffling the tiles that are left over the places they occupy: the plain shuffle of random
// swaps, and the winnable shuffle that arranges them so they can all be removed.
#pragma once

#include <functional>

#include "board/board.h"
#include "board/random.h"

namespace tavuri {

class Ticks;

inline constexpr int PlainShufflePasses = 101;
inline constexpr int WinnableShuffleAttempts = 200;

// Swaps every tile with a random occupied place, pass after pass, until movesLeft() counts a
// move or 101 passes were made. keepLevels (Rivers) swaps only within a tile's own level.
// Every draw goes through the generator in a fixed order, so a game's shuffles reproduce.
// Returns whether a move was found.
bool PlainShuffle(Board& board, RandomGenerator& random, bool keepLevels,
                  const std::function<int()>& movesLeft);

enum class ShuffleOutcome {
    Shuffled,         // the tiles can all be removed under the standard rule
    TooFewFreePlaces, // fewer than two places are free: nothing can be arranged
    GaveUp,           // the simulated play got stuck too often
};

struct ShuffleHooks {
    std::function<void()> Emptied;            // the places were cleared (animated shuffle)
    std::function<void(int, int)> PairPlaced; // two tiles got their new places
};

// The winnable shuffle, seeded from the clock. The board is left as it was unless the outcome
// is Shuffled.
ShuffleOutcome ShuffleBoard(Board& board, RandomGenerator& random, const Ticks& ticks,
                            const ShuffleHooks& hooks = {});

} // namespace tavuri
