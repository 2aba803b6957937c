// The two deals. Every draw, its bound and its order are part of the game: a specific
// game's number must give the same deal on every machine.
#include "board/deal.h"

#include <vector>

#include "board/free_rule.h"
#include "board/tile_set.h"

namespace tavuri {

void PutLayoutOnBoard(Board& board, const LayoutMap& layout) {
    int placed = 0;
    for (int l = 1; l <= BoardLevels; ++l)
        for (int r = 1; r <= BoardRows; ++r)
            for (int c = 1; c <= BoardColumns; ++c) {
                // The layout is indexed from 0 by row and column while the board starts at 1; once
                // TileCount places are marked, every further layout place is written as 0.
                const bool place = layout.At(l, r - 1, c - 1) == 1 && placed < TileCount;
                board.SetCell(c, r, l, place ? UndealtPlace : 0);
                placed += place;
            }
    board.TilesLeft = placed;
    board.TilesAtStart = placed;
    // Only tiles 1..placed lose their places here; TilePlace entries of higher numbers keep
    // whatever an earlier board left in them.
    for (int n = 1; n <= placed; ++n)
        board.SetPlace(n, TilePosition{});
}

void SeedForDeal(RandomGenerator& random, const Ticks& ticks, bool randomSeed1,
                 std::int32_t gameSeed) {
    if (randomSeed1 && gameSeed > 0)
        random.RandSeed = static_cast<std::uint32_t>(gameSeed);
    else
        random.Randomize(ticks);
}

void PlainDeal(Board& board, RandomGenerator& random, const TilePlacedHook& placed) {
    // The test comes after each draw: an empty layout still draws once.
    int i = 1;
    do {
        // Each try draws column, row and level in that order, and Random(34) gives 0..33, so +1
        // maps to 1..34. Only a cell still holding the undealt mark accepts tile i, and PutTile
        // overwrites that mark, so each place gets one tile.
        const int a = random.Random(BoardColumns);
        const int b = random.Random(BoardRows);
        const int c = random.Random(BoardLevels);
        if (board.Cell(a + 1, b + 1, c + 1) == UndealtPlace) {
            board.PutTile(i, {a + 1, b + 1, c + 1});
            if (placed) placed(i);
            ++i;
        }
    } while (i != board.TilesLeft + 1);
}

namespace {

std::vector<TilePosition> ResetPlaces(Board& board, const LayoutMap& layout) {
    PutLayoutOnBoard(board, layout);
    std::vector<TilePosition> places;
    places.reserve(static_cast<size_t>(board.TilesAtStart) + 1);
    places.push_back(TilePosition{}); // indexed from 1
    for (int l = 1; l <= BoardLevels; ++l)
        for (int r = 1; r <= BoardRows; ++r)
            for (int c = 1; c <= BoardColumns; ++c)
                if (board.Cell(c, r, l) == UndealtPlace) places.push_back(TilePosition{c, r, l});
    return places;
}

bool Undealt(const Board& board, const TilePosition& p) {
    return board.Cell(p.Column, p.Row, p.Level) == UndealtPlace;
}

bool FreePlace(const Board& board, const TilePosition& p) {
    return PlaceIsFree(board, p.Column, p.Row, p.Level);
}

} // namespace

bool CreateBoard(Board& board, const LayoutMap& layout, RandomGenerator& random, const Ticks& ticks,
                 bool randomSeed1, std::int32_t gameSeed, const TilePlacedHook& placed,
                 std::vector<TilePosition>* removalOrderOut) {
    if (removalOrderOut) removalOrderOut->clear();
    // Clears the places of the previous board's tiles, using its TilesLeft before ResetPlaces
    // replaces it.
    for (int n = 1; n <= board.TilesLeft && n <= TileCount; ++n)
        board.SetPlace(n, TilePosition{});
    // places[1..total] lists the undealt places in level, row, column order.
    std::vector<TilePosition> places = ResetPlaces(board, layout);
    const int total = board.TilesLeft;
    SeedForDeal(random, ticks, randomSeed1, gameSeed);

    // The fallback rebuilds the marks and reseeds, so its plain deal does not depend on how many
    // draws the failed tries used; a specific game always falls back to the same board.
    const auto fallBack = [&] {
        PutLayoutOnBoard(board, layout);
        SeedForDeal(random, ticks, randomSeed1, gameSeed);
        PlainDeal(board, random, placed);
        return false;
    };
    if (total % 2 != 0) return fallBack();

    // Play the layout empty, remembering the order of removal.
    std::vector<TilePosition> removalOrder(static_cast<size_t>(total) + 2, TilePosition{});
    int restarts = 0;
    int k = 1;
    while (total >= k) {
        // Every nonzero cell among the places is an undealt mark here. Fewer than two free marks
        // means the play is stuck and starts again from fresh marks, with the generator running
        // on.
        int freeCount = 0;
        for (int i = 1; i <= total; ++i)
            if (board.Cell(places[i].Column, places[i].Row, places[i].Level) != 0 &&
                FreePlace(board, places[i]))
                ++freeCount;
        board.FreeCount = freeCount;
        if (freeCount <= 1) {
            if (++restarts > WinnableRestartLimit) return fallBack();
            places = ResetPlaces(board, layout);
            k = 1;
            continue;
        }
        int first;
        // With at least two free marks counted, both loops are sure to end; the second also
        // rejects the first's index.
        do {
            first = random.Random(total) + 1;
        } while (!(Undealt(board, places[first]) && FreePlace(board, places[first])));
        int second;
        do {
            second = random.Random(total) + 1;
        } while (!(Undealt(board, places[second]) && FreePlace(board, places[second]) &&
                   second != first));
        removalOrder[k] = places[first];
        removalOrder[k + 1] = places[second];
        board.SetCell(places[first].Column, places[first].Row, places[first].Level, 0);
        board.SetCell(places[second].Column, places[second].Row, places[second].Level, 0);
        k += 2;
    }

    if (removalOrderOut)
        for (int i = 1; i <= total; ++i)
            removalOrderOut->push_back(removalOrder[i]);

    // Give the pairs their tiles, from the last pair removed back to the first.
    k -= 2;
    // After the play k is total + 1, so k - 2 is the first index of the last pair: with total = 4,
    // k ends at 5 and the pair (3, 4) is filled first.
    while (k >= 1) {
        // Two tile numbers in 1..total are drawn until they share a match group, differ and are
        // both unplaced. The two places of each pair were free together in the simulated play, so
        // replaying that order removes a matching pair at every step.
        const int a = static_cast<std::uint8_t>(random.Random(total) + 1);
        const int b = static_cast<std::uint8_t>(random.Random(total) + 1);
        if (MatchGroup(a) != MatchGroup(b) || a == b || board.Place(a).OnBoard() ||
            board.Place(b).OnBoard())
            continue;
        board.PutTile(a, removalOrder[k]);
        board.PutTile(b, removalOrder[k + 1]);
        if (placed) {
            placed(a);
            placed(b);
        }
        k -= 2;
    }
    return true;
}

} // namespace tavuri
