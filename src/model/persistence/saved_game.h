// Saved games (.tav): the plain record of a saved Solitaire, Rivers or Slider game, the text of
// its file, and the reader that checks the whole file before anything of it is used.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/move_history.h"
#include "games/slider/slider_board.h"
#include "language/language.h"
#include "layouts/layout_map.h"

namespace tavuri {

inline constexpr const char* SavedGameSignature = "Tavuri 8.0";
inline constexpr const char* SavedGameExtension = ".tav";
inline constexpr const char* QuickSaveName = "Quicksave.tav";
// A saved game is a few kilobytes; anything far beyond is not one.
inline constexpr std::uintmax_t SavedGameFileLimit = 64 * 1024;

enum class SavedKind : std::uint8_t { Solitaire, Rivers, Slider };

// The stacked board of Solitaire and Rivers as the file holds it.
struct SavedBoard {
    static constexpr int CellCount = BoardLevels * BoardColumns * BoardRows;

    std::int32_t TilesLeft = 0;
    std::int32_t TilesAtStart = 0;
    std::int32_t ElapsedSeconds = 0;
    std::int32_t PenaltySeconds = 0;
    // The playing area: level outermost, then column, row innermost (all 1-based).
    std::array<std::uint8_t, CellCount> Cells{};
    // Records 0 .. TilesAtStart - TilesLeft when tiles were removed (one more than removed),
    // none otherwise.
    std::vector<MoveRecord> History;

    static int Index(int column, int row, int level) {
        return ((level - 1) * BoardColumns + (column - 1)) * BoardRows + (row - 1);
    }
    std::uint8_t Cell(int column, int row, int level) const {
        return Cells[static_cast<size_t>(Index(column, row, level))];
    }
};

struct SavedSlider {
    std::int32_t TilesLeft = 0;
    std::int32_t Score = 0;
    SliderBoard Board;
    std::array<std::uint8_t, 3> NextTiles{}; // picture indexes 0..6
};

struct SavedGame {
    SavedKind Kind = SavedKind::Solitaire;
    // Solitaire: the layout as the file names it, relative to the program's directory in the
    // Windows form ("Layouts\Name.lay").
    std::string LayoutPath;
    SavedBoard Board;   // Solitaire and Rivers
    SavedSlider Slider; // Slider
};

// The file's bytes: signature, kind, the layout line for Solitaire, the scrambled data line,
// each line ended by CR LF.
std::string FormatSavedGame(const SavedGame& game);

struct SavedGameRead {
    std::optional<SavedGame> Game; // set exactly when Problem is empty
    std::string Problem;           // a message for the player
};

// Reads and checks a whole file: the signature, the kind, every number field and cell, the
// history, and that the board and its counts agree. Nothing is returned from a damaged file.
// The problem's texts come through language (English without a file).
SavedGameRead ParseSavedGame(std::string_view bytes, const Language& language = Language());

// Why a Solitaire game cannot be played on its layout: its tile count is not the layout's
// number of places, or a tile or a history record lies off them. Empty when it can (and for the
// other kinds). The message is the damaged file's, through language.
std::string SavedLayoutProblem(const SavedGame& game, const LayoutMap& layout,
                               const Language& language = Language());

// "Can't load saved game. The specified layout (<layout>) isn't in your Layouts directory.",
// with at most QuotedPathLength characters of layout, control characters shown as spaces.
inline constexpr std::size_t QuotedPathLength = 160;
std::string SavedLayoutMissingMessage(const std::string& layout, const Language& language);

// The layout line of a Solitaire game played on the layout file at layoutPath.
std::string SavedLayoutLine(const std::string& layoutPath);
// The file name a layout line names in the Layouts directory; empty unless the line is
// "Layouts" and a plain file name, with either separator.
std::string LayoutFileOfLine(const std::string& line);

// Whether a name or argument names a saved game: it ends in ".tav", in any case.
bool IsSavedGamePath(const std::string& path);
// A name typed without the extension gets it.
std::string WithSavedGameExtension(const std::string& name);

} // namespace tavuri
