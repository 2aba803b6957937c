// The Rivers path test: a first segment from the start tile in four directions, a second one
// turning at each empty position it passes, a third turning again; a scan ends at the first
// occupied position, which is the target or a wall.
#include "games/rivers/river_paths.h"

namespace tavuri {
namespace {

// A scan steps on only while the position it stands on lies below column 32, above column 2,
// below row 18 or above row 2; on the lattice of even columns and odd rows that reaches
// columns 2..32 and rows 1..19.
bool MayStepColumn(int c, int dc) {
    return dc > 0 ? c < RiverMaxColumn : c > RiverMinColumn;
}
bool MayStepRow(int r, int dr) {
    return dr > 0 ? r < RiverMaxRow - 1 : r > RiverMinRow + 1;
}

} // namespace

void LevelGrid::Load(const Board& board, int level) {
    LevelNumber = level;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            Cells[r * Columns + c] = board.Cell(c, r, level);
}

bool RiverPathTest::CanBeReached(TilePosition from, TilePosition to, RiverSteps* steps) {
    PathFound = false;
    if (from.Level != to.Level || from.Level != Grid.Level()) return false;
    TargetColumn = to.Column;
    TargetRow = to.Row;
    Steps = steps;
    const int ca = from.Column, ra = from.Row;
    const bool found = ScanRow(ca, ra, +2, &RiverPathTest::TestVertical) ||
                       ScanRow(ca, ra, -2, &RiverPathTest::TestVertical) ||
                       ScanColumn(ca, ra, +2, &RiverPathTest::TestHorizontal) ||
                       ScanColumn(ca, ra, -2, &RiverPathTest::TestHorizontal);
    PathFound = false;
    Steps = nullptr;
    return found;
}

// Second segments: down then up after a horizontal first one, right then left after a
// vertical one.
bool RiverPathTest::TestVertical(int c0, int r0) {
    return ScanColumn(c0, r0, +2, &RiverPathTest::TestHorizontal2) ||
           ScanColumn(c0, r0, -2, &RiverPathTest::TestHorizontal2);
}

bool RiverPathTest::TestHorizontal(int c0, int r0) {
    return ScanRow(c0, r0, +2, &RiverPathTest::TestVertical2) ||
           ScanRow(c0, r0, -2, &RiverPathTest::TestVertical2);
}

// Third segments pass over empty positions without turning again.
bool RiverPathTest::TestHorizontal2(int c0, int r0) {
    return ScanRow(c0, r0, +2, nullptr) || ScanRow(c0, r0, -2, nullptr);
}

bool RiverPathTest::TestVertical2(int c0, int r0) {
    return ScanColumn(c0, r0, +2, nullptr) || ScanColumn(c0, r0, -2, nullptr);
}

bool RiverPathTest::ScanRow(int c0, int r0, int dc, Turn turn) {
    for (int c = c0; MayStepColumn(c, dc);) {
        c += dc;
        if (Grid.At(c, r0) != 0) {
            IsIt(c, r0);
            if (!PathFound) return false;
        } else if (turn == nullptr || !(this->*turn)(c, r0)) {
            continue;
        }
        if (Steps != nullptr)
            for (int p = c; p != c0; p -= dc)
                Steps->Add(p, r0, Grid.Level());
        return true;
    }
    return false;
}

bool RiverPathTest::ScanColumn(int c0, int r0, int dr, Turn turn) {
    for (int r = r0; MayStepRow(r, dr);) {
        r += dr;
        if (Grid.At(c0, r) != 0) {
            IsIt(c0, r);
            if (!PathFound) return false;
        } else if (turn == nullptr || !(this->*turn)(c0, r)) {
            continue;
        }
        if (Steps != nullptr)
            for (int p = r; p != r0; p -= dr)
                Steps->Add(c0, p, Grid.Level());
        return true;
    }
    return false;
}

// Every occupied position blocks; only the target's own sets PathFound.
void RiverPathTest::IsIt(int column, int row) {
    if (column != TargetColumn || row != TargetRow) return;
    PathFound = true;
    MovingTile = {Grid.At(column, row), column, row};
}

bool CanBeReached(const Board& board, int a, int b) {
    const TilePosition pa = board.Place(a), pb = board.Place(b);
    if (!pa.OnBoard() || !pb.OnBoard() || pa.Level != pb.Level) return false;
    const LevelGrid grid(board, pa.Level);
    RiverPathTest test(grid);
    return test.CanBeReached(pa, pb);
}

} // namespace tavuri
