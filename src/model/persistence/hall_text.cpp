// Hall-of-fame records as text for the window and the side panel.
#include "persistence/hall_text.h"

#include <cstdio>

namespace tavuri {

namespace {

// Hashira (1040) stores its score div 100, so it is multiplied back: a stored 37 shows as "3700".
// Other scores show as stored, padded on the left to four characters: 5 gives "   5".
std::string ShownNumber(int category, const HallRecord& record) {
    long long value = record.Value();
    if (category == 1040) value *= 100;
    std::string text = std::to_string(value);
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

} // namespace

// A negative time shows as "00:00". 125 seconds gives "02:05".
std::string MinutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

HallRowText HallWindowRow(int category, const HallRecord& record) {
    HallRowText row;
    const bool score = IsScoreCategory(category);
    // An empty entry shows blanks, but its date is still read below.
    if (record.IsEmpty()) {
        row.Name = " ";
        row.Value = "   ";
        row.Fourth = "   ";
    } else {
        row.Name = std::string(record.Name());
        row.Value = score ? ShownNumber(category, record) : MinutesSeconds(record.Value());
        // A time category shows its penalty as minutes and seconds. Hashira shows its level only
        // when it is nonzero, and other score categories leave the fourth column unset.
        if (!score)
            row.Fourth = MinutesSeconds(record.Penalty());
        else if (category == 1040 && record.Penalty() != 0)
            row.Fourth = std::to_string(record.Penalty());
    }
    const std::string date(record.Date());
    // The empty entry's placeholder date is hidden.
    if (date != "00/00/00") row.Date = date;
    return row;
}

std::string HallPanelValue(int category, const HallRecord& record) {
    return IsScoreCategory(category) ? ShownNumber(category, record)
                                     : MinutesSeconds(record.Value());
}

PlayerNameOutcome PlayerNameChange(const std::string& text, const std::string& playerName,
                                   bool openedFromGame) {
    PlayerNameOutcome outcome;
    if (text == OmbrelOnWord) outcome.Ombrel = true;
    if (text == OmbrelOffWord) outcome.Ombrel = false;
    // An empty text becomes "-". A leading space is kept here because SetEntryName turns it into
    // "-" itself. Outside that path it is replaced at once.
    if (openedFromGame && text != playerName) {
        // The winner retyping the name: the entry follows; the name keeps a leading space.
        outcome.PlayerName = text.empty() ? std::string("-") : text;
        outcome.RenameEntry = true;
    } else {
        std::string name = text.empty() ? std::string("-") : text;
        if (name[0] == ' ') name[0] = '-';
        outcome.PlayerName = name;
    }
    return outcome;
}

} // namespace tavuri
