// The controller's saved games: Save Game and Load Game with their dialogs, the quick save at
// exit and its resume at start. The file is read and checked whole before the running game is
// touched; the games fill in and take back their own state.
#include <filesystem>

#include "core/tavuri.h"
#include "core/texts.h"
#include "layouts/layout_file.h"
#include "layouts/layout_paths.h"
#include "layouts/layout_texts.h"
#include "persistence/saved_game.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/fill_in.h"

namespace tavuri {
namespace {

// Layout n as its file in the Layouts directory names it.
std::string LayoutFileName(const std::string& name) {
    return IsShpPath(name) ? name : name + ".lay";
}

} // namespace

void TTavuri::SaveGameClick(SaveSender sender) {
    // The quick save keeps the game that a pause or the loss of focus interrupted.
    if (!CanSaveIn(sender == SaveSender::Exit ? ModeInPlay() : CurrentMode)) return;
    SettleRemoval();
    std::error_code ignored;
    std::filesystem::create_directories(Vars.Paths.SavegameDir(), ignored);
    std::string path;
    if (sender == SaveSender::Exit) {
        path = Vars.Paths.SavegameDir() + QuickSaveName;
    } else {
        Window.ShowGameBoxes(false);
        // The clock stops while the player chooses, as for every dialog.
        CheckPause();
        const std::optional<std::string> chosen = Window.AskFileName(
            {true, GetMessage(texts::SaveGameTitle), GetMessage(texts::GameFilesFilter),
             texts::GameFilesPattern, Vars.Paths.SavegameDir()});
        bool go = chosen && !chosen->empty();
        if (go) {
            path = WithSavedGameExtension(*chosen);
            go = !FileExists(path) ||
                 Window.AskYesNo(GetMessage(texts::PleaseConfirm),
                                 GetMessage(texts::FileExistsQuestion) + " " + path + " ?");
        }
        UnCheckPause();
        if (!go) {
            Window.ShowGameBoxes(true);
            return;
        }
        Vars.SavedGamePath = path;
    }
    const std::string problem = SaveGameFile(path);
    // Only a quick save that reached the disk is resumed at the next start.
    if (sender == SaveSender::Exit) Vars.QuickSaved = problem.empty();
    if (!problem.empty()) Window.ShowMessage(problem);
    Window.ShowGameBoxes(true);
}

std::string TTavuri::SaveGameFile(const std::string& path) {
    SavedGame game;
    const GameMode mode = ModeInPlay();
    if (!CanSaveIn(mode) || !GameFor(mode).SaveTo(game)) return GetMessage(texts::CannotSaveGame);
    // A file that Load Game would refuse is not written: an earlier one of that name stays.
    const std::string bytes = FormatSavedGame(game);
    const SavedGameRead back = ParseSavedGame(bytes, Lang);
    const std::string refused =
        back.Game ? SavedLayoutProblem(*back.Game, Map, Lang) : back.Problem;
    if (!refused.empty()) return FillIn(GetMessage(texts::GameRefusedSave), {path, refused});
    const FileLock lock(path); // two copies quitting at once save one after the other
    if (!WriteFileAtomically(path, bytes)) return FillIn(GetMessage(texts::GameNotSaved), {path});
    return {};
}

void TTavuri::QuickSaveAtExit() {
    Vars.QuickSaved = false;
    if (CanSaveIn(ModeInPlay()) && Opts.AutoSave) SaveGameClick(SaveSender::Exit);
}

void TTavuri::LoadGameClick(SaveSender sender, const std::string& firstArgument) {
    if (CurrentMode == GameMode::Closing) return;
    Window.ShowGameBoxes(false);
    std::string path;
    if (sender == SaveSender::Exit) {
        path = IsSavedGamePath(firstArgument) ? firstArgument
                                              : Vars.Paths.SavegameDir() + QuickSaveName;
        if (!FileExists(path)) {
            Window.ShowGameBoxes(true);
            return;
        }
    } else {
        CheckPause();
        const std::optional<std::string> chosen = Window.AskFileName(
            {false, GetMessage(texts::LoadGameTitle), GetMessage(texts::GameFilesFilter),
             texts::GameFilesPattern, Vars.Paths.SavegameDir()});
        UnCheckPause();
        if (!chosen || chosen->empty()) {
            Window.ShowGameBoxes(true);
            return;
        }
        path = *chosen;
        Vars.SavedGamePath = path;
    }
    if (const std::string problem = LoadGameFile(path); !problem.empty())
        Window.ShowMessage(problem);
    Window.ShowGameBoxes(true);
}

std::string TTavuri::LoadGameFile(const std::string& path) {
    const FileRead read = ReadFile(path, SavedGameFileLimit);
    if (read.Problem != FileProblem::None)
        return FileProblemText(read.Problem, path,
                               [this](std::string_view text) { return GetMessage(text); });
    SavedGameRead parsed = ParseSavedGame(*read.Bytes, Lang);
    if (!parsed.Game) return parsed.Problem;
    return LoadSavedGame(*parsed.Game);
}

std::string TTavuri::LoadSavedGame(const SavedGame& game) {
    if (CurrentMode == GameMode::Closing) return GetMessage(texts::NoLoadWhileClosing);
    GameMode mode = GameMode::Slider;
    if (game.Kind == SavedKind::Solitaire) {
        // The layout is read whole before anything changes: a missing or damaged one leaves
        // the running game as it was.
        const std::string name = LayoutFileOfLine(game.LayoutPath);
        const std::string layoutPath = Vars.Paths.FindFile("Layouts", name);
        if (name.empty() || !FileExists(layoutPath))
            return SavedLayoutMissingMessage(layoutPath, Lang);
        LayoutMap map;
        std::string title;
        const LayoutReadResult r = IsShpPath(layoutPath) ? ReadShpFile(layoutPath, map, title)
                                                         : ReadLayFile(layoutPath, map, title);
        if (!r.Ok()) return LayoutProblem(r);
        if (std::string why = SavedLayoutProblem(game, map, Lang); !why.empty()) return why;
        SettleRemoval();
        Map = map;
        Vars.CurrentLayoutTitle = title;
        Vars.CurrentLayoutPath = layoutPath;
        Hall.ClearHallRank();
        // The game plays for its layout's table when the layout is one of the listed ones.
        for (std::int32_t n = 1; n <= Vars.LayoutCount(); ++n)
            if (LayoutFileName(Vars.LayoutNames[static_cast<size_t>(n - 1)]) == name) {
                Vars.ScoreCategory = n;
                Vars.CheckedLayout = n;
            }
        mode = GameMode::Solitaire;
    } else if (game.Kind == SavedKind::Rivers) {
        mode = GameMode::Rivers;
    }
    SettleRemoval();
    GameFor(mode).LoadFrom(game);
    RefreshCommands();
    FullRedraw();
    Window.ShowPanelHOF();
    ShowStatusMessage(texts::GameLoaded);
    return {};
}

} // namespace tavuri
