// The texts of a saved game that cannot be loaded: a headline and the reason, each a key under
// which a language file translates it.
#pragma once

namespace tavuri::texts {

// The headline that ParseSavedGame and SavedLayoutProblem put before each reason below, joined by
// a space and closed with a full stop. So each reason is a lower-case clause without its own final
// stop. Changing any English wording here also changes the key its translations are found under.
inline constexpr const char* SavedGameDamaged = "This saved game is damaged and cannot be loaded:";
// ParseSavedGame follows this with the kind line in quotes and brackets, then a full stop.
inline constexpr const char* SavedGameUnknownKind =
    "This saved game holds a game that Tavuri cannot load";
// FieldReader::Number stops at the first character outside 0 to 9.
inline constexpr const char* DamagedDigits = "a number field holds other characters than digits";
inline constexpr const char* DamagedCell = "a cell holds a value out of range";
// Set by FieldReader when a field would run past the end of the line.
inline constexpr const char* DamagedShortLine = "its data line is too short";
inline constexpr const char* DamagedCounts = "its tile counts are out of range";
// Returned when a Rivers board's starting count is neither RiversEasyTiles nor RiversHardTiles.
inline constexpr const char* DamagedRiversSize = "a Rivers board has 84 or 144 tiles";
inline constexpr const char* DamagedNoTiles = "it holds a game of no tiles";
inline constexpr const char* DamagedRiversPlace = "a tile lies off the places of a Rivers deal";
// This and the next reason come only from SavedLayoutProblem, which checks a parsed file against
// its layout.
inline constexpr const char* DamagedLayoutCount =
    "its tile count is not the number of places of its layout";
inline constexpr const char* DamagedLayoutPlace = "a tile lies off the places of its layout";
inline constexpr const char* DamagedSliderFull = "its Slider board has no empty cell left";
inline constexpr const char* DamagedLongLine = "its data line is longer than its game needs";
inline constexpr const char* DamagedTwice = "a tile lies twice on the board";
inline constexpr const char* DamagedCountMismatch = "its tile count does not match its board";
// Covers both a field above the board's bounds and a history that HistoryFitsBoard rejects.
inline constexpr const char* DamagedHistory = "a history record is out of range";
inline constexpr const char* DamagedTileCount = "its tile count is out of range";
// Set when no line is left after the cut at the end-of-file code.
inline constexpr const char* DamagedEmpty = "the file is empty";
inline constexpr const char* DamagedOneLine = "the file ends after its first line";
inline constexpr const char* DamagedNoLayout = "it names no layout";
inline constexpr const char* DamagedNoData = "its data line is missing";

} // namespace tavuri::texts
