// TTavuri, the game controller: the one owner of all game state. The window forwards every
// command, click, key and timer tick to it; it routes them by GameMode to the games and asks
// the window for effects through Frontend.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "board/random.h"
#include "core/data_paths.h"
#include "core/frontend.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/mode_effects.h"
#include "core/options.h"
#include "core/play_state.h"
#include "core/status_line.h"
#include "language/language.h"
#include "layouts/layout_map.h"
#include "persistence/hall_of_fame.h"

namespace tavuri {

class Ticks;
class Music;
class Solitaire;
class TwoPlayerSolitaire;
struct SavedGame;
struct LayoutReadResult;

// The controller's variables that several parts of the program share.
struct SharedVariables {
    // The running game's category: a layout number for Solitaire, 1000.. for the other games.
    std::int32_t ScoreCategory = -1;
    std::int32_t LastLayoutNumber = 1;    // Solitaire's layout while another game ran
    std::vector<std::string> LayoutNames; // layout n is LayoutNames[n - 1]: .lay files, then .shp
    std::int32_t CheckedLayout = 0;       // the layout item that carries the check mark, 0 = none
    std::string CurrentLayoutPath;
    std::string CurrentLayoutTitle;
    std::string ProgramDir; // ends with a separator; the shipped data
    DataPaths Paths;        // where the files written go, and what the scans list
    std::string PlayerName = "Player1";
    std::int32_t GameSeed = 0; // the seed of a specific game
    bool FirstShow = false;
    GameMode ModeBeforePause = GameMode::Welcome;
    GameMode ModeBeforeInactive = GameMode::Welcome;
    bool QuickSaved = false;   // the quick save was written at the last exit
    std::string SavedGamePath; // the saved game last written or read through the dialogs

    std::int32_t LayoutCount() const { return static_cast<std::int32_t>(LayoutNames.size()); }
};

// Who asks for a save or a load: the menu (with its dialogs), or the exit and the start-up
// (the quick save, or the saved game named on the command line).
enum class SaveSender : std::uint8_t { Menu, Exit };

enum class Key : std::uint8_t { Other, Escape, Left, Up, Right, Down };

// The arrow keys held, for Hashira; only one at a time is set.
struct KeyFlags {
    bool RightHeld = false, LeftHeld = false, UpHeld = false, DownHeld = false;
    bool PrevRightHeld = false, PrevLeftHeld = false, PrevUpHeld = false;
};

class TTavuri {
public:
    TTavuri(Frontend& front, const Ticks& ticks, std::string programDir);
    TTavuri(Frontend& front, const Ticks& ticks, const DataPaths& paths);
    ~TTavuri();
    TTavuri(const TTavuri&) = delete;
    TTavuri& operator=(const TTavuri&) = delete;

    // --- Modes and routing
    void IM(GameMode mode); // the mode change; the window gets ModeEffects
    void NewGame(Sender sender = Sender::None);
    // The game that "New Game" (and "Play Same Game Again") starts now.
    GameMode NewGameMode() const;
    void InitVar();
    // Headless play (the tool): no time passes, so a cleared board ends the game at once
    // instead of waiting for its first second.
    void RunWithoutClock() { WithoutClock = true; }
    // Installs the model of a game other than Solitaire (modes 3..7) or of the editor (8).
    void PlugGame(GameMode mode, std::unique_ptr<Game> game);
    Game& GameFor(GameMode mode);
    // Sets the commands again from the mode, after a game changed what it allows (Back).
    void RefreshCommands();
    // The first steps of every starter of a game other than Solitaire: a Solitaire category is
    // kept as the layout to return to, and the pause commands take back their caption.
    void PrepareOtherGame();
    // The other games' starters ("Rivers (Easy)", "Rivers (Hard)", the welcome picture, ...).
    void FourRivers(Sender sender);
    // The end of the starters of Rivers and Memory: the mode change, the board centred and
    // painted, the side panel.
    void ShowNewGame(GameMode mode);
    // The model of a mode's game as its own type; nullptr when another one is installed.
    template <class G> G* GameAs(GameMode mode) { return dynamic_cast<G*>(&GameFor(mode)); }

