// Rivers: the deal, the pair decision with its slide, the count of joinable pairs, the hint
// walk and the shuffle within each level.
#include "games/rivers/rivers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/shuffle.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "core/texts.h"
#include "persistence/saved_game.h"

namespace tavuri {
namespace {

// The six pairs of a group of four, as offsets from its first tile, in the order they count.
constexpr std::array<std::pair<int, int>, 6> GroupPairs = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

constexpr int GroupSize = 4; // tiles of one match group have consecutive numbers
constexpr int EasyTiles = RiversEasyTiles, HardTilesPerLevel = RiversHardTiles / 2;

// Fills one layer: tile after tile, a random empty position of the block.
void DealLayer(Board& board, RandomGenerator& random, int level, int first, int count, int columns,
               int firstColumn) {
    for (int n = first; n < first + count; ++n) {
        TilePosition p{0, 0, level};
        do {
            p.Column = 2 * random.Random(columns) + firstColumn;
            p.Row = 2 * random.Random(6) + 5;
        } while (board.Cell(p.Column, p.Row, level) != 0);
        board.PutTile(n, p);
    }
}

} // namespace

void DealRivers(Board& board, RandomGenerator& random, bool hard) {
    board.Clear();
    board.TilesLeft = hard ? 2 * HardTilesPerLevel : EasyTiles;
    if (hard) {
        DealLayer(board, random, 1, 1, HardTilesPerLevel, 12, 6);
        DealLayer(board, random, 2, HardTilesPerLevel + 1, HardTilesPerLevel, 12, 6);
    } else {
        DealLayer(board, random, 1, 1, EasyTiles, 14, 4);
    }
    board.TilesAtStart = board.TilesLeft;
}

bool IsRiversPlace(bool hard, const TilePosition& p) {
    const int firstColumn = hard ? 6 : 4, columns = hard ? 12 : 14, levels = hard ? 2 : 1;
    return p.Level >= 1 && p.Level <= levels && p.Column >= firstColumn &&
           p.Column < firstColumn + 2 * columns && (p.Column - firstColumn) % 2 == 0 &&
           p.Row >= 5 && p.Row < 5 + 2 * 6 && (p.Row - 5) % 2 == 0;
}

bool Covered(const Board& board, int tile) {
    const TilePosition p = board.Place(tile);
    return board.Cell(p.Column, p.Row, p.Level + 1) != 0;
}

void Rivers::Start(Sender sender) {
    Host.InitVar();
    Host.PrepareOtherGame();
    SharedVariables& vars = Host.Shared();
    if (sender == Sender::RiversEasy) vars.ScoreCategory = RiversEasyCategory;
    if (sender == Sender::RiversHard || sender == Sender::WelcomePicture2)
        vars.ScoreCategory = RiversHardCategory;
    // Rivers boards are never reproducible.
    Host.Generator().Randomize(Host.TickSource());
    DealRivers(Host.TheBoard(), Host.Generator(), vars.ScoreCategory != RiversEasyCategory);
    Host.Play().Clock.Start(Host.Now());
    Host.ShowStatus(Host.GetMessage(texts::RiversStarted));
    Host.ShowNewGame(GameMode::Rivers);
}

int Rivers::TileAt(std::int32_t x, std::int32_t y) const {
    const Board& board = Host.TheBoard();
    int tile = Solitaire::TileAt(x, y);
    for (int level = 0; tile != 0 && level < BoardLevels; ++level) {
        const TilePosition p = board.Place(tile);
        const int above = board.Cell(p.Column, p.Row, p.Level + 1);
        if (above == 0) break;
        tile = above;
    }
    return tile;
}

void Rivers::RemovePair() {
    Board& board = Host.TheBoard();
    PlayState& play = Host.Play();
    const int first = play.Selected1, second = play.Selected2;
    const TilePosition firstPlace = board.Place(first);
    if (Host.Settings().ShowGirls) Host.Front().ShowPanelHOF();

    const TilePosition secondPlace = board.Place(second);
    const bool animate = Host.Settings().AnimateTileRivers;
    bool joined = false;
    RiverSteps steps;
    if (firstPlace.OnBoard() && secondPlace.OnBoard() && firstPlace.Level == secondPlace.Level) {
        const LevelGrid grid(board, firstPlace.Level);
        RiverPathTest test(grid);
        joined = test.CanBeReached(secondPlace, firstPlace, animate ? &steps : nullptr);
        if (joined) LastMovingTile = test.MovingTile;
    }
    if (!joined) {
        // No path: the tile picked second becomes the selection.
        play.Selected1 = play.Selected2;
        play.Selected2 = 0;
        Host.RedrawTile(first);
        Host.Sound("select");
        return;
    }

    Host.Sound("done");
    const int k = board.TilesAtStart - board.TilesLeft;
    play.History.Write(k, first, firstPlace);
    play.History.Write(k + 1, second, {secondPlace.Column, secondPlace.Row, firstPlace.Level});
    play.Selected1 = play.Selected2 = 0;

    RiverSlide slide;
    slide.Tile = LastMovingTile.Tile;
    slide.Path.push_back(board.Place(LastMovingTile.Tile));
    for (int i = 0; i < steps.Count; ++i) {
        const TilePosition& p = steps.Positions[static_cast<size_t>(i)];
        MoveRiverTiles(p.Column, p.Row, p.Level, slide);
    }
    // The pair stays on the board until the window has shown the slide; it may end the slide
    // from inside AnimateRiverSlide, so nothing may follow that call.
    RemovalAnimation removal;
    removal.Tiles[0].Tile = LastMovingTile.Tile;
    removal.Tiles[1].Tile = second;
    play.PendingRemoval = removal;
    if (animate && slide.Path.size() > 1)
        Host.Front().AnimateRiverSlide(slide);
    else
        FinishRemoval();
}

void Rivers::MoveRiverTiles(int column, int row, int level, RiverSlide& slide) {
    Board& board = Host.TheBoard();
    const TilePosition from = board.Place(LastMovingTile.Tile);
    board.SetCell(from.Column, from.Row, level, 0);
    LastMovingTile.Column = column;
    LastMovingTile.Row = row;
    board.PutTile(LastMovingTile.Tile, {column, row, level});
    slide.Path.push_back({column, row, level});
    // The board picture follows the model: the place left is cleared, the new one painted.
    Host.Front().RedrawTile(LastMovingTile.Tile, from);
    Host.Front().RedrawTile(LastMovingTile.Tile, {column, row, level});
}

template <typename Visit> void Rivers::WalkPairs(Visit&& visit) {
    const Board& board = Host.TheBoard();
    // One copy of each level the tiles lie on, made when first needed.
    std::array<LevelGrid, BoardLevels + 1> grids;
    std::array<bool, BoardLevels + 1> loaded{};
    for (int g = 1; g < board.TilesAtStart; g += GroupSize) {
        std::array<TilePosition, GroupSize> places;
        std::array<bool, GroupSize> candidate{};
        for (int i = 0; i < GroupSize; ++i) {
            places[i] = board.Place(g + i);
            const int level = places[i].Level;
            candidate[i] =
                places[i].OnBoard() && level >= 1 && level <= BoardLevels && !Covered(board, g + i);
        }
        for (const auto& [i, j] : GroupPairs) {
            if (!candidate[i] || !candidate[j] || places[i].Level != places[j].Level) continue;
            const int level = places[i].Level;
            if (!loaded[level]) {
                grids[level].Load(board, level);
                loaded[level] = true;
            }
            RiverPathTest test(grids[level]);
            if (test.CanBeReached(places[i], places[j]) && visit(g, i, j)) return;
        }
    }
}

void Rivers::CountMoves() {
    Board& board = Host.TheBoard();
    board.FreeCount = 0;
    board.MovesLeft = 0;
    int group = 0;
    std::array<bool, GroupSize> marks{};
    const auto flush = [&] {
        for (int i = 0; i < GroupSize; ++i)
            if (marks[i]) board.FreeList[++board.FreeCount] = static_cast<std::uint8_t>(group + i);
        marks = {};
    };
    WalkPairs([&](int g, int i, int j) {
        if (g != group) {
            flush();
            group = g;
        }
        ++board.MovesLeft;
        marks[i] = marks[j] = true;
        return false;
    });
    flush();
}

void Rivers::Hint() {
    Board& board = Host.TheBoard();
    PlayState& play = Host.Play();
    if (board.MovesLeft == 0) return;
    play.HintTile1 = play.HintTile2 = 0;
    CountMoves();
    if (board.FreeCount < 2 || board.MovesLeft == 0) return;
    play.HintIndex = std::max(play.HintIndex, 0) % board.MovesLeft + 1;
    int count = 0;
    WalkPairs([&](int g, int i, int j) {
        if (++count != play.HintIndex) return false;
        play.HintTile1 = g + i;
        play.HintTile2 = g + j;
        return true;
    });
    if (play.HintTile1 == 0) return;
    play.Clock.PenaltySeconds += 40;
    Host.FullRedraw();
}

void Rivers::Shuffle() {
    Host.Play().ClearSelectionAndHint();
    Board& board = Host.TheBoard();
    PlainShuffle(board, Host.Generator(), true, [this, &board] {
        CountMoves();
        return board.MovesLeft;
    });
    Host.ShowStatus(Host.GetMessage(texts::RiversShuffled));
    Host.Play().Clock.PenaltySeconds += 40;
    Host.Front().ShowPanelHOF();
    Host.FullRedraw();
}

} // namespace tavuri

namespace tavuri {

bool Rivers::SaveTo(SavedGame& game) const {
    game.Kind = SavedKind::Rivers;
    SaveBoardTo(game);
    return true;
}

// No deal: the saved board is the game. The file keeps no category, so the board's size says
// which table the game plays for; a pick or hint of the earlier game means nothing here.
void Rivers::LoadFrom(const SavedGame& game) {
    Host.InitVar();
    Host.PrepareOtherGame();
    Host.Shared().ScoreCategory =
        game.Board.TilesAtStart == EasyTiles ? RiversEasyCategory : RiversHardCategory;
    Host.IM(GameMode::Rivers);
    RestoreBoard(game);
    Host.SetMargeHaute();
}

} // namespace tavuri
