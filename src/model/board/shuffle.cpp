// The two shuffles. The plain one's draws, their bounds and their order are part of the game:
// they continue a specific game's sequence.
#include "board/shuffle.h"

#include <vector>

#include "board/free_rule.h"
#include "board/tile_set.h"

namespace tavuri {

bool PlainShuffle(Board& board, RandomGenerator& random, bool keepLevels,
                  const std::function<int()>& movesLeft) {
    // Each occupied cell, visited level, column, row, swaps its tile with a randomly drawn
    // occupied cell, on the same level when keepLevels. A cell visited later may hold a tile
    // swapped in earlier, so a tile can move more than once in a pass.
    for (int pass = 1; pass <= PlainShufflePasses; ++pass) {
        for (int l = 1; l <= BoardLevels; ++l)
            for (int c = 1; c <= BoardColumns; ++c)
                for (int r = 1; r <= BoardRows; ++r) {
                    const int t = board.Cell(c, r, l);
                    if (t == 0) continue;
                    TilePosition other;
                    int u = 0;
                    // The loop always ends because the visited cell itself is occupied and can be
                    // drawn; a draw that lands on it spends its draws and skips the swap.
                    do {
                        other.Column = random.Random(BoardColumns) + 1;
                        other.Row = random.Random(BoardRows) + 1;
                        other.Level = keepLevels ? l : random.Random(BoardLevels) + 1;
                        u = board.Cell(other.Column, other.Row, other.Level);
                    } while (u == 0);
                    if (u == t) continue;
                    board.PutTile(u, {c, r, l});
                    board.PutTile(t, other);
                }
        // The caller's recount decides: the first pass that leaves a move ends the shuffle, and
        // false means PlainShufflePasses passes left none.
        if (movesLeft() > 0) return true;
    }
    return false;
}

namespace {

// Enough for any real board many times over; only a damaged board could use it up.
constexpr long DrawBudget = 10'000'000;

bool AllPositive(const TilePosition& p) {
    return p.Column >= 1 && p.Row >= 1 && p.Level >= 1;
}

class WinnableShuffle {
public:
    WinnableShuffle(Board& board, RandomGenerator& random) : B(board), Rng(random) {}

