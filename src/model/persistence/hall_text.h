// How hall-of-fame records read on screen: the columns of the hall-of-fame window, the lines
// of the side panel, and the rules of the window's player-name field.
#pragma once

#include <optional>
#include <string>

#include "persistence/hall_of_fame.h"

namespace tavuri {

// The two words that switch the side panel's hidden pictures on and off.
inline constexpr const char* OmbrelOnWord = "Ombrel";
inline constexpr const char* OmbrelOffWord = "Soleil";

// "mm:ss" for a number of seconds.
std::string MinutesSeconds(int seconds);

// One row of the hall-of-fame window's table.
struct HallRowText {
    std::string Name, Value, Fourth, Date;
};
HallRowText HallWindowRow(int category, const HallRecord& record);
// The value line of the side panel: "mm:ss", or the number right-aligned.
std::string HallPanelValue(int category, const HallRecord& record);

// What typing into the window's name field does.
struct PlayerNameOutcome {
    std::string PlayerName;     // the new current player name
    std::optional<bool> Ombrel; // set when a trigger word was typed
    bool RenameEntry = false;   // the new entry takes the text (HallTable::SetEntryName)
};
// openedFromGame: the window shows the end of a game with its new entry.
PlayerNameOutcome PlayerNameChange(const std::string& text, const std::string& playerName,
                                   bool openedFromGame);

} // namespace tavuri
