// Which tiles may be picked, and how many free tiles and moves the board has.
#pragma once

#include "board/board.h"
#include "core/game_mode.h"

namespace tavuri {

// The standard geometry on a place: one side (two columns off, rows r-1..r+1) empty and,
// below the top level, the nine cells above empty. Any nonzero cell, an undealt place
// included, counts as occupied.
bool PlaceIsFree(const Board& board, int column, int row, int level);

// The same with the top or bottom (two rows off, columns c-1..c+1) as the open side.
bool PlaceIsFreeVertically(const Board& board, int column, int row, int level);

// Is tile n free under the standard rule? Rivers and the editor treat every tile as free.
bool Dispo(const Board& board, GameMode mode, int n);

// Is tile n free under the vertical rule?
bool Dispo_Vertical(const Board& board, GameMode mode, int n);

// Recounts FreeList, FreeCount and MovesLeft for Solitaire and two players; other modes
// leave the counters as they are (Rivers and Clicks fill them with their own rules).
void IsItFree(Board& board, GameMode mode, bool vertical);

// The editor's count: occupied places that are free by the standard geometry.
int CountFreePlaces(const Board& board);

} // namespace tavuri
