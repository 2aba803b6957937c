// The controller's core: construction, the mode change, "New game", routing of clicks and
// commands, the status line, the pause on focus loss and the keys.
#include "core/tavuri.h"

#include "audio/music.h"
#include "board/solitaire.h"
#include "core/texts.h"
#include "games/clicks/clicks.h"
#include "games/hashira/hashira.h"
#include "games/memory/memory.h"
#include "games/rivers/rivers.h"
#include "games/slider/slider.h"
#include "layouts/layout_editor.h"
#include "platform/ticks.h"

namespace tavuri {
namespace {

bool InCategories(std::int32_t category, std::initializer_list<std::int32_t> categories) {
    for (auto c : categories)
        if (c == category) return true;
    return false;
}

} // namespace

TTavuri::TTavuri(Frontend& front, const Ticks& ticks, std::string programDir)
    : TTavuri(front, ticks, DataPaths(std::move(programDir))) {}

// The Solitaire, two-player and music objects are built in the initializer list. Every other game
// is installed through PlugGame. Showing " " puts the status line in its settled state, so the
// first ticks return nothing.
TTavuri::TTavuri(Frontend& front, const Ticks& ticks, const DataPaths& paths)
    : Window(front), TicksRef(ticks), OnePlayerGame(std::make_unique<Solitaire>(*this)),
      TwoPlayerGame(std::make_unique<TwoPlayerSolitaire>(*this)),
      Tunes(std::make_unique<Music>(*this)) {
    Vars.Paths = paths;
    Vars.ProgramDir = paths.ProgramDir();
    Vars.CurrentLayoutTitle = GetMessage(texts::ExternalLayout);
    TileBoard.TilesAtStart = TileBoard.TilesLeft = 144;
    PlugGame(GameMode::Hashira, std::make_unique<Hashira>(*this));
    SetMargeHaute();
    StatusText.Show(" ");
    PlugGame(GameMode::Rivers, std::make_unique<Rivers>(*this));
    PlugGame(GameMode::Clicks, std::make_unique<ClicksGame>(*this));
    PlugGame(GameMode::Slider, std::make_unique<Slider>(*this));
    PlugGame(GameMode::Memory, std::make_unique<tavuri::Memory>(*this));
    PlugGame(GameMode::LayoutEditor, std::make_unique<LayoutEditor>(*this));
}

TTavuri::~TTavuri() = default;

std::uint32_t TTavuri::Now() const {
    return TicksRef.TickCount();
}

void TTavuri::Sound(const char* name) {
    if (Opts.PlaySounds) Window.PlayWave(name);
}

void TTavuri::RedrawTile(int tile) {
    Window.RedrawTile(tile, TileBoard.Place(tile));
}

// --- Modes and routing

void TTavuri::IM(GameMode mode) {
    // The background is repainted when leaving or entering Slider or Hashira and when entering the
    // Welcome..GameOverScreen range. A switch between two different board-using modes drops the
    // hall-of-fame rank. Once any game mode is entered, PlaySameGameAgainShown stays set; IM never
    // clears it.
    const GameMode old = CurrentMode;
    if (old == GameMode::Slider || old == GameMode::Hashira) Window.ShowFond();
    if (mode != old && UsesBoard(mode) && UsesBoard(old)) Hall.ClearHallRank();
    CurrentMode = mode;
    if (IsGame(mode)) PlaySameGameAgainShown = true;
    if (mode == GameMode::Slider || mode == GameMode::Hashira ||
        (mode >= GameMode::Welcome && mode <= GameMode::GameOverScreen))
        Window.ShowFond();
    CurrentEffects = ModeEffectsFor(mode, ContextFor(mode));
    Window.ApplyMode(CurrentEffects);
}

ModeContext TTavuri::ContextFor(GameMode mode) {
    ModeContext context;
    context.FirstShow = Vars.FirstShow;
    context.PlaySameGameAgain = PlaySameGameAgainShown;
    // Modes without an installed game ask Idle.
    context.SliderUndoAvailable = GameFor(mode).BackAvailable();
    context.PauseShowsContinue = PauseShowsContinue;
    context.CoolMouse = Opts.CoolMouse;
    context.AnimateCursor = Opts.AnimateCursor;
    return context;
}

// Compares with the effects last sent, so the window gets ApplyMode only when something changed.
void TTavuri::RefreshCommands() {
    const ModeEffects effects = ModeEffectsFor(CurrentMode, ContextFor(CurrentMode));
    if (effects == CurrentEffects) return;
    CurrentEffects = effects;
    Window.ApplyMode(CurrentEffects);
}

void TTavuri::PrepareOtherGame() {
    // Categories below 1000 are Solitaire layout numbers. That layout is kept so Solitaire can
    // return to it.
    if (Vars.ScoreCategory < 1000) Vars.LastLayoutNumber = Vars.ScoreCategory;
    PauseShowsContinue = false;
}

void TTavuri::PlugGame(GameMode mode, std::unique_ptr<Game> game) {
    // The mode's enum value indexes OtherGames directly. A game for a mode outside
    // Rivers..LayoutEditor is dropped and destroyed.
    const auto index = static_cast<size_t>(mode);
    if (mode >= GameMode::Rivers && mode <= GameMode::LayoutEditor)
        OtherGames[index] = std::move(game);
}

// Solitaire and TwoPlayer have their own objects. An empty slot or a mode past the array falls
// back to Idle.
Game& TTavuri::GameFor(GameMode mode) {
    if (mode == GameMode::Solitaire) return *OnePlayerGame;
    if (mode == GameMode::TwoPlayer) return *TwoPlayerGame;
    const auto index = static_cast<size_t>(mode);
    if (index < OtherGames.size() && OtherGames[index]) return *OtherGames[index];
    return Idle;
}

void TTavuri::NewGame(Sender sender) {
    if (CurrentMode == GameMode::Closing) return;
    StartNewGame(CurrentMode, Vars.ScoreCategory, sender);
}

// The first rule that holds wins: the game on show, else the category of the last game.
GameMode TTavuri::NewGameMode(GameMode m, std::int32_t c) {
    using M = GameMode;
    // The order of the checks matters. For mode Rivers with category 1040, the Hashira rule comes
    // first and wins. For mode Solitaire with category 1021, the Clicks rule gives Clicks.
    if (m == M::Hashira || c == 1040) return M::Hashira;
    if (m == M::Slider || InCategories(c, {1030, 1031})) return M::Slider;
    if (m == M::Clicks || InCategories(c, {1020, 1021, 1022})) return M::Clicks;
    if (m == M::Memory || InCategories(c, {1010, 1011})) return M::Memory;
    if (m == M::Rivers || InCategories(c, {1000, 1001})) return M::Rivers;
    if (m == M::TwoPlayer) return M::TwoPlayer;
    return M::Solitaire;
}

GameMode TTavuri::NewGameMode() const {
    return NewGameMode(CurrentMode, Vars.ScoreCategory);
}

void TTavuri::StartNewGame(GameMode m, std::int32_t c, Sender sender) {
    // The two Solitaire modes have their own starters. Every other mode starts through its game
    // object.
    switch (const GameMode mode = NewGameMode(m, c)) {
    case GameMode::TwoPlayer:
        TwoPlayers(sender);
        break;
    case GameMode::Solitaire:
        RandomSolitaireGame1Click();
        break;
    default:
        GameFor(mode).Start(sender);
    }
}

void TTavuri::Memory(Sender sender) {
    if (CurrentMode == GameMode::Closing) return;
    GameFor(GameMode::Memory).Start(sender);
}

void TTavuri::FourRivers(Sender sender) {
    if (CurrentMode != GameMode::Closing) GameFor(GameMode::Rivers).Start(sender);
}

void TTavuri::ShowNewGame(GameMode mode) {
    // The mode is changed first, so SetMargeHaute centres the board for the new game.
    IM(mode);
    SetMargeHaute();
    FullRedraw();
    Window.ShowPanelHOF();
}

void TTavuri::InitVar() {
    // A pending removal is finished on the old game before its play state is reset.
    SettleRemoval();
    PlayData.ResetForNewGame(Now());
    TileBoard.FreeCount = 0;
    TileBoard.MovesLeft = 0;
    StatusText.StatusBounce = false;
}

// --- Status line

void TTavuri::ShowStatus(const std::string& text) {
    // Clearing the key keeps TranslateStatus from replacing a literal text.
    StatusKey = nullptr;
    StatusText.Show(text);
}

void TTavuri::ShowStatusMessage(const char* english) {
    StatusText.Show(GetMessage(english));
    // Only the pointer is kept and read again by TranslateStatus, so the text must outlive it.
    StatusKey = english;
}

void TTavuri::TranslateStatus() {
    if (StatusKey) StatusText.Show(GetMessage(StatusKey));
}

// --- Play

void TTavuri::ButtonDown(MouseButton button, std::int32_t x, std::int32_t y) {
    SettleRemoval();
    const GameMode m = CurrentMode;
    // Only Solitaire..Clicks and the layout editor take board clicks. The point becomes
    // board-relative. Only the editor receives buttons other than Left.
    if (!(m >= GameMode::Solitaire && m <= GameMode::Clicks) && m != GameMode::LayoutEditor) return;
    x -= BoardGeo.BoardOriginX;
    y -= BoardGeo.BoardOriginY;
    if (button != MouseButton::Left && m != GameMode::LayoutEditor) return;
    GameFor(m).Click(x, y, button);
}

void TTavuri::SliderUp(MouseButton button, std::int32_t x, std::int32_t y) {
    // Slider's points are already relative to its box, so no board offset is subtracted.
    if (CurrentMode == GameMode::Slider) GameFor(CurrentMode).Click(x, y, button);
}

void TTavuri::SliderMove(std::int32_t x, std::int32_t y) {
    if (CurrentMode == GameMode::Slider) GameFor(CurrentMode).Hover(x, y);
}

void TTavuri::RemovalAnimationDone() {
    SettleRemoval();
}

// A removal still sliding on screen is completed before anything else happens, as if the
// event had waited for the animation to end.
void TTavuri::SettleRemoval() {
    // Only a pending removal triggers FinishRemoval, so calling this repeatedly is harmless.
    if (PlayData.PendingRemoval) GameFor(CurrentMode).FinishRemoval();
}

void TTavuri::Back() {
    SettleRemoval();
    // A game that handles Back itself ends the command here. Otherwise a move is taken back only
    // from a partly cleared board, and a bouncing status line is stopped.
    if (GameFor(CurrentMode).BackFirst()) return;
    if (TileBoard.TilesLeft != 0 && TileBoard.TilesLeft != TileBoard.TilesAtStart) GoBack();
    if (StatusText.StatusBounce) {
        StatusText.StatusBounce = false;
        ShowStatus(texts::StatusCleared);
    }
}

void TTavuri::GoBack() {
    SettleRemoval();
    GameFor(CurrentMode).GoBack();
}

void TTavuri::Restart() {
    SettleRemoval();
    const GameMode m = CurrentMode;
    // Restart applies only to Solitaire, Rivers and Clicks boards that are partly cleared.
    if (m != GameMode::Solitaire && m != GameMode::Rivers && m != GameMode::Clicks) return;
    if (TileBoard.TilesLeft == 0 || TileBoard.TilesLeft == TileBoard.TilesAtStart) return;
    while (TileBoard.TilesLeft < TileBoard.TilesAtStart) {
        const std::int32_t before = TileBoard.TilesLeft;
        GameFor(m).GoBack();
        // Guards against an endless loop when GoBack adds no tiles back.
        if (TileBoard.TilesLeft <= before) break; // nothing more can be taken back
    }
    Window.ClearHover();
    PlayData.Clock.Restart(Now());
    ShowStatusMessage(texts::GameRestarted);
}

void TTavuri::Hint() {
    SettleRemoval();
    GameFor(CurrentMode).Hint();
}

void TTavuri::WinningHint() {
    SettleRemoval();
    GameFor(CurrentMode).WinningHint();
}

void TTavuri::Shuffle1Click() {
    SettleRemoval();
    const GameMode m = CurrentMode;
    // Nothing is shuffled once the game is finished or the board is empty.
    if (PlayData.GameFinished || TileBoard.TilesLeft == 0) return;
    if (m != GameMode::Solitaire && m != GameMode::TwoPlayer && m != GameMode::Rivers) return;
    GameFor(m).Shuffle();
}

void TTavuri::Redraw1Click() {
    SettleRemoval();
    // Games whose selection is part of their state keep it; the others lose the selection and the
    // hint.
    if (!GameFor(CurrentMode).SelectionIsState()) PlayData.ClearSelectionAndHint();
    FullRedraw();
}

// --- Pause, focus and dialogs

void TTavuri::Timer1timer() {
    if (CurrentMode == GameMode::Closing) return;
    // The running game advances one step; during Closing nothing steps.
    GameFor(CurrentMode).Step();
}

void TTavuri::FreezeClock() {
    // The two-player flag is passed so the clock knows which game it is freezing.
    PlayData.Clock.Freeze(Now(), CurrentMode == GameMode::TwoPlayer);
}

void TTavuri::PauseClick() {
    SettleRemoval();
    // A second click resumes. It restores the interrupted mode, restarts the clock from now and
    // repaints the board.
    if (CurrentMode == GameMode::Paused) {
        PauseShowsContinue = false;
        IM(Vars.ModeBeforePause);
        PlayData.Clock.Resume(Now());
        FullRedraw();
        return;
    }
    // Only game modes can be paused, so ModeBeforePause always holds a game.
    if (!IsGame(CurrentMode)) return;
    Vars.ModeBeforePause = CurrentMode;
    FreezeClock();
    PauseShowsContinue = true;
    IM(GameMode::Paused);
}

void TTavuri::FormDeactivate() {
    // Returning early keeps a second deactivation from storing Inactive as the mode to go back to.
    if (CurrentMode == GameMode::Inactive) return;
    SettleRemoval();
    Vars.ModeBeforeInactive = CurrentMode;
    FreezeClock();
    IM(GameMode::Inactive);
}

void TTavuri::FormActivate() {
    if (CurrentMode != GameMode::Inactive) return;
    IM(Vars.ModeBeforeInactive);
    PlayData.Clock.Resume(Now());
    FullRedraw();
}

void TTavuri::CheckPause() {
    // Focus loss pauses only when the option is on.
    if (Opts.GoCheckPause && CurrentMode != GameMode::Inactive) FormDeactivate();
}

void TTavuri::UnCheckPause() {
    if (CurrentMode != GameMode::Inactive) return;
    // With the option off, the mode stays Inactive and only the background is repainted.
    if (Opts.GoCheckPause)
        FormActivate();
    else
        Window.ShowFond();
}

// --- Keys

void TTavuri::FormKeyDown(Key key, bool alt) {
    // Escape without Alt closes the window. The arrow flags record only the latest key, and the
    // previous Right, Left and Up values are kept; Down has no previous flag.
    if (key == Key::Escape && !alt) Window.CloseWindow();
    KeyState.PrevRightHeld = KeyState.RightHeld;
    KeyState.PrevLeftHeld = KeyState.LeftHeld;
    KeyState.PrevUpHeld = KeyState.UpHeld;
    KeyState.RightHeld = key == Key::Right;
    KeyState.LeftHeld = key == Key::Left;
    KeyState.UpHeld = key == Key::Up;
    KeyState.DownHeld = key == Key::Down;
}

void TTavuri::FormKeyUp() {
    // Any key release clears all four flags, whichever key was released.
    KeyState.RightHeld = KeyState.LeftHeld = KeyState.UpHeld = KeyState.DownHeld = false;
}

// --- Options with effects and the window's geometry

void TTavuri::ShowTimeClick() {
    Opts.ShowTime = !Opts.ShowTime;
    // Turning the option on waits for the next update. Turning it off blanks the time field at
    // once.
    if (Opts.ShowTime) return;
    StatusFields fields = LastFields;
    fields.Time.clear();
    ShowFields(fields);
}

void TTavuri::NStatus() {
    Opts.Moves = !Opts.Moves;
    // As with the time: only turning "Moves" off changes the fields now.
    if (Opts.Moves) return;
    StatusFields fields = LastFields;
    fields.MovesLeft.clear();
    ShowFields(fields);
}

void TTavuri::ShowFields(const StatusFields& fields) {
    // Identical fields are not sent again; LastFields is what the window shows.
    if (fields == LastFields) return;
    LastFields = fields;
    Window.ShowStatusFields(fields);
}

void TTavuri::SetGamePictureSize(std::int32_t width, std::int32_t height) {
    PictureWidth = width;
    PictureHeight = height;
    SetMargeHaute();
}

void TTavuri::SetMargeHaute() {
    // ModeInPlay keeps a paused or inactive game centred as it was while it ran.
    BoardGeo.SetMargeHaute(ModeInPlay(), PictureWidth, PictureHeight);
}

GameMode TTavuri::ModeInPlay() const {
    // A pause is never taken while the window is inactive, so one pass resolves both.
    GameMode mode = CurrentMode;
    if (mode == GameMode::Inactive) mode = Vars.ModeBeforeInactive;
    if (mode == GameMode::Paused) mode = Vars.ModeBeforePause;
    return mode;
}

void TTavuri::SetTileSize(std::int32_t width, std::int32_t height) {
    // The board is centred again for the new tile size.
    BoardGeo.TileWidth = width;
    BoardGeo.TileHeight = height;
    SetMargeHaute();
}

} // namespace tavuri
