// Dealing a layout onto the board: the plain random deal and the winnable deal, both drawn
// from the one generator so that a seed reproduces its deal.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/board.h"
#include "board/random.h"
#include "core/texts.h"
#include "layouts/layout_map.h"

namespace tavuri {

class Ticks;

inline constexpr const char* WinnableFallbackMessage = texts::WinnableFallback;

// How many times the winnable deal starts its simulated play again before it decides that
// the layout cannot be played empty.
inline constexpr int WinnableRestartLimit = 300;

// Called after a tile got its place, for the animated deal; empty when not animating.
using TilePlacedHook = std::function<void(int tile)>;

// Marks the layout's places as undealt and sets TilesLeft = TilesAtStart = their number.
// Places past the 144th are left out: there are no tile numbers for them.
void PutLayoutOnBoard(Board& board, const LayoutMap& layout);

// A specific game (randomSeed1 on and a positive seed) starts from its seed, any other
// from the clock.
void SeedForDeal(RandomGenerator& random, const Ticks& ticks, bool randomSeed1,
                 std::int32_t gameSeed);

// Fills the undealt places with tiles 1..TilesLeft by rejection sampling over all cells.
void PlainDeal(Board& board, RandomGenerator& random, const TilePlacedHook& placed = {});

// The winnable deal: plays the layout empty in a random order under the standard rule, then
// gives each removed pair two matching tiles, last pair first. Returns false when the layout
// cannot be played empty (odd place count, or every try got stuck); the board then holds a
// plain deal and the caller shows WinnableFallbackMessage. When removalOrder is given, it
// receives the places in the order the simulated play removed them (pairs side by side).
bool CreateBoard(Board& board, const LayoutMap& layout, RandomGenerator& random, const Ticks& ticks,
                 bool randomSeed1, std::int32_t gameSeed, const TilePlacedHook& placed = {},
                 std::vector<TilePosition>* removalOrder = nullptr);

} // namespace tavuri
