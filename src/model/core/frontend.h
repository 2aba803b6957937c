// The effects the controller asks of the window: sounds, repaints, texts and dialogs. The game
// window implements it; tests use a recording fake. Calls are synchronous unless noted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "core/mode_effects.h"
#include "layouts/editor_counts.h"

namespace tavuri {

// The three fields of the status bar; an empty text blanks its field.
struct StatusFields {
    std::string TilesLeft, MovesLeft, Time;
    friend bool operator==(const StatusFields&, const StatusFields&) = default;
};

// The two players' strip of the side panel, painted on every clock tick.
struct PlayerTimes {
    std::string Time1, Time2; // "mm:ss": finished turns plus the running one
    bool PlayerTwoToMove = false;
    bool MoverLabelShown = true; // the mover's label blinks
};

// One tile of the removal animation: it slides along its row, a column per step, towards the
// nearer side, and is no longer drawn once it reaches column 0 or 34.
struct TileSlide {
    int Tile = 0;
    TilePosition From;
    int Direction = 0; // -1 left, +1 right, 0 not drawn at all (starts in column 34)
    int Steps = 0;     // steps until it leaves
    // Its column after the given step (it stays where it left).
    int ColumnAt(int step) const { return From.Column + Direction * (step < Steps ? step : Steps); }
};

struct RemovalAnimation {
    std::array<TileSlide, 2> Tiles;
    int Steps = 0; // both have left after this many steps
};

// A Rivers tile sliding along the path that joined it to its partner: the places it stands on,
// from where it stood before to where it stops, next to the partner.
struct RiverSlide {
    int Tile = 0;
    std::vector<TilePosition> Path;
};

// The labels of the end-of-game window "Board finished !".
struct GameOverLabels {
    std::string Label1 = "Congratulations !";
    std::string Label2 = "You finished the board...";
    bool EnterFame = false; // "And you enter the Hall of Fame !"
    std::string FinalTime;
    int FinalTimeShiftLeft = 0; // pixels the FinalTime label moves left
    int Picture = 2;            // 2, 5, 8 or 11: which side-panel picture it shows (1-based)
};

// A file dialog: its title, its one file type and the directory it opens in.
struct FileDialogRequest {
    bool Save = false;         // the save dialog, else the open dialog
    std::string Title;         // translated by the controller
    std::string FilterName;    // "Tavuri game files", translated by the controller
    std::string FilterPattern; // "*.tav"
    std::string Directory;
};

enum class HallWindowResult { Ok, Launch };

struct HallWindowOutcome {
    HallWindowResult Result = HallWindowResult::Ok;
    std::int32_t Category = 0; // the category selected when it closed
};

// The menu bars the window can show: the game menu `VO` and the editor menu `EditorMenu`.
enum class MenuBar : std::uint8_t { Game, Editor };

class Frontend {
public:
    virtual ~Frontend() = default;

    virtual void PlayWave(std::string_view name) = 0; // "select", "done" or "noway"

    virtual void FullRedraw() = 0;                             // the whole board picture
    virtual void RedrawTile(int tile, TilePosition place) = 0; // the neighbourhood of a tile
    // Repaints a rectangle of the board picture and shows it before returning, inside the
    // running handler (each settling pass of Clicks).
    virtual void RedrawAreaNow(int left, int top, int width, int height) {
        (void)left, (void)top, (void)width, (void)height;
        FullRedraw();
    }
    virtual void ShowFond() = 0;     // the background painted over the board (hides it)
    virtual void ShowPanelHOF() = 0; // the hall-of-fame side panel
    virtual void ClearHover() = 0;   // no tile is marked as under the pointer any more
    // A game with a box and side panel of its own (Hashira's well): the box repaints from the
    // game's state, or the panel shows its texts and next pieces again.
    virtual void PaintGameBox() = 0;
    virtual void ShowGamePanel() = 0;

    virtual void ShowStatusText(const std::string& text) = 0; // the status line's text panel
    virtual void ShowStatusFields(const StatusFields& fields) = 0;
    virtual void ShowPlayerTimes(const PlayerTimes& times) = 0;
    virtual void ApplyMode(const ModeEffects& effects) = 0;

    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    virtual bool AskOkCancel(const std::string& caption, const std::string& text) = 0;
    virtual void ShowMessage(const std::string& text) = 0;

    // Modal windows. The seed window returns its field's text, or nothing when closed by its
    // close box; its two seed buttons call TTavuri::NewGameSeed.
    virtual void ShowGameOver(const GameOverLabels& labels) = 0;
    virtual HallWindowOutcome ShowHallWindow(std::int32_t category, bool openedFromGame) = 0;
    virtual std::optional<std::string> ShowRandomWindow(std::int32_t gameSeed) = 0;

    // Starts the removal animation (display only) and returns; the window calls
    // TTavuri::RemovalAnimationDone when it has ended.
    virtual void AnimateRemoval(const RemovalAnimation& animation) = 0;
    // Shows a Rivers slide step by step and returns; the board model already holds the tile at
    // its last place. The window calls TTavuri::RemovalAnimationDone when it has ended.
    virtual void AnimateRiverSlide(const RiverSlide& slide) = 0;

    virtual void CloseWindow() = 0; // a close request, as the window's close box makes

    // --- The layout editor and the Layout menu; the headless windows need none of them.
    // Makes a menu bar the window's own (SetMenu).
    virtual void SetMenu(MenuBar bar) { (void)bar; }
    // Shows or hides the editor panel (the toolbar stays hidden while it shows); the title
    // goes into its edit box, and "Save" is offered or not.
    virtual void ShowEditorPanel(bool visible, bool saveEnabled, const std::string& title) {
        (void)visible, (void)saveEnabled, (void)title;
    }
    virtual void ShowEditorCounts(const EditorCounts& counts) { (void)counts; }
    // Repaints the area of the editor's ghost tile at a 1-based place.
    virtual void RedrawGhost(TilePosition place) { (void)place; }
    // The save dialog: the chosen path, or nothing when the player cancelled.
    virtual std::optional<std::string> AskSaveFile(const std::string& caption,
                                                   const std::string& filter,
                                                   const std::string& directory) {
        (void)caption, (void)filter, (void)directory;
        return std::nullopt;
    }
    // The Layout menu follows LayoutNames (a layout was added) and the checked layout.
    virtual void LayoutsChanged() {}
    // The chosen file's path, or nothing when the player cancelled.
    virtual std::optional<std::string> AskFileName(const FileDialogRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // Hides the boxes of Slider and Hashira (while a file dialog is open), or shows them again
    // as the mode wants.
    virtual void ShowGameBoxes(bool shown) { (void)shown; }
};

} // namespace tavuri
