// Slider's play: the start, the click with its four cases, the move with its lines and the
// three arriving tiles, the full-board end, the one-level Back and the pointer.
#include "games/slider/slider.h"

#include "core/tavuri.h"
#include "core/texts.h"
#include "persistence/saved_game.h"

namespace tavuri {
namespace {

constexpr std::int32_t EasyCategory = 1030, HardCategory = 1031;
constexpr int ArrivalRepaints = 10; // "Animate New Tiles in Slider" shows each arrival longer

} // namespace

std::int32_t Slider::Score() const {
    return Host.Play().Clock.ElapsedSeconds;
}

void Slider::SetScore(std::int32_t score) {
    Host.Play().Clock.ElapsedSeconds = score;
}

void Slider::Repaint() {
    Host.FullRedraw();
}

std::uint8_t Slider::DrawTileValue() {
    const bool jokers = Host.Settings().JokerAllow;
    return static_cast<std::uint8_t>(Host.Generator().Random(jokers ? 7 : 6) + 1);
}

void Slider::DrawNextTiles() {
    for (std::uint8_t& tile : Next)
        tile = static_cast<std::uint8_t>(DrawTileValue() - 1);
}

// The caller makes sure an empty cell exists.
void Slider::PlaceAtRandom(std::uint8_t value) {
    RandomGenerator& random = Host.Generator();
    SliderCell c;
    do {
        c.X = random.Random(SliderSize) + 1;
        c.Y = random.Random(SliderSize) + 1;
    } while (Cells.Cell(c) != 0);
    Cells.Set(c, value);
}

void Slider::Start(Sender sender) {
    if (Host.Mode() == GameMode::Closing) return;
    SharedVariables& vars = Host.Shared();
    Options& options = Host.Settings();
    Host.PrepareOtherGame();
    if (sender == Sender::SliderEasy) {
        options.JokerAllow = true;
        vars.ScoreCategory = EasyCategory;
    } else if (sender == Sender::SliderHard) {
        options.JokerAllow = false;
        vars.ScoreCategory = HardCategory;
    } else if (sender == Sender::WelcomePicture5) {
        vars.ScoreCategory = options.JokerAllow ? EasyCategory : HardCategory;
    }
    options.JokerAllow = vars.ScoreCategory == EasyCategory;

    Host.Generator().Randomize(Host.TickSource());
    Host.TheBoard().Clear();
    Host.InitVar();
    tavuri::Board& board = Host.TheBoard();
    board.TilesLeft = 5;
    board.TilesAtStart = 216;

    Cells.Clear();
    for (int i = 0; i < 5; ++i) {
        SliderCell c;
        do {
            c.X = Host.Generator().Random(SliderSize) + 1;
            c.Y = Host.Generator().Random(SliderSize) + 1;
        } while (Cells.Cell(c) != 0);
        Cells.Set(c, DrawTileValue());
    }
    DrawNextTiles();
    Selected = {};
    Hovered = {};
    SetScore(0);
    UndoAvailable = false;

    Host.ShowStatus(Host.GetMessage(texts::SliderStarted));
    Host.IM(GameMode::Slider);
    Host.SetMargeHaute();
    Repaint();
    Host.Front().ShowPanelHOF();
}

void Slider::Click(std::int32_t px, std::int32_t py, MouseButton button) {
    const std::optional<SliderCell> at = SliderCellAt(px, py);
    if (!at || button != MouseButton::Left) return;
    const bool holdsTile = Cells.Cell(*at) != 0;
    if (holdsTile) {
        // A first pick or a re-pick: the tile clicked is the selection.
        Selected = *at;
        Host.Sound("select");
    } else if (!Selected.None()) {
        if (TryMove(*at)) return; // the board filled up and the game has ended
    } else {
        Host.Sound("noway");
    }
    Repaint();
    CountMoves();
    if (Host.Settings().ShowGirls) Host.Front().ShowPanelHOF();
}

bool Slider::TryMove(SliderCell target) {
    const SliderUndo earlier = Undo;
    Undo = {Cells, Score(), Next};
    const std::uint8_t value = Cells.Cell(Selected);
    // The search runs on the board itself, so each repaint shows the tile on its way.
    SliderStepHook step;
    if (Host.Settings().AnimateSlider) step = [this](const SliderBoard&) { Repaint(); };
    if (!FindSliderPath(Cells, Selected, target, value, step)) {
        Host.Sound("noway");
        Undo = earlier;
        return false;
    }
    UndoAvailable = true;
    Host.RefreshCommands();
    Cells.Set(target, value);
    Cells.Set(Selected, 0);
    Selected = {};
    if (TakeLines()) {
        Host.Sound("done");
        return false;
    }
    Host.Sound("select");
    for (const std::uint8_t picture : Next) {
        PlaceAtRandom(static_cast<std::uint8_t>(picture + 1));
        const int repaints = Host.Settings().AnimateNext ? ArrivalRepaints : 1;
        for (int i = 0; i < repaints; ++i)
            Repaint();
        if (TakeLines()) Host.Sound("done");
        if (Cells.Full()) {
            Host.Play().GameFinished = true;
            CountMoves();
            Repaint(); // a repaint of a finished game ends it
            if (!Host.Play().GameOverShown) Host.GameOver();
            return true;
        }
    }
    DrawNextTiles();
    return false;
}

bool Slider::TakeLines() {
    const int removed = RemoveLines(Cells);
    if (removed == 0) return false;
    SetScore(Score() + removed);
    Repaint();
    return true;
}

bool Slider::BackFirst() {
    if (!UndoAvailable) return false;
    Cells = Undo.Board;
    SetScore(Undo.Score);
    Next = Undo.NextTiles;
    // The tile picked before the move may now be an empty cell.
    Selected = {};
    UndoAvailable = false;
    Host.RefreshCommands();
    CountMoves();
    Repaint();
    return true;
}

void Slider::Hover(std::int32_t px, std::int32_t py) {
    const std::optional<SliderCell> at = SliderCellAt(px, py);
    if (!at) {
        if (!Hovered.None()) {
            Hovered = {};
            Repaint();
        }
        return;
    }
    Hovered = *at;
    if (Host.Settings().HighlightSlider) Repaint();
}

bool Slider::HandCursorAt(std::int32_t px, std::int32_t py) const {
    const std::optional<SliderCell> at = SliderCellAt(px, py);
    return at && (!Selected.None() || Cells.Cell(*at) != 0);
}

void Slider::CountMoves() {
    Host.TheBoard().TilesLeft = Cells.TileCount();
}

void Slider::SetPosition(const SliderBoard& board, const SliderNextTiles& next,
                         std::int32_t score) {
    Cells = board;
    Next = next;
    SetScore(score);
    Selected = {};
    UndoAvailable = false;
    Host.RefreshCommands();
    CountMoves();
}

} // namespace tavuri

