// The layout editor's rules: opening, adding and removing tiles, the ghost tile, moving the
// layout, the counts, and saving with registration of a new layout.
#include "layouts/layout_editor.h"

#include <algorithm>
#include <vector>

#include "board/deal.h"
#include "board/free_rule.h"
#include "board/geometry.h"
#include "core/tavuri.h"
#include "layouts/layout_file.h"
#include "layouts/layout_paths.h"
#include "layouts/layout_texts.h"
#include "platform/directory_listing.h"
#include "platform/files.h"

namespace tavuri {
namespace {

constexpr int AllTiles = 144;
// The path "Try it" saves to, before it becomes the file in the layouts directory.
constexpr const char* TemporaryMarker = "Temporary";

// Is any of the nine cells of a level around (column, row) occupied?
bool AnyAround(const Board& board, int column, int row, int level) {
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if (board.Cell(column + dc, row + dr, level) != 0) return true;
    return false;
}

// The file name of a path without its directory.
std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void TTavuri::CreateLayout1Click() {
    GameAs<LayoutEditor>(GameMode::LayoutEditor)->Open(true);
}

void TTavuri::Editlayout1Click() {
    GameAs<LayoutEditor>(GameMode::LayoutEditor)->Open(false);
}

void LayoutEditor::Open(bool empty) {
    if (Tavuri.Mode() == GameMode::Closing) return;
    LayoutMap& map = Tavuri.Layout();
    Board& board = Tavuri.TheBoard();
    Tavuri.InitVar();
    Tavuri.IM(GameMode::LayoutEditor);
    GhostPlace.reset();
    if (empty) map.Clear();
    ToPlace = AllTiles - std::min(map.PlaceCount(), AllTiles);
    for (int n = 1; n <= AllTiles; ++n)
        board.SetPlace(n, TilePosition{});
    CanSave = !empty;
    if (empty) Tavuri.Shared().CurrentLayoutTitle = Tavuri.GetMessage(texts::NewLayoutTitle);
    Title = Tavuri.Shared().CurrentLayoutTitle;
    Tavuri.ShowStatus(texts::EditorStatusBlank);
    // Every place shows a tile: a plain deal on the map, without leaving the editor.
    PutLayoutOnBoard(board, map);
    SeedForDeal(Tavuri.Generator(), Tavuri.TickSource(), false, 0);
    PlainDeal(board, Tavuri.Generator(), {});
    board.TilesAtStart = AllTiles; // every tile number the editor hands out is visited
    Tavuri.SetMargeHaute();
    Tavuri.Front().ShowEditorPanel(true, CanSave, Title);
    ShowCounts();
    Tavuri.FullRedraw();
    Tavuri.Front().SetMenu(MenuBar::Editor);
}

bool LayoutEditor::OpenOn(int number) {
    SharedVariables& vars = Tavuri.Shared();
    if (number < 1 || number > vars.LayoutCount()) return false;
    const std::string& name = vars.LayoutNames[static_cast<size_t>(number - 1)];
    const std::string path = LayoutFile(vars.Paths, name);
    LayoutMap map;
    std::string title;
    const LayoutReadResult r = ReadLayoutFile(path, map, title);
    if (!r.Ok()) {
        Tavuri.Front().ShowMessage(Tavuri.LayoutProblem(r));
        return false;
    }
    Tavuri.Layout() = map;
    vars.CurrentLayoutTitle = title;
    vars.CurrentLayoutPath = path;
    vars.ScoreCategory = number;
    vars.CheckedLayout = number;
    Tavuri.Front().LayoutsChanged();
    Open(false);
    return true;
}

int LayoutEditor::FreeTiles() const {
    return CountFreePlaces(Tavuri.TheBoard());
}

EditorCounts LayoutEditor::Counts() const {
    const int placed = AllTiles - ToPlace;
    return EditorCounts{placed, FreeTiles(), (4 - placed % 4) % 4};
}

void LayoutEditor::ShowCounts() {
    Tavuri.Front().ShowEditorCounts(Counts());
}

void LayoutEditor::Click(std::int32_t x, std::int32_t y, MouseButton button) {
    if (button == MouseButton::Left)
        Add(x, y);
    else if (button == MouseButton::Right)
        Remove(x, y);
}

bool LayoutEditor::Add(std::int32_t x, std::int32_t y) {
    if (ToPlace <= 0) return false;
    Board& board = Tavuri.TheBoard();
    const AddPlace p = WhatAdd(board, Tavuri.Geometry(), x, y);
    if (p.Column == -1 || p.Level <= 0) return false;
    // A tile covers two columns and two rows: an anchor past column 32 or row 18 of the map
    // would not leave room for it.
    if (p.Column > LayoutMap::Columns - 1 || p.Row > LayoutMap::Rows - 1) return false;
    if (AnyAround(board, p.Column, p.Row, p.Level)) return false;
    int n = 1;
    while (n <= AllTiles && board.Place(n).OnBoard())
        ++n;
    if (n > AllTiles) return false;
    board.PutTile(n, TilePosition{p.Column, p.Row, p.Level});
    Tavuri.Layout().Set(p.Level, p.Row - 1, p.Column - 1, 1);
    ++board.TilesLeft;
    Tavuri.FullRedraw();
    --ToPlace;
    ShowCounts();
    return true;
}

bool LayoutEditor::Remove(std::int32_t x, std::int32_t y) {
    if (ToPlace >= AllTiles) return false;
    Board& board = Tavuri.TheBoard();
    const int n = WhatTileThere(board, Tavuri.Geometry(), x, y);
    if (n < 1 || n > AllTiles) return false;
    const TilePosition p = board.Place(n);
    if (!p.OnBoard()) return false;
    // A tile with anything on top of it stays.
    if (p.Level < BoardLevels && AnyAround(board, p.Column, p.Row, p.Level + 1)) return false;
    Tavuri.Layout().Set(p.Level, p.Row - 1, p.Column - 1, 0);
    board.RemoveTile(n);
    --board.TilesLeft;
    Tavuri.FullRedraw();
    ++ToPlace;
    ShowCounts();
    return true;
}

void LayoutEditor::Hover(std::int32_t x, std::int32_t y) {
    const BoardGeometry& g = Tavuri.Geometry();
    const int hw = g.TileWidth / 2, hh = g.TileHeight / 2;
    if (x < 0 || y < 0 || hw <= 0 || hh <= 0 || x / hw >= 35 || y / hh >= 21) return;
    const AddPlace p = WhatAdd(Tavuri.TheBoard(), g, x, y);
    if (p.Column == -1) {
        GhostPlace.reset(); // the old picture stays until the next repaint
        return;
    }
    const TilePosition place{p.Column, p.Row, p.Level};
    if (GhostPlace == place) return;
    const std::optional<TilePosition> old = GhostPlace;
    GhostPlace.reset();
    if (old) Tavuri.Front().RedrawGhost(*old);
    GhostPlace = place;
    Tavuri.Front().RedrawGhost(place);
}

bool LayoutEditor::Move(EditorMove direction) {
    if (Tavuri.Mode() != GameMode::LayoutEditor) return false;
    LayoutMap& map = Tavuri.Layout();
    int dc = 0, dr = 0;
    const auto anyIn = [&map](bool columns, int first, int last) {
        for (int l = 1; l <= LayoutMap::Levels; ++l)
            for (int r = 0; r < LayoutMap::Rows; ++r)
                for (int c = 0; c < LayoutMap::Columns; ++c) {
                    const int at = columns ? c : r;
                    if (at >= first && at <= last && map.At(l, r, c) != 0) return true;
                }
        return false;
    };
    switch (direction) {
    case EditorMove::Left:
        if (anyIn(true, 0, 0)) return false;
        dc = -1;
        break;
    case EditorMove::Right:
        if (anyIn(true, 32, 33)) return false;
        dc = 1;
        break;
    case EditorMove::Top:
        if (anyIn(false, 0, 0)) return false;
        dr = -1;
        break;
    case EditorMove::Bottom:
        if (anyIn(false, 18, 19)) return false;
        dr = 1;
        break;
    }
    LayoutMap moved;
    for (int l = 1; l <= LayoutMap::Levels; ++l)
        for (int r = 0; r < LayoutMap::Rows; ++r)
            for (int c = 0; c < LayoutMap::Columns; ++c)
                if (map.At(l, r, c) != 0) moved.Set(l, r + dr, c + dc, map.At(l, r, c));
    map = moved;
    // Tile numbers stay with their tiles: all are lifted first, then put down moved.
    Board& board = Tavuri.TheBoard();
    std::array<TilePosition, AllTiles + 1> places{};
    for (int n = 1; n <= AllTiles; ++n) {
        places[static_cast<size_t>(n)] = board.Place(n);
        if (places[static_cast<size_t>(n)].OnBoard()) board.RemoveTile(n);
    }
    for (int n = 1; n <= AllTiles; ++n) {
        const TilePosition p = places[static_cast<size_t>(n)];
        if (p.OnBoard()) board.PutTile(n, TilePosition{p.Column + dc, p.Row + dr, p.Level});
    }
    Tavuri.FullRedraw();
    return true;
}

bool LayoutEditor::SaveAndExit(EditorSave kind) {
    if (Tavuri.Mode() != GameMode::LayoutEditor) return false;
    if (kind == EditorSave::Save && !CanSave) return false; // a new layout has no file yet
    Frontend& window = Tavuri.Front();
    const int remaining = AllTiles - Tavuri.Layout().PlaceCount();
    if (remaining % 4 != 0) {
        window.ShowMessage(Tavuri.GetMessage(texts::LayoutNotFinished));
        return false;
    }
    if (FreeTiles() <= 1) {
        window.ShowMessage(Tavuri.GetMessage(texts::LayoutNotPlayable));
        return false;
    }
    // A name the file could not give back is refused before any file is chosen or written.
    if (const std::string why = LayFileProblem(Title, Tavuri.Layout(), Tavuri.TheLanguage());
        !why.empty()) {
        window.ShowMessage(why);
        return false;
    }
    SharedVariables& vars = Tavuri.Shared();
    const std::string before = vars.CurrentLayoutPath;
    const std::string titleBefore = vars.CurrentLayoutTitle;
    vars.CurrentLayoutTitle = Title;
    if (kind == EditorSave::SaveAs) vars.CurrentLayoutPath.clear();
    if (kind == EditorSave::TryIt) vars.CurrentLayoutPath = TemporaryMarker;
    if (!SaveLayout()) {
        // Cancelled or not written: the editor stays open and a later "Save" writes where the
        // layout came from.
        vars.CurrentLayoutPath = before;
        vars.CurrentLayoutTitle = titleBefore;
        return false;
    }
    Leave();
    Tavuri.BeginGame();
    window.SetMenu(MenuBar::Game);
    return true;
}

bool LayoutEditor::SaveLayout() {
    Frontend& window = Tavuri.Front();
    SharedVariables& vars = Tavuri.Shared();
    const std::string directory = vars.Paths.LayoutsDir();
    std::string path = vars.CurrentLayoutPath;
    if (path.empty()) {
        const auto chosen = window.AskSaveFile(
            Tavuri.GetMessage(texts::SaveLayoutCaption),
            Tavuri.GetMessage(texts::SaveLayoutFilter) + texts::SaveLayoutPattern, directory);
        if (!chosen || chosen->empty()) return false;
        path = *chosen;
        if (FileExists(path) &&
            !window.AskYesNo(Tavuri.GetMessage(texts::PleaseConfirm),
                             Tavuri.GetMessage(texts::FileExistsQuestion) + " " + path + " ?"))
            return false;
    }
    if (path == TemporaryMarker) {
        path = directory + "Temporary";
        window.ShowMessage(Tavuri.GetMessage(texts::TemporarySaved));
    }
    if (!AsciiLower(path).ends_with(".lay")) path += ".lay";
    // A shipped layout changed by the player is saved as the player's own copy.
    path = vars.Paths.WritablePath(path);
    std::string problem;
    if (!WriteLayFile(path, vars.CurrentLayoutTitle, Tavuri.Layout(), &problem)) {
        window.ShowMessage(!problem.empty()
                               ? problem
                               : Tavuri.GetMessage(texts::LayoutNotWritten) + " \"" + path + "\".");
        return false;
    }
    vars.CurrentLayoutPath = path;
    Tavuri.IM(GameMode::Starting);
    const std::string file = FileNameOf(path);
    Register(file.size() >= 4 ? file.substr(0, file.size() - 4) : file);
    return true;
}

// The layout of that name becomes current; a name not listed yet gets its menu item and its
// hall-of-fame entries.
void LayoutEditor::Register(const std::string& name) {
    SharedVariables& vars = Tavuri.Shared();
    std::int32_t found = 0;
    for (std::int32_t n = 1; n <= vars.LayoutCount(); ++n)
        if (vars.LayoutNames[static_cast<size_t>(n - 1)] == name) found = n;
    if (found == 0) {
        vars.LayoutNames.push_back(name);
        found = vars.LayoutCount();
        Tavuri.HallOfFame().LoadLayout(found, name);
    }
    vars.ScoreCategory = found;
    vars.CheckedLayout = found;
    Tavuri.Front().LayoutsChanged();
}

void LayoutEditor::Leave() {
    GhostPlace.reset();
    Tavuri.Front().ShowEditorPanel(false, CanSave, Title);
}

void LayoutEditor::Exit() {
    if (Tavuri.Mode() != GameMode::LayoutEditor) return;
    SharedVariables& vars = Tavuri.Shared();
    Leave();
    if (vars.ScoreCategory > vars.LayoutCount()) vars.ScoreCategory = vars.LayoutCount();
    std::string path;
    if (vars.ScoreCategory >= 1) {
        const std::string& name = vars.LayoutNames[static_cast<size_t>(vars.ScoreCategory - 1)];
        std::vector<std::string> files{name + ".lay", name + ".shp"};
        if (IsShpPath(name)) files.push_back(name); // an SHP layout's name ends in ".shp"
        for (const std::string& file : files) {
            const std::string candidate = vars.Paths.FindFile("Layouts", file);
            if (FileExists(candidate)) {
                path = candidate;
                break;
            }
        }
    }
    if (path.empty() && vars.LayoutCount() >= 1) {
        vars.ScoreCategory = 1;
        path = vars.Paths.FindFile("Layouts", vars.LayoutNames[0] + ".lay");
    }
    vars.CheckedLayout = vars.ScoreCategory;
    vars.CurrentLayoutPath = path;
    Tavuri.IM(GameMode::Solitaire);
    const bool read =
        !path.empty() && (IsShpPath(path) ? Tavuri.RunShpLayout(path) : Tavuri.RunLayout(path));
    // Without a layout that can be read there is no game to go back to.
    if (!read) Tavuri.IM(GameMode::Welcome);
    Tavuri.Front().SetMenu(MenuBar::Game);
    Tavuri.Front().LayoutsChanged();
}

} // namespace tavuri
