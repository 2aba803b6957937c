// The English texts the controller and the games show. They are also the keys under which a
// language file translates them: every header that declares constants in namespace texts is
// read by the language file tests, and each constant must be a key of every shipped language
// file, unless its line says "not translated" (blanks and file patterns put around texts).
#pragma once

namespace tavuri::texts {

// StartSolitaire shows this only when no other status message is running past its start, or when
// the one running is the no-moves notice.
inline constexpr const char* NewGameStarted = "New game started.";
inline constexpr const char* TwoPlayerStarted = "Two-Player Solitaire started.";
// The seed number is appended with no space, so the text must end just before the number.
inline constexpr const char* SpecificBoardStarted = "Specific Board started. Random Seed #";
inline constexpr const char* MemoryStarted = "Mahjongg Memory started.";
inline constexpr const char* GameRestarted = "Game restarted.";
inline constexpr const char* SliderStarted = "Mahjongg Slider started.";
// WriteScore and StartSolitaire both build NoMoreMovesIndent plus this text, and StartSolitaire
// compares against that whole string. Changing either constant changes both uses together.
inline constexpr const char* NoMoreMoves = "SORRY, NO MORE MOVES !!";
inline constexpr const char* NoMoreMovesIndent = "      "; // not translated: six spaces
inline constexpr const char* StatusCleared = "   ";        // not translated
inline constexpr const char* ClicksStarted = "Mahjongg Clicks started.";
inline constexpr const char* HashiraStarted = "Mahjongg Hashira started.";
inline constexpr const char* HashiraGameOver = "GAME OVER -- Final Score :";
// Saving and loading games (%1: the file's name).
inline constexpr const char* CannotSaveGame = "This game cannot be saved.";
// FillIn puts the save path in place of %1.
inline constexpr const char* GameNotSaved =
    "The game could not be saved to %1. Any earlier file of that name is unchanged.";
// %1 is the path and %2 is the parse or layout problem found when the formatted file was read
// back.
inline constexpr const char* GameRefusedSave =
    "The game was not saved to %1, as it could not be loaded again: %2";
inline constexpr const char* NoLoadWhileClosing = "No game can be loaded while Tavuri closes.";
inline constexpr const char* GameLoaded = "Game loaded.";
inline constexpr const char* TimeIsUp = "Time is up: the game was stopped at 99:59.";

inline constexpr const char* TilesShuffled = "Tiles shuffled.";
inline constexpr const char* NewMovesFound = "new moves found.";
inline constexpr const char* OneNewMove = "Tiles shuffled. 1 new move found.";
inline constexpr const char* NoMovesFound = "No moves found. Try to press Back a few times.";
inline constexpr const char* RiversStarted = "Mahjongg Rivers started.";
inline constexpr const char* RiversShuffled = "Tiles shuffled. 40 seconds penalty.";
inline constexpr const char* ShuffleGaveUp =
    "No arrangement of these tiles that can be cleared was found; they keep their places.";
inline constexpr const char* WinnableFallback =
    "This layout cannot be dealt winnable; dealt at random instead.";

// "Tell me when the game can no longer be won" and "Winning hint".
inline constexpr const char* LostByMove = "The game can no longer be won: move";
inline constexpr const char* LostIt = "lost it.";
inline constexpr const char* PressBackOnce = "Press Back to take it back.";
inline constexpr const char* PressBack = "Press Back";
inline constexpr const char* TimesToGoBack = "times to go back before it.";
inline constexpr const char* DealCannotBeWon = "This deal cannot be won, whatever is played.";
inline constexpr const char* GameCannotBeWon = "The game can no longer be won.";
inline constexpr const char* NoWinningMove = "No pair keeps this game winnable. Try Back.";
inline constexpr const char* WinningMoveUnknown =
    "Whether this game can still be won could not be worked out.";
inline constexpr const char* LookingForWinningMove = "Looking for a winning move...";
// The tile kinds, as the notice names the pair that lost the game.
inline constexpr const char* Craks = "Craks";
inline constexpr const char* Bamboos = "Bamboos";
inline constexpr const char* Dots = "Dots";
inline constexpr const char* Flowers = "Flowers";
inline constexpr const char* Seasons = "Seasons";
inline constexpr const char* Dragons = "Dragons";
inline constexpr const char* Winds = "Winds";

inline constexpr const char* VerticalCaption = "Vertical Variation";
inline constexpr const char* VerticalQuestion =
    "If you want to change the game mode, you'll have to restart your game. Do you wish to "
    "continue ?";

// Used both as the caption of the Clicks give-up question and, after GameOverTitleIndent, as the
// first game-over label in score games.
inline constexpr const char* GameOverCaption = "Game Over !";
inline constexpr const char* GiveUpQuestion =
    "No more moves. Do you want to give up ? (If you reply Yes and made a good score, you'll "
    "enter the hall of fame. If you reply No, the game will go back one move)";
inline constexpr const char* WinnerPlayer1 = "And the winner is... PLAYER 1 !";
// Player 2 wins with the smaller PlayerTime2; equal times show SameScore.
inline constexpr const char* WinnerPlayer2 = "And the winner is... PLAYER 2 !";
inline constexpr const char* SameScore = "Same score for both players !";
// A space and the plain number follow: the score, or in Clicks the pieces left, e.g. "Your final
// score is 37".
inline constexpr const char* FinalScoreIs = "Your final score is";
// A space and the total time formatted as minutes and seconds follow.
inline constexpr const char* FinalTimeIs = "Your final time is";
// Shown for a Clicks category once no pieces are left, because the game-over code sets its result
// to zero.
inline constexpr const char* ReachedTheTop = "You reached the top ! Great !";
inline constexpr const char* GameOverTitleIndent = "   "; // not translated: before "Game Over !"

// Start-up.
inline constexpr const char* Initializing = "Initializing...";
inline constexpr const char* LoadingPreferences = "Loading preferences...";
inline constexpr const char* LoadingGraphics = "Loading graphics...";
inline constexpr const char* CheckingMidi = "Checking for MIDI files...";
inline constexpr const char* CheckingGraphics = "Checking for graphics...";
inline constexpr const char* CheckingLanguages = "Checking for languages...";
inline constexpr const char* CheckingLayouts = "Checking for layouts...";
inline constexpr const char* ReadingHighScores = "Reading high scores...";
inline constexpr const char* Translating = "Translating...";
inline constexpr const char* PleaseNote = "Please Note !";
inline constexpr const char* LowColourDepth =
    "You are running the game in 256-color mode (or even worse). It is strongly recommended to "
    "switch to 16-bit or 24-bit color depth modes. Otherwise, you should should select No "
    "Background and a tileset with few colors. Thanks for listening !";

// AnnounceLayout builds the notice as this, a space, the title in curly quotes, a space and
// Selected.
inline constexpr const char* Layout = "Layout";
inline constexpr const char* Selected = "selected.";
inline constexpr const char* ExternalLayout = "External Layout";
// Shown instead of the layout notice the first time a layout is announced.
inline constexpr const char* TitleLine = "Tavuri 8.42 - tile games for one or two players";
// Compared for exact equality with each listed layout name to find the fallback layout, whose file
// is this name plus ".lay".
inline constexpr const char* TraditionalLayout = "Traditional"; // not translated: a file name
inline constexpr const char* NoLayoutLoaded =
    "No layout could be read, so no game can start. Please choose a layout in the Layout menu.";
inline constexpr const char* NoFallbackLayout =
    "The layout \"Traditional\" cannot be read either; no layout was loaded.";

// Saved games and the hall of fame.
inline constexpr const char* SaveGameTitle = "Please choose a name for your saved game";
inline constexpr const char* LoadGameTitle = "Please select the game to load";
inline constexpr const char* GameFilesFilter = "Tavuri game files";
// Passed to the file dialog as its pattern; WithSavedGameExtension decides the extension of the
// saved file.
inline constexpr const char* GameFilesPattern = "*.tav"; // not translated
// SaveHallOfFame adds a space, the file path and a full stop. The message is shown once until a
// save succeeds or a new result is entered.
inline constexpr const char* HallNotWritten = "The hall of fame could not be written to";
inline constexpr const char* SavedGameOptimisedFor = "This saved game is optimised for";
inline constexpr const char* SavedLayoutMissing = "Can't load saved game. The specified layout (";
inline constexpr const char* SavedLayoutMissingEnd = ") isn't in your Layouts directory.";

// The help pages: a language file names its own page for each of these files.
inline constexpr const char* HelpMain = "tavuri.rtf";
inline constexpr const char* HelpMisc = "misc.rtf";
inline constexpr const char* HelpWhatsNew = "whatsnew.rtf";
inline constexpr const char* HelpWhatsOld = "whatsold.rtf";
inline constexpr const char* HelpRules = "rules.rtf";
inline constexpr const char* HelpMenu = "menu.rtf";
inline constexpr const char* HelpTrouble = "trouble.rtf";

} // namespace tavuri::texts
