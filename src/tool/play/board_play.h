// What the games on the stacked board (Solitaire, Rivers, Memory) share in tavuri-tool play:
// clicking a tile by its number at a pixel of its face, and their state block.
#pragma once

#include <optional>
#include <ostream>
#include <utility>

#include "tool/play/play_game.h"

namespace tavuri::tool {

// A game-picture pixel on tile n's face where the hit test finds n, the face's centre when it
// can; none when the tile is not on the board or nothing of its face shows.
std::optional<std::pair<int, int>> TileFacePoint(const TTavuri& host, int tile);

// The block `tiles L`, the tiles still on the board, `free ...` and `moves M` (when
// withMoves), `selected S1 S2`, `penalty P`. Recounts through the running game first.
void PrintBoardState(TTavuri& host, std::ostream& out, bool withMoves);

// The plug-in base of the board games: `click N` and `pair A B` as left clicks on tile faces,
// every other move through the shared commands.
class BoardPlayGame : public PlayGame {
public:
    bool MoveIsWellFormed(const PlayMove& move) const override;
    MoveStatus Apply(PlaySession& session, const PlayMove& move) override;

protected:
    MoveStatus ClickTile(PlaySession& session, const std::string& number);
};

} // namespace tavuri::tool
