// The clock tick, the status fields, the end of a game and Stop.
#include <initializer_list>

#include "audio/music.h"
#include "core/tavuri.h"
#include "core/texts.h"

namespace tavuri {
namespace {

bool InModes(GameMode mode, std::initializer_list<GameMode> modes) {
    for (GameMode m : modes)
        if (m == mode) return true;
    return false;
}

// Categories whose value is a score: Slider and Hashira rank higher scores first.
bool IsSliderOrHashira(std::int32_t c) {
    return c == 1030 || c == 1031 || c == 1040;
}
bool IsClicks(std::int32_t c) {
    return c >= 1020 && c <= 1022;
}

} // namespace

void TTavuri::Temps() {
    using M = GameMode;
    for (const auto& game : OtherGames)
        if (game) game->TickInAnyMode();
    GameFor(CurrentMode).Tick();
    if (CurrentMode >= M::Solitaire && CurrentMode <= M::Memory) {
        PlayData.Clock.UpdateElapsed(Now());
        if (PlayData.Clock.TotalSeconds() > TimeLimitSeconds) {
            Stop();
            ShowStatusMessage(texts::TimeIsUp);
        }
    }
    if (CurrentMode == M::Clicks) PlayData.Clock.ElapsedSeconds = TileBoard.TilesLeft;
    WriteScore();
    if (const auto shown = StatusText.Tick(Opts.CoolStatus)) Window.ShowStatusText(*shown);
    Tunes->CheckEnd();
}

void TTavuri::WriteScore() {
    using M = GameMode;
    const M m = CurrentMode;
    if (m == M::Starting || m > M::Slider || PlayData.GameFinished) {
        ShowFields({});
        return;
    }
    GameFor(m).CountMoves();
    StatusFields fields;
    fields.TilesLeft = std::to_string(TileBoard.TilesLeft);
    if (Opts.Moves && InModes(m, {M::Solitaire, M::TwoPlayer, M::Rivers, M::Clicks}))
        fields.MovesLeft = std::to_string(TileBoard.MovesLeft);
    if (Opts.ShowTime && InModes(m, {M::Solitaire, M::Rivers, M::Memory}))
        fields.Time = FormatMinutesSeconds(PlayData.Clock.TotalSeconds());
    ShowFields(fields);
    if (TileBoard.MovesLeft > 0) StatusText.StatusBounce = false;

    if (TileBoard.MovesLeft == 0 && m == M::Clicks && !PlayData.GiveUpAsked) {
        PlayData.GiveUpAsked = true;
        if (Window.AskYesNo(GetMessage(texts::GameOverCaption),
                            GetMessage(texts::GiveUpQuestion))) {
            PlayData.GameFinished = true;
            GameOver();
        } else {
            GoBack();
        }
        PlayData.GiveUpAsked = false;
    } else if (TileBoard.TilesLeft != 0) {
        if (TileBoard.MovesLeft == 0 && InModes(m, {M::Solitaire, M::TwoPlayer, M::Rivers}) &&
            !StatusText.StatusBounce) {
            ShowStatus(texts::NoMoreMovesIndent + GetMessage(texts::NoMoreMoves));
            StatusText.StartBounce();
        }
    } else if (!PlayData.GameOverShown) {
        FullRedraw();
    }
}

void TTavuri::FullRedraw() {
    if (CurrentMode == GameMode::Paused || CurrentMode == GameMode::Inactive) return;
    // A cleared board ends the game at its next repaint, once a second has passed; a board
    // that never held a tile has nothing to win.
    if (TileBoard.TilesLeft == 0 && TileBoard.TilesAtStart > 0 &&
        CurrentMode != GameMode::LayoutEditor && GameFor(CurrentMode).ClearedBoardEnds() &&
        (PlayData.Clock.ElapsedSeconds > 0 || WithoutClock))
        PlayData.GameFinished = true;
    if (PlayData.GameFinished) {
        GameOver();
        return;
    }
    Window.FullRedraw();
}

void TTavuri::Stop() {
    SettleRemoval();
    if (CurrentMode == GameMode::Paused) PauseShowsContinue = false;
    IM(GameMode::Welcome);
    Window.ShowPanelHOF();
}

void TTavuri::GameOver() {
    using M = GameMode;
    const M m = CurrentMode;
    GameClock& clock = PlayData.Clock;
    if (m != M::Clicks && m != M::Slider) Window.ShowFond();
    static constexpr int Pictures[] = {2, 5, 8, 11};

    if (m == M::TwoPlayer) {
        PlayData.GameOverShown = true;
        WriteScore();
        IM(M::GameOverScreen);
        GameOverLabels labels;
        labels.FinalTime =
            GetMessage(clock.PlayerTime2 < clock.PlayerTime1    ? texts::WinnerPlayer2
                       : clock.PlayerTime2 == clock.PlayerTime1 ? texts::SameScore
                                                                : texts::WinnerPlayer1);
        labels.FinalTimeShiftLeft = 24;
        labels.Picture = Pictures[RandomGen.Random(4)];
        Window.ShowGameOver(labels);
    } else if (PlayData.GameFinished && !PlayData.GameOverShown) {
        PlayData.GameOverShown = true;
        if (m == M::Clicks && TileBoard.TilesLeft == 0) clock.ElapsedSeconds = 0;
        WriteScore();
        IM(M::GameOverScreen);

        const std::int32_t category = Vars.ScoreCategory;
        const bool scored = IsSliderOrHashira(category);
        GameOverLabels labels;
        if (scored || (IsClicks(category) && clock.ElapsedSeconds > 0))
            labels.FinalTime =
                GetMessage(texts::FinalScoreIs) + " " + std::to_string(clock.ElapsedSeconds);
        else if (IsClicks(category))
            labels.FinalTime = GetMessage(texts::ReachedTheTop);
        else
            labels.FinalTime =
                GetMessage(texts::FinalTimeIs) + " " + FormatMinutesSeconds(clock.TotalSeconds());
        if (category == 1040) {
            clock.ElapsedSeconds /= 100; // the hall stores a Hashira score in hundreds
            clock.PenaltySeconds = 0;
        }
        const bool noScore = scored && clock.ElapsedSeconds == 0;
        const bool enters = Opts.EnableHall && !noScore && ResultQualifies();
        // A score game, and a Clicks game given up with pieces left, were not won: no
        // congratulations for them.
        if (scored || (IsClicks(category) && clock.ElapsedSeconds > 0)) {
            labels.Label1 = texts::GameOverTitleIndent + GetMessage(texts::GameOverCaption);
            labels.Label2.clear();
        }
        labels.EnterFame = enters;
        labels.Picture = Pictures[RandomGen.Random(4)];
        // The result is on disk before the window shows it: a kill while it is up loses nothing.
        if (enters) EnterHallOfFame();
        Window.ShowGameOver(labels);

        if (enters) {
            Window.ShowPanelHOF();
            const HallWindowOutcome outcome = Window.ShowHallWindow(category, true);
            SaveHallOfFame(); // the winner may have retyped the name
            if (outcome.Result == HallWindowResult::Launch) {
                Launch(outcome.Category);
                // A game that could not start leaves the player on the welcome screen.
                if (CurrentMode != M::GameOverScreen) return;
            }
        }
    }
    IM(M::Welcome);
    Vars.ModeBeforePause = M::Welcome;
}

void TTavuri::ShowScores() {
    CheckPause();
    const HallWindowOutcome outcome = Window.ShowHallWindow(Vars.ScoreCategory, false);
    SaveHallOfFame(); // "Reset Scores" is kept at once
    UnCheckPause();
    if (outcome.Result == HallWindowResult::Launch) Launch(outcome.Category);
}

// Starts the game of a category chosen in the hall-of-fame window.
void TTavuri::Launch(std::int32_t category) {
    Vars.ScoreCategory = category;
    if (category < 1000) {
        LoadLayoutClick(category);
        return;
    }
    // "New game" by the category alone: the game on show must not decide.
    StartNewGame(GameMode::Welcome, category, Sender::None);
}

} // namespace tavuri