    ShuffleOutcome Run(const Ticks& ticks, const ShuffleHooks& hooks) {
        Tiles = B.TilesAtStart < TileCount ? B.TilesAtStart : TileCount;
        Saved.assign(static_cast<size_t>(Tiles) + 1, TilePosition{});
        // Tiles keep their old places in Saved, so any give-up can put the board back as it was.
        for (int n = 1; n <= Tiles; ++n) {
            Saved[n] = B.Place(n);
            B.SetPlace(n, TilePosition{});
        }
        // The occupied places, in the order level, row, column; the grid is emptied.
        PlaceList.assign(1, TilePosition{});
        for (int l = 1; l <= BoardLevels; ++l)
            for (int r = 1; r <= BoardRows; ++r)
                for (int c = 1; c <= BoardColumns; ++c)
                    if (B.Cell(c, r, l) != 0) {
                        PlaceList.push_back({c, r, l});
                        B.SetCell(c, r, l, 0);
                    }
        if (hooks.Emptied) hooks.Emptied();
        // All places are marked undealt for the free rule; with fewer than two free places no pair
        // could be removed.
        MarkPlaces();
        if (CountFree() < 2) return Restore(ShuffleOutcome::TooFewFreePlaces);

        std::vector<int> tileList(1, 0);
        // Only tiles whose saved place has all coordinates at least 1 take part, listed in
        // increasing number.
        for (int n = 1; n <= Tiles; ++n)
            if (AllPositive(Saved[n])) tileList.push_back(n);
        const int k = static_cast<int>(tileList.size()) - 1;
        const int m = static_cast<int>(PlaceList.size()) - 1;
        // Reseeding from the clock means a shuffle does not continue a specific game's sequence,
        // unlike the plain shuffle.
        Rng.Randomize(ticks);

        // Play the places empty in a random order, as the winnable deal does, with a limit.
        std::vector<TilePosition> removalOrder(static_cast<size_t>(k) + 2, TilePosition{});
        int i = 1;
        for (int attempt = 1; i <= k && attempt <= WinnableShuffleAttempts; ++attempt) {
            // A stuck play marks every place again and restarts at i = 1; every pass, stuck or
            // not, uses one attempt.
            if (CountFree() < 2) {
                MarkPlaces();
                i = 1;
                continue;
            }
            const int first = PickFreePlace(m, 0);
            const int second = first ? PickFreePlace(m, first) : 0;
            // PickFreePlace returns 0 only when the shared draw budget is spent.
            if (second == 0) return Restore(ShuffleOutcome::GaveUp);
            removalOrder[i] = PlaceList[first];
            removalOrder[i + 1] = PlaceList[second];
            SetCell(PlaceList[first], 0);
            SetCell(PlaceList[second], 0);
            i += 2;
        }
        if (i <= k) return Restore(ShuffleOutcome::GaveUp);

        // Give the pairs matching tiles, from the last removed back to the first. Consecutive
        // entries (1, 2), (3, 4), ... of the sorted tile list are two tiles of one group.
        for (const auto& p : PlaceList)
            SetCell(p, 0);
        // TilePlace is emptied so the OnBoard test below sees only tiles placed in this loop.
        for (int n = 1; n <= Tiles; ++n)
            B.SetPlace(n, TilePosition{});
        // i ends at k + 1, so i - 2 is the first index of the last removed pair: with k = 4, i
        // goes from 5 to 3 and then 1.
        i -= 2;
        while (i >= 1) {
            if (Budget-- <= 0) return Restore(ShuffleOutcome::GaveUp);
            // r lies in 1..k - 1 and partner is its neighbour in the pairs (1, 2), (3, 4) and so
            // on: r = 3 gives 4, r = 4 gives 3.
            const int r = Rng.Random(k - 1) + 1;
            const int partner = r % 2 == 1 ? r + 1 : r - 1;
            const int e = tileList[r], f = tileList[partner];
            if (B.Place(e).OnBoard() || B.Place(f).OnBoard()) continue;
            B.PutTile(e, removalOrder[i]);
            B.PutTile(f, removalOrder[i + 1]);
            if (hooks.PairPlaced) hooks.PairPlaced(e, f);
            i -= 2;
        }
        // Each placed tile's anchor cell is written again from its TilePlace entry, so grid and
        // table agree on return.
        for (int n = 1; n <= Tiles; ++n)
            if (B.Place(n).OnBoard()) B.PutTile(n, B.Place(n));
        return ShuffleOutcome::Shuffled;
    }

private:
    void SetCell(const TilePosition& p, std::uint8_t v) { B.SetCell(p.Column, p.Row, p.Level, v); }
    std::uint8_t Cell(const TilePosition& p) const { return B.Cell(p.Column, p.Row, p.Level); }

    void MarkPlaces() {
        for (size_t i = 1; i < PlaceList.size(); ++i)
            SetCell(PlaceList[i], UndealtPlace);
    }

    int CountFree() const {
        int count = 0;
        for (size_t i = 1; i < PlaceList.size(); ++i) {
            const auto& p = PlaceList[i];
            if (Cell(p) != 0 && PlaceIsFree(B, p.Column, p.Row, p.Level)) ++count;
        }
        return count;
    }

    // A random place that still holds an undealt mark and is free; 0 when the budget ran out.
    int PickFreePlace(int m, int other) {
        while (Budget-- > 0) {
            const int idx = Rng.Random(m) + 1;
            const auto& p = PlaceList[idx];
            if (Cell(p) == UndealtPlace && PlaceIsFree(B, p.Column, p.Row, p.Level) &&
                AllPositive(p) && idx != other)
                return idx;
        }
        return 0;
    }

    ShuffleOutcome Restore(ShuffleOutcome outcome) {
        for (size_t i = 1; i < PlaceList.size(); ++i)
            SetCell(PlaceList[i], 0);
        for (int n = 1; n <= Tiles; ++n) {
            B.SetPlace(n, Saved[n]);
            // A tile whose saved place lies outside the playing area gets its TilePlace entry back
            // but no grid cell.
            if (Board::InPlayingArea(Saved[n].Column, Saved[n].Row, Saved[n].Level))
                B.PutTile(n, Saved[n]);
        }
        return outcome;
    }

    Board& B;
    RandomGenerator& Rng;
    int Tiles = 0;
    // One budget covers all picks and pairing draws of a run; ShuffleBoard builds a new object for
    // each call, so each shuffle starts with the full budget.
    long Budget = DrawBudget;
    std::vector<TilePosition> Saved;
    std::vector<TilePosition> PlaceList; // indexed from 1
};

} // namespace

ShuffleOutcome ShuffleBoard(Board& board, RandomGenerator& random, const Ticks& ticks,
                            const ShuffleHooks& hooks) {
    return WinnableShuffle(board, random).Run(ticks, hooks);
}

} // namespace tavuri
