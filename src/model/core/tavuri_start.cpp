// Starting Solitaire: the deal on the current layout for one or two players, the specific
// game's seed, the Vertical Variation switch, and reading layouts from the Layout menu.
#include "board/deal.h"
#include "core/tavuri.h"
#include "core/texts.h"
#include "layouts/layout_file.h"
#include "layouts/layout_paths.h"
#include "platform/ticks.h"

namespace tavuri {

// Clearing RandomSeed1 deals from the generator instead of the typed seed, and lets StartSolitaire
// animate the deal when Animate is on.
void TTavuri::RandomSolitaireGame1Click() {
    Opts.RandomSeed1 = false;
    BeginGame();
}

void TTavuri::NewSpecificGame1Click() {
    Opts.RandomSeed1 = true;
    // A cancelled seed window returns nothing and the previous GameSeed stays; only returned text
    // is parsed into a new seed.
    if (const auto text = Window.ShowRandomWindow(Vars.GameSeed)) Vars.GameSeed = ParseSeed(*text);
    RandomGen.Randomize(TicksRef);
    BeginGame();
}

std::int32_t TTavuri::NewGameSeed(std::int32_t limit) {
    Vars.GameSeed = RandomGen.Random(limit) + 1;
    return Vars.GameSeed;
}

void TTavuri::BeginGame() {
    StartSolitaire(false);
}

void TTavuri::TwoPlayers(Sender) {
    StartSolitaire(true);
}

// A game of another kind leaves ScoreCategory at 1000 or more: Solitaire takes back the
// checked layout, or the one it last played.
void TTavuri::SettleScoreCategory() {
    if (Vars.ScoreCategory < 1000) return;
    // A layout number outside 1..LayoutCount cannot be taken back. For example, after a Slider
    // game at 1030 with CheckedLayout 3 of 10, the category becomes 3; with CheckedLayout 0 it
    // becomes LastLayoutNumber.
    const bool checked = Vars.CheckedLayout >= 1 && Vars.CheckedLayout <= Vars.LayoutCount();
    Vars.ScoreCategory = checked ? Vars.CheckedLayout : Vars.LastLayoutNumber;
}

void TTavuri::StartSolitaire(bool twoPlayers) {
    if (CurrentMode == GameMode::Closing) return;
    // Without a layout read there is nothing to deal: an empty board would count as won.
    if (Map.PlaceCount() == 0) {
        Window.ShowMessage(GetMessage(texts::NoLayoutLoaded));
        return;
    }
    InitVar();
    PauseShowsContinue = false;
    SettleScoreCategory();
    PutLayoutOnBoard(TileBoard, Map);

    // In these modes the board is not on screen, so no empty board is painted before the deal.
    const bool hidden = CurrentMode == GameMode::Starting ||
                        CurrentMode == GameMode::LayoutEditor || CurrentMode == GameMode::Welcome;
    if (Opts.Animate && !hidden && !Opts.RandomSeed1) FullRedraw();
    if (!twoPlayers && CurrentMode != GameMode::LayoutEditor) IM(GameMode::Solitaire);
    DealLayout(Opts.Animate && CurrentMode != GameMode::LayoutEditor && !Opts.RandomSeed1);
    if (twoPlayers) {
        ShowStatusMessage(texts::TwoPlayerStarted);
        IM(GameMode::TwoPlayer);
    }

    SetMargeHaute();
    // The seed is appended right after the text's closing "#", so seed 1234 reads "...Random Seed
    // #1234".
    if (Vars.GameSeed > 0 && Opts.RandomSeed1)
        ShowStatus(GetMessage(texts::SpecificBoardStarted) + std::to_string(Vars.GameSeed));
    FullRedraw();
    Window.ShowPanelHOF();
    const std::string noMoves = texts::NoMoreMovesIndent + GetMessage(texts::NoMoreMoves);
    // This keeps a status message already running past position 1, unless that message is the
    // no-moves notice left from the last game, which is replaced.
    if (!(StatusText.StatusPos > 1 && StatusText.StatusMessage() != noMoves))
        ShowStatusMessage(texts::NewGameStarted);
    // The clock starts only after the deal and the redraw, so animation time is not counted.
    PlayData.Clock.Start(Now());
}

void TTavuri::DealLayout(bool animate) {
    TilePlacedHook placed;
    // Without animation the hook stays empty and no tile is drawn until the full redraw.
    if (animate) placed = [this](int tile) { RedrawTile(tile); };
    if (Opts.Winnable) {
        // A false result from the winnable deal only adds a message; the function returns either
        // way and does not fall through to the plain deal.
        if (!CreateBoard(TileBoard, Map, RandomGen, TicksRef, Opts.RandomSeed1, Vars.GameSeed,
                         placed))
            Window.ShowMessage(GetMessage(WinnableFallbackMessage));
        return;
    }
    SeedForDeal(RandomGen, TicksRef, Opts.RandomSeed1, Vars.GameSeed);
    PlainDeal(TileBoard, RandomGen, placed);
}

void TTavuri::VerticalClick() {
    if (CurrentMode == GameMode::Starting || CurrentMode == GameMode::Welcome) {
        Opts.Vertical = !Opts.Vertical;
    } else if (CurrentMode == GameMode::Solitaire) {
        // Switching during a Solitaire game restarts it, so the player must confirm first; in
        // other modes the click does nothing.
        if (!Window.AskOkCancel(GetMessage(texts::VerticalCaption),
                                GetMessage(texts::VerticalQuestion)))
            return;
        BeginGame();
        Opts.Vertical = !Opts.Vertical;
    }
}

// --- Layouts

void TTavuri::LoadLayoutClick(std::int32_t number) {
    // Numbers outside the listed layouts are ignored, with no message.
    if (number < 1 || number > Vars.LayoutCount()) return;
    const std::string& name = Vars.LayoutNames[static_cast<size_t>(number - 1)];
    const bool shp = IsShpPath(name);
    // A layout that cannot be read leaves the running game as it was, its category included.
    const SharedVariables before = Vars;
    Vars.CurrentLayoutPath = LayoutFile(Vars.Paths, name);
    Vars.ScoreCategory = number;
    Vars.CheckedLayout = number;
    const bool read =
        shp ? RunShpLayout(Vars.CurrentLayoutPath) : RunLayout(Vars.CurrentLayoutPath);
    if (read) return;
    Vars.CurrentLayoutPath = before.CurrentLayoutPath;
    Vars.ScoreCategory = before.ScoreCategory;
    Vars.CheckedLayout = before.CheckedLayout;
}

std::string TTavuri::LayoutProblem(const LayoutReadResult& r) const {
    return LayoutProblemText(r, Lang);
}

bool TTavuri::RunLayout(const std::string& path) {
    return ReadLayout(path, false, false);
}

bool TTavuri::RunShpLayout(const std::string& path) {
    return ReadLayout(path, true, false);
}

bool TTavuri::ReadLayout(const std::string& path, bool shp, bool fallingBack) {
    LayoutMap map;
    std::string title;
    const LayoutReadResult r = shp ? ReadShpFile(path, map, title) : ReadLayFile(path, map, title);
    if (r.Error == LayoutError::WrongTag && !fallingBack) {
        // Fall back to "Traditional" (or layout 1), once: a fallback that fails too stops here,
        // with one message that says both.
        std::int32_t number = 1;
        // The search stops at 999 because categories below 1000 are layout numbers. When
        // "Traditional" is absent, layout 1 is used.
        for (std::int32_t n = 1; n <= Vars.LayoutCount() && n <= 999; ++n)
            if (Vars.LayoutNames[static_cast<size_t>(n - 1)] == texts::TraditionalLayout) {
                number = n;
                break;
            }
        // With no layouts listed, number 1 exceeds the count and the fallback name is empty.
        const std::string fallback =
            number <= Vars.LayoutCount() ? Vars.LayoutNames[static_cast<size_t>(number - 1)] : "";
        if (fallback.empty() || IsShpPath(fallback)) {
            Window.ShowMessage(LayoutProblem(r) + "\r\n" + GetMessage(texts::NoFallbackLayout));
            return false;
        }
        const std::string fallbackPath = Vars.Paths.FindFile("Layouts", fallback + ".lay");
        LayoutMap fallbackMap;
        std::string fallbackTitle;
        // The fallback is read here only as a check, so a failing fallback produces one combined
        // message; the recursive call reads it again.
        if (!ReadLayFile(fallbackPath, fallbackMap, fallbackTitle).Ok()) {
            Window.ShowMessage(LayoutProblem(r) + "\r\n" + GetMessage(texts::NoFallbackLayout));
            return false;
        }
        // Even when the fallback succeeds, the original problem is still reported.
        Window.ShowMessage(LayoutProblem(r));
        Vars.ScoreCategory = number;
        Vars.CurrentLayoutPath = fallbackPath;
        return ReadLayout(Vars.CurrentLayoutPath, false, true);
    }
    if (!r.Ok()) {
        Window.ShowMessage(LayoutProblem(r));
        return false;
    }
    // Map and title change only after a successful read, so a failed read leaves the current
    // layout in play.
    Map = map;
    Vars.CurrentLayoutTitle = title;
    Hall.ClearHallRank();
    AnnounceLayout();
    return true;
}

void TTavuri::AnnounceLayout() {
    // On the first show the title line replaces the layout notice, and no game is started.
    if (Vars.FirstShow) {
        ShowStatusMessage(texts::TitleLine);
        return;
    }
    ShowStatus(GetMessage(texts::Layout) + " \u201C" + Vars.CurrentLayoutTitle + "\u201D " +
               GetMessage(texts::Selected));
    BeginGame();
}

} // namespace tavuri