    // --- The other games' starters
    void Memory(Sender sender); // "Memory (Easy)", "Memory (Hard)", welcome picture 3

    // --- Solitaire starters and layouts
    void BeginGame();
    void RandomSolitaireGame1Click(); // "Solitaire (Random)"
    void NewSpecificGame1Click();     // "Solitaire (Specific)": asks for the seed
    void TwoPlayers(Sender sender = Sender::TwoPlayers);
    void VerticalClick();
    // The seed window's buttons: GameSeed = Random(limit) + 1, returned for the field.
    std::int32_t NewGameSeed(std::int32_t limit);
    void LoadLayoutClick(std::int32_t number); // a layout item of the Layout menu
    // "Create Layout" and "Edit Layout": the layout editor on an empty or the current layout.
    void CreateLayout1Click();
    void Editlayout1Click();
    bool RunLayout(const std::string& path);
    bool RunShpLayout(const std::string& path);

    // --- Play
    void ButtonDown(MouseButton button, std::int32_t x, std::int32_t y); // game-picture point
    // The mouse on Slider's own box (box-relative points).
    void SliderUp(MouseButton button, std::int32_t x, std::int32_t y);
    void SliderMove(std::int32_t x, std::int32_t y);
    void RemovalAnimationDone();
    void Back();
    void GoBack();
    void Restart();
    void Hint();
    void WinningHint();
    void Shuffle1Click();
    void Stop();
    void PauseClick();
    void Redraw1Click(); // pop-up "Redraw": forgets the marks and paints the board again

    // --- Saved games
    void SaveGameClick(SaveSender sender = SaveSender::Menu);
    void LoadGameClick(SaveSender sender = SaveSender::Menu, const std::string& firstArgument = {});
    // The exit's quick save: QuickSaved is cleared, and set again when a game that can be
    // saved was written with "Enable automatic Quicksave" on.
    void QuickSaveAtExit();
    // Writes the running game to path; returns the problem for the player, or "".
    std::string SaveGameFile(const std::string& path);
    // Reads and checks the whole file, then replaces the running game; the problem, or "".
    // A file that fails any check leaves the running game untouched.
    std::string LoadGameFile(const std::string& path);
    // Replaces the running game by a checked saved game; the problem, or "" (a Solitaire
    // game's layout is read before anything changes).
    std::string LoadSavedGame(const SavedGame& game);

    // --- Clock and the end of a game
    void Temps();       // every 50 ms
    void Timer1timer(); // every 12 ms in modes 7, 9 and 10: the running game's step
    void WriteScore();
    void GameOver();
    void ShowScores(); // the hall-of-fame window from the menu or toolbar
    // Reads Hallfame.ini for the layouts of LayoutNames (start-up; a file that cannot be read
    // is reported and then left alone) and writes what changed (exit; false when that failed
    // and the player has not been told of such a failure yet).
    void ReadHallOfFame();
    bool WriteHallOfFame();
    // Repaints the whole board, or ends the game when the board has been cleared.
    void FullRedraw();

    // --- Texts: every text the player sees goes through the language file, with its English
    // text as key and default.
    std::string GetMessage(std::string_view text) const { return Lang.GetMessage(text); }
    Language& TheLanguage() { return Lang; }
    // What the player is told of a layout that could not be read, in the player's language.
    std::string LayoutProblem(const LayoutReadResult& r) const;
    const Language& TheLanguage() const { return Lang; }

    // --- Status line, focus, keys and options with effects
    void ShowStatus(const std::string& text);
    // Shows a message of the language file, which a switch of language then translates again.
    void ShowStatusMessage(const char* english);
    // After a switch of language: the status message, when it is one of the file's, in the new
    // language.
    void TranslateStatus();
    void FormActivate();
    void FormDeactivate();
    void CheckPause();
    void UnCheckPause();
    void FormKeyDown(Key key, bool alt);
    void FormKeyUp();
    void ShowTimeClick(); // "Show Time Left"
    void NStatus();       // "Show Moves Left"

