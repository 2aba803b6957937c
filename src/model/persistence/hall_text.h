// How hall-of-fame records read on screen: the columns of the hall-of-fame window, the lines
// of the side panel, and the player-name rules of the window's name field.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace tavuri {

inline constexpr int HallRanks = 10;
// The two words that switch the side panel's hidden pictures on and off.
inline constexpr const char* OmbrelOnWord = "Ombrel";
inline constexpr const char* OmbrelOffWord = "Soleil";

// Clicks, Slider and Hashira keep a number instead of a time.
bool IsScoreCategory(int category);
// Slider and Hashira rank higher values first.
bool RanksHigherFirst(int category);

// The fields of a record (columns 1-8, 10-13, 15-18, 20-27); a short record reads blanks.
std::string RecordName(const std::string& record);
int RecordValue(const std::string& record);   // 0 when the column holds no number
int RecordPenalty(const std::string& record); // penalty, or Hashira's level
std::string RecordDate(const std::string& record);
// An entry nobody has made: its value column reads "0000".
bool IsEmptyRecord(const std::string& record);

// "mm:ss" for a number of seconds.
std::string MinutesSeconds(int seconds);

// One row of the hall-of-fame window's table.
struct HallRowText {
    std::string Name, Value, Fourth, Date;
};
HallRowText HallWindowRow(int category, const std::string& record);
// The value line of the side panel: "mm:ss", or the number right-aligned.
std::string HallPanelValue(int category, const std::string& record);

// What typing into the window's name field does.
struct PlayerNameOutcome {
    std::string PlayerName;              // the new current player name
    std::optional<bool> Ombrel;          // set when a trigger word was typed
    std::optional<std::string> NewEntry; // the renamed record of the game just ended
};
// entry is the record at the new rank when the window was opened at the end of a game.
PlayerNameOutcome PlayerNameChange(const std::string& text, const std::string& playerName,
                                   const std::string* entry);

} // namespace tavuri
