// Clicks: the starter, the click with its removal and settling, the group count and undo.
#include "games/clicks/clicks.h"

#include "core/tavuri.h"
#include "core/texts.h"
#include "games/clicks/clicks_geometry.h"

namespace tavuri {

int ClicksKinds(std::int32_t category) {
    if (category == ClicksEasyCategory) return 4;
    if (category == ClicksHardCategory) return 6;
    return 5;
}

void ClicksGame::Start(Sender sender) {
    if (Host.Mode() == GameMode::Closing) return;
    Host.PrepareOtherGame();
    SharedVariables& vars = Host.Shared();
    if (sender == Sender::ClicksEasy)
        vars.ScoreCategory = ClicksEasyCategory;
    else if (sender == Sender::ClicksHard || sender == Sender::WelcomePicture4)
        vars.ScoreCategory = ClicksHardCategory;
    else if (sender == Sender::ClicksNormal)
        vars.ScoreCategory = ClicksNormalCategory;

    Host.Generator().Randomize(Host.TickSource());
    Host.TheBoard().Clear();
    FillClicksBoard(PiecesBoard, Host.Generator(), ClicksKinds(vars.ScoreCategory));

    // Nothing of an earlier game survives, a pending Memory pair included.
    Host.InitVar();
    History.clear();
    Board& counters = Host.TheBoard();
    counters.TilesAtStart = counters.TilesLeft = ClicksCells;
    GameClock& clock = Host.Play().Clock;
    clock.ElapsedSeconds = ClicksCells;
    clock.PenaltySeconds = 0;
    clock.StartTick = Host.Now();

    Host.ShowStatus(Host.GetMessage(texts::ClicksStarted));
    Host.IM(GameMode::Clicks);
    Host.SetMargeHaute();
    Host.FullRedraw();
    Host.Front().ShowPanelHOF();
}

void ClicksGame::Click(std::int32_t x, std::int32_t y, MouseButton) {
    const auto cell =
        ClicksArea::In(Host.GamePictureWidth(), Host.GamePictureHeight()).CellAt(x, y);
    if (!cell || !HasEqualNeighbour(PiecesBoard, cell->Column, cell->Row)) {
        Host.Sound("noway");
        return;
    }
    History.push_back(PiecesBoard);
    RemoveGroup(PiecesBoard, cell->Column, cell->Row, PiecesBoard.At(cell->Column, cell->Row));
    UpdateCounters();
    Host.Sound("done");
    Settle();
    Host.FullRedraw();
    if (Host.Settings().ShowGirls) Host.Front().ShowPanelHOF();
}

// Passes repeat until one moves nothing; with "Animate Falling Tiles in Clicks" every pass
// is shown, the last one too.
void ClicksGame::Settle() {
    const ClicksArea area = ClicksArea::In(Host.GamePictureWidth(), Host.GamePictureHeight());
    bool moved = true;
    while (moved) {
        moved = SettlePass(PiecesBoard);
        if (Host.Settings().AnimateClicks)
            Host.Front().RedrawAreaNow(area.Left - 6, area.Top, ClicksAreaWidth, ClicksAreaHeight);
    }
}

void ClicksGame::CountMoves() {
    Board& counters = Host.TheBoard();
    counters.FreeCount = counters.MovesLeft = CountGroups(PiecesBoard);
}

bool ClicksGame::GoBack() {
    const Board& counters = Host.TheBoard();
    if (counters.TilesLeft >= counters.TilesAtStart || History.empty()) return false;
    PiecesBoard = History.back();
    History.pop_back();
    UpdateCounters();
    Host.FullRedraw();
    if (Host.Settings().ShowGirls) Host.Front().ShowPanelHOF();
    return true;
}

std::optional<bool> ClicksGame::PieceUnder(std::int32_t x, std::int32_t y) const {
    const auto cell =
        ClicksArea::In(Host.GamePictureWidth(), Host.GamePictureHeight()).CellAt(x, y);
    return cell && PiecesBoard.At(cell->Column, cell->Row) != 0;
}

void ClicksGame::SetPieces(const ClicksBoard& board) {
    PiecesBoard = board;
    History.clear();
    UpdateCounters();
    Host.TheBoard().TilesAtStart = ClicksCells;
}

// The pieces left are also the result, which the clock tick copies into the elapsed seconds;
// it is kept in step at once so that nothing reads a result left over from before the move.
void ClicksGame::UpdateCounters() {
    Host.TheBoard().TilesLeft = PiecesBoard.Pieces();
    Host.Play().Clock.ElapsedSeconds = Host.TheBoard().TilesLeft;
}

} // namespace tavuri
