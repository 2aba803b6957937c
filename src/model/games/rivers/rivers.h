// Rivers: the tiles lie flat in a full rectangle (84 in one layer, or 144 in two), and a pair
// leaves when a path of at most three straight segments joins it. It shares Solitaire's click
// path, history and undo; the deal, the pair decision, the count, hint and shuffle are its own.
#pragma once

#include <cstdint>

#include "board/random.h"
#include "board/solitaire.h"
#include "games/rivers/river_paths.h"

namespace tavuri {

inline constexpr std::int32_t RiversEasyCategory = 1000;
inline constexpr std::int32_t RiversHardCategory = 1001;
inline constexpr int RiversEasyTiles = 84, RiversHardTiles = 144;

// Deals a Rivers board: 84 tiles in one layer, or 144 in two (every group within one layer).
// The draws and their order are part of the game.
void DealRivers(Board& board, RandomGenerator& random, bool hard);
// Is this a place of that deal (every tile of a Rivers game lies on one, whatever was played)?
bool IsRiversPlace(bool hard, const TilePosition& place);

// Is the tile covered by one directly above it?
bool Covered(const Board& board, int tile);

class Rivers final : public Solitaire {
public:
    using Solitaire::Solitaire;

    // FourRivers: a new board of the difficulty the sender names, or of the last one.
    void Start(Sender sender) override;
    // The joinable pairs: up to six per group of four, covered tiles excluded.
    void CountMoves() override;
    void Hint() override;
    // Swaps within each level; always 40 seconds.
    void Shuffle() override;
    // The solver knows Solitaire's free rule, not the paths of Rivers: it has nothing to say here.
    void Tick() override {}
    void WinningHint() override {}
    // A saved game: Rivers without a deal, its category from the board's size.
    bool SaveTo(SavedGame& game) const override;
    void LoadFrom(const SavedGame& game) override;

    // The tile the last path test met, where it stood when it was met.
    const MovingTileState& MovingTile() const { return LastMovingTile; }

protected:
    // The tile on top of the stack under the point: a covered tile is never picked.
    int TileAt(std::int32_t x, std::int32_t y) const override;
    // The pair decision: the path is searched from the tile picked second to the first.
    void RemovePair() override;

private:
    // Visits the uncovered joinable pairs in the order of the count, group after group, each
    // group's six pairs in order; stops when `visit` returns true.
    template <typename Visit> void WalkPairs(Visit&& visit);
    // One step of the slide: the moving tile goes to (column, row) of its level.
    void MoveRiverTiles(int column, int row, int level, RiverSlide& slide);

    MovingTileState LastMovingTile;
};

} // namespace tavuri