namespace tavuri {

bool Slider::SaveTo(SavedGame& game) const {
    game.Kind = SavedKind::Slider;
    game.Slider.TilesLeft = Cells.TileCount();
    game.Slider.Score = Score();
    game.Slider.Board = Cells;
    game.Slider.NextTiles = Next;
    return true;
}

// The file keeps no category. Jokers on the board or among the next tiles can only come from
// the easy game; otherwise the starter keeps a Slider category in force, or takes the one the
// joker option names, as for the welcome picture.
void Slider::LoadFrom(const SavedGame& game) {
    const SavedSlider& saved = game.Slider;
    bool jokers = false;
    for (int x = 1; x <= SliderSize; ++x)
        for (int y = 1; y <= SliderSize; ++y)
            jokers = jokers || saved.Board.Cell(x, y) == SliderJoker;
    for (const std::uint8_t picture : saved.NextTiles)
        jokers = jokers || picture + 1 == SliderJoker;
    const std::int32_t category = Host.Shared().ScoreCategory;
    Sender sender = Sender::WelcomePicture5;
    if (jokers)
        sender = Sender::SliderEasy;
    else if (category == EasyCategory || category == HardCategory)
        sender = Sender::None;
    Start(sender);
    SetPosition(saved.Board, saved.NextTiles, saved.Score);
}

} // namespace tavuri
