// Hashira's rules: the start of a game, the step of the 12 ms timer (removing, dropping, a new
// piece, the fall under the arrow keys), the match check with its points, and the game over.
#include "games/hashira/hashira.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "core/tavuri.h"
#include "core/texts.h"

namespace tavuri {
namespace {

constexpr std::int32_t NewPieceX = 64; // column 2
constexpr double FastFallStep = 8;

} // namespace

void Hashira::Start(Sender sender) {
    Host.PrepareOtherGame();
    if (sender == Sender::Hashira || sender == Sender::WelcomePicture6)
        Host.Shared().ScoreCategory = HashiraCategory;

    Host.InitVar();
    GameLevel = ChosenLevel;
    EndScore = 0;
    W = HashiraWell{};
    W.TilesRemoved = (GameLevel - 1) * 30;
    Host.Generator().Randomize(Host.TickSource());
    W.ClearRecords();
    for (auto& picture : W.NextPiece)
        picture = Host.Generator().Random(6);

    KeyFlags& keys = Host.Keys();
    keys.RightHeld = keys.LeftHeld = keys.UpHeld = keys.DownHeld = false;
    PlayState& play = Host.Play();
    play.Clock.ElapsedSeconds = 0;
    play.Clock.PenaltySeconds = 0;
    play.GameFinished = false;
    play.GameOverShown = false;

    Host.IM(GameMode::Hashira);
    Host.SetMargeHaute();
    Host.ShowStatus(Host.GetMessage(texts::HashiraStarted));
    ShowColumnsTexts();
    Host.Front().ShowPanelHOF();
}

void Hashira::FallSpeed(double speed) {
    const bool known = speed == 0.5 || speed == 1 || speed == 2 || speed == 3;
    BaseSpeed = known ? speed : 1;
}

void Hashira::StartatLevel11Click(std::int32_t level) {
    if (level >= 1 && level <= LevelCount) ChosenLevel = level;
}

std::int32_t Hashira::Score() const {
    return Host.Play().Clock.ElapsedSeconds;
}

ColumnsTexts Hashira::Texts() const {
    return {Score(), W.TilesRemoved - (GameLevel - 1) * 30, W.Level()};
}

void Hashira::ShowColumnsTexts() {
    Host.Front().ShowGamePanel();
}

double Hashira::SpeedFormula() const {
    return BaseSpeed * (0.4 + 0.1 * (W.TilesRemoved / 30));
}

// --- One step

void Hashira::Step() {
    if (W.HashiraPhase == PhaseBlinking) RemoveMatched();
    if (W.HashiraPhase == PhaseDropping) DropTiles();
    if (W.HashiraPhase == PhaseNewPiece && !BringNewPiece()) return;
    ++W.FrameCount;
    if (W.HashiraPhase == PhaseFalling) FallPiece();
    ScrollBackground();
    Host.Front().PaintGameBox();
    // Each press acts once; the fast fall lasts until the next key event.
    KeyFlags& keys = Host.Keys();
    keys.RightHeld = keys.LeftHeld = keys.UpHeld = false;
}

// The matched tiles blink for a while, then go; the tiles resting above them start to drop.
void Hashira::RemoveMatched() {
    ++W.PhaseTicks;
    if (W.PhaseTicks <= (Host.Settings().AnimateChain ? 30 : 10)) return;
    std::int32_t i = 1;
    while (i <= W.HashiraTileCount) {
        const HashiraTile& tile = W.Record(i);
        if (tile.State != TileMatched) {
            ++i;
            continue;
        }
        for (std::int32_t row = CellTop(tile.Y) - CellSize; row >= -3 * CellSize; row -= CellSize) {
            HashiraTile& above = W.Record(W.TileAt(tile.X, row));
            if (above.State == TileNormal) {
                above.State = TileDropping;
                W.HashiraPhase = PhaseDropping;
            }
        }
        W.RemoveRecord(i);
    }
    if (W.HashiraPhase == PhaseBlinking) W.HashiraPhase = PhaseNewPiece;
}

void Hashira::DropTiles() {
    ++W.PhaseTicks;
    W.HashiraPhase = PhaseNewPiece;
    const double step = Host.Settings().AnimateChain ? 4 : 8;
    for (std::int32_t n = 1; n <= W.HashiraTileCount; ++n) {
        HashiraTile& tile = W.Record(n);
        if (tile.State != TileDropping) continue;
        W.HashiraPhase = PhaseDropping;
        tile.Y += step;
        const std::int32_t below = W.Record(W.TileAt(tile.X, CellTop(tile.Y) + CellSize)).State;
        if ((below == 0 || below == TileDropping) && tile.Y <= BottomRowY) continue;
        tile.Y = CellTop(tile.Y);
        tile.State = TileNormal;
    }
    StackDroppingTiles();
    if (W.HashiraPhase == PhaseNewPiece) CheckMatches();
}

// Tiles drop in record order, so an upper tile may have run a step past a lower one that then
// landed short of it. Each column is mended from the bottom up: a dropping tile less than a cell
// above the tile under it is put right on top of that tile.
void Hashira::StackDroppingTiles() {
    for (std::int32_t x = 0; x <= LastColumnX; x += CellSize) {
        std::array<HashiraTile*, HashiraStoreSize> column{};
        std::size_t count = 0;
        for (std::int32_t n = 1; n <= W.HashiraTileCount; ++n)
            if (W.Record(n).X == x) column[count++] = &W.Record(n);
        // Bottom first; a stable sort keeps record order between tiles at one height.
        std::stable_sort(column.begin(), column.begin() + static_cast<std::ptrdiff_t>(count),
                         [](const HashiraTile* a, const HashiraTile* b) { return a->Y > b->Y; });
        for (std::size_t k = 1; k < count; ++k) {
            HashiraTile& upper = *column[k];
            const HashiraTile& under = *column[k - 1];
            if (upper.State == TileDropping && under.Y - upper.Y < CellSize)
                upper.Y = under.Y - CellSize;
        }
    }
}

// False when there is no room for the piece: the game is over.
bool Hashira::BringNewPiece() {
    W.ChainCount = 0;
    W.HashiraPhase = PhaseFalling;
    W.ShiftStep = 0;
    W.FallStep = SpeedFormula();
    if (W.TileAt(NewPieceX, 0) != 0 || W.HashiraTileCount + 3 >= HashiraStoreSize) {
        EndGame();
        return false;
    }
    for (int k = 0; k < 3; ++k)
        W.Append({NewPieceX, static_cast<double>(-CellSize * (3 - k)), TileNormal,
                  W.NextPiece[static_cast<size_t>(k)]});
    for (auto& picture : W.NextPiece)
        picture = Host.Generator().Random(6);
    Host.Front().ShowGamePanel();
    return true;
}

// The neighbouring column has room for the piece: nothing in the row below its bottom tile,
// nor in that tile's own row (it may sit exactly on the last row before it lands).
bool Hashira::ColumnOpenBeside(const HashiraTile& bottom, std::int32_t dx) const {
    const std::int32_t row = CellTop(bottom.Y);
    return W.TileAt(bottom.X + dx, row + CellSize) == 0 && W.TileAt(bottom.X + dx, row) == 0;
}

void Hashira::FallPiece() {
    if (W.HashiraTileCount < 3) {
        W.HashiraPhase = PhaseNewPiece;
        return;
    }
    HashiraTile& b = W.Record(W.HashiraTileCount);
    HashiraTile& m = W.Record(W.HashiraTileCount - 1);
    HashiraTile& t = W.Record(W.HashiraTileCount - 2);
    const KeyFlags& keys = Host.Keys();
    if (keys.UpHeld && !keys.PrevUpHeld) {
        const std::int32_t bottom = b.Picture;
        b.Picture = m.Picture;
        m.Picture = t.Picture;
        t.Picture = bottom;
    }
    W.FallStep = keys.DownHeld ? FastFallStep : SpeedFormula();
    if (keys.LeftHeld && !keys.PrevLeftHeld && b.X > 0 && ColumnOpenBeside(b, -CellSize))
        W.ShiftStep = -CellSize;
    if (keys.RightHeld && !keys.PrevRightHeld && b.X < LastColumnX && ColumnOpenBeside(b, CellSize))
        W.ShiftStep = CellSize;
    for (HashiraTile* tile : {&b, &m, &t}) {
        tile->X += W.ShiftStep;
        tile->Y += W.FallStep;
    }
    W.ShiftStep = 0;
    if (W.TileAt(b.X, CellTop(b.Y) + CellSize) == 0 && b.Y <= BottomRowY) return;
    Host.Sound("select");
    b.Y = CellTop(b.Y);
    m.Y = b.Y - CellSize;
    t.Y = b.Y - 2 * CellSize;
    CheckMatches();
}

void Hashira::ScrollBackground() {
    if (!Host.Settings().AnimateBackgroundHashira) {
        W.BackgroundOffset = 0;
        return;
    }
    std::int32_t offset = W.FrameCount / 4;
    if (offset >= Host.GamePictureWidth()) {
        W.FrameCount = 0;
        offset = 0;
    }
    W.BackgroundOffset = offset;
}

// --- Matches

void Hashira::CheckMatches() {
    ++W.ChainCount;
    for (std::int32_t i = 1; i <= W.HashiraTileCount; ++i) {
        const std::int32_t x = W.Record(i).X;
        const std::int32_t b = static_cast<std::int32_t>(std::trunc(W.Record(i).Y));
        const std::int32_t p = W.Record(i).Picture;
        const auto line = [&](std::int32_t dx, std::int32_t dy) {
            const std::int32_t second = W.TileAt(x + dx, b + dy);
            const std::int32_t third = W.TileAt(x + 2 * dx, b + 2 * dy);
            if (second == 0 || third == 0) return;
            if (W.Record(second).Picture != p || W.Record(third).Picture != p) return;
            for (std::int32_t n : {i, second, third})
                W.Record(n).State = TileMatched;
        };
        line(0, CellSize);         // down
        line(CellSize, 0);         // right
        line(CellSize, CellSize);  // down-right
        line(-CellSize, CellSize); // down-left
    }
    W.ChainPoints = 0;
    W.HashiraPhase = PhaseNewPiece;
    for (std::int32_t n = 1; n <= W.HashiraTileCount; ++n) {
        if (W.Record(n).State != TileMatched) continue;
        W.PhaseTicks = 0;
        W.HashiraPhase = PhaseBlinking;
        ++W.ChainPoints;
    }
    W.TilesRemoved += W.ChainPoints;
    if (W.ChainPoints > 2)
        Host.Sound("done");
    else
        W.ChainPoints = 0;
    W.ChainPoints = MatchPoints(W.ChainPoints) * W.ChainCount;
    AddScore(W.ChainPoints);
    ShowColumnsTexts();
}

void Hashira::AddScore(std::int32_t points) {
    std::int32_t& score = Host.Play().Clock.ElapsedSeconds;
    score = points > INT32_MAX - score ? INT32_MAX : score + points;
}

void Hashira::EndGame() {
    Host.ShowStatus(Host.GetMessage(texts::HashiraGameOver) + " " + std::to_string(Score()));
    PlayState& play = Host.Play();
    play.GameFinished = true;
    play.GameOverShown = false;
    play.HallDetail = W.Level();
    EndScore = Score();
    Host.GameOver();
}

} // namespace tavuri