    // --- Window geometry: the game picture and the tile size of the tileset
    void SetGamePictureSize(std::int32_t width, std::int32_t height);
    void SetTileSize(std::int32_t width, std::int32_t height);
    // Centres the board in the game picture for the game in play (see ModeInPlay).
    void SetMargeHaute();
    std::int32_t GamePictureWidth() const { return PictureWidth; }
    std::int32_t GamePictureHeight() const { return PictureHeight; }

    // --- State, read by the window and the tests; the games change it
    GameMode Mode() const { return CurrentMode; }
    // The game that play goes back to: the mode itself, or through a pause and a loss of
    // focus (in either order) the game they interrupted.
    GameMode ModeInPlay() const;
    const ModeEffects& Effects() const { return CurrentEffects; }
    Board& TheBoard() { return TileBoard; }
    const Board& TheBoard() const { return TileBoard; }
    BoardGeometry& Geometry() { return BoardGeo; }
    const BoardGeometry& Geometry() const { return BoardGeo; }
    PlayState& Play() { return PlayData; }
    const PlayState& Play() const { return PlayData; }
    Options& Settings() { return Opts; }
    const Options& Settings() const { return Opts; }
    SharedVariables& Shared() { return Vars; }
    const SharedVariables& Shared() const { return Vars; }
    LayoutMap& Layout() { return Map; }
    const LayoutMap& Layout() const { return Map; }
    const StatusLine& Status() const { return StatusText; }
    HallTable& HallOfFame() { return Hall; }
    const HallTable& HallOfFame() const { return Hall; }
    const KeyFlags& Keys() const { return KeyState; }
    KeyFlags& Keys() { return KeyState; }
    RandomGenerator& Generator() { return RandomGen; }
    Music& TheMusic() { return *Tunes; }
    const Music& TheMusic() const { return *Tunes; }
    Frontend& Front() { return Window; }
    const Ticks& TickSource() const { return TicksRef; }
    std::uint32_t Now() const;

    // Plays a sound effect when "Play sound effects" is on.
    void Sound(const char* name);
    void RedrawTile(int tile);

private:
    static GameMode NewGameMode(GameMode mode, std::int32_t category);
    void StartNewGame(GameMode mode, std::int32_t category, Sender sender);
    void StartSolitaire(bool twoPlayers);
    void SettleScoreCategory();
    void DealLayout(bool animate);
    bool ReadLayout(const std::string& path, bool shp, bool fallingBack);
    void AnnounceLayout();
    void Launch(std::int32_t category);
    void SettleRemoval();
    ModeContext ContextFor(GameMode mode);
    void FreezeClock();
    void ShowFields(const StatusFields& fields);
    bool ResultQualifies() const;
    void EnterHallOfFame();
    bool SaveHallOfFame(); // writes the table now, telling the player when it fails

    Frontend& Window;
    const Ticks& TicksRef;

    GameMode CurrentMode = GameMode::Starting;
    ModeEffects CurrentEffects;
    bool PlaySameGameAgainShown = false;
    bool PauseShowsContinue = false;
    bool WithoutClock = false;
    SharedVariables Vars;
    Options Opts;
    Board TileBoard;
    BoardGeometry BoardGeo;
    LayoutMap Map;
    PlayState PlayData;
    StatusLine StatusText;
    const char* StatusKey = nullptr; // the English text of the status message, when it has one
    StatusFields LastFields;
    KeyFlags KeyState;
    RandomGenerator RandomGen;
    HallTable Hall;
    bool HallFailureTold = false; // since the last result, or the last write that worked
    Language Lang;
    std::int32_t PictureWidth = 704, PictureHeight = 468;

    std::unique_ptr<Solitaire> OnePlayerGame;
    std::unique_ptr<TwoPlayerSolitaire> TwoPlayerGame;
    std::unique_ptr<Music> Tunes;
    std::array<std::unique_ptr<Game>, 9> OtherGames; // indexed by mode 3..8
    Game Idle;                                       // every mode without a game
};

} // namespace tavuri
