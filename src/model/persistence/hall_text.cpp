// Hall-of-fame records as text for the window and the side panel.
#include "persistence/hall_text.h"

#include <charconv>
#include <cstdio>

namespace tavuri {

namespace {

std::string Column(const std::string& record, std::size_t first, std::size_t length) {
    if (record.size() < first) return std::string(length, ' ');
    std::string part = record.substr(first - 1, length);
    part.resize(length, ' ');
    return part;
}

int ColumnNumber(const std::string& record, std::size_t first, std::size_t length) {
    const std::string text = Column(record, first, length);
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data() + b, text.data() + text.size(), value);
    if (ec != std::errc{}) return 0;
    return value;
}

std::string RightAligned(long long value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string ShownNumber(int category, const std::string& record) {
    long long value = RecordValue(record);
    if (category == 1040) value *= 100;
    return RightAligned(value, 4);
}

} // namespace

bool IsScoreCategory(int category) {
    return category == 1020 || category == 1021 || category == 1022 || category == 1030 ||
           category == 1031 || category == 1040;
}

bool RanksHigherFirst(int category) {
    return category == 1030 || category == 1031 || category == 1040;
}

std::string RecordName(const std::string& record) {
    return Column(record, 1, 8);
}
int RecordValue(const std::string& record) {
    return ColumnNumber(record, 10, 4);
}
int RecordPenalty(const std::string& record) {
    return ColumnNumber(record, 15, 4);
}
std::string RecordDate(const std::string& record) {
    return Column(record, 20, 8);
}
bool IsEmptyRecord(const std::string& record) {
    return Column(record, 10, 4) == "0000";
}

std::string MinutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

HallRowText HallWindowRow(int category, const std::string& record) {
    HallRowText row;
    const bool empty = IsEmptyRecord(record);
    row.Name = empty ? std::string(" ") : RecordName(record);
    if (empty) {
        row.Value = "   ";
        row.Fourth = "   ";
    } else {
        row.Value = IsScoreCategory(category) ? ShownNumber(category, record)
                                              : MinutesSeconds(RecordValue(record));
        if (!IsScoreCategory(category))
            row.Fourth = MinutesSeconds(RecordPenalty(record));
        else if (category == 1040 && RecordPenalty(record) != 0)
            row.Fourth = std::to_string(RecordPenalty(record));
    }
    const std::string date = RecordDate(record);
    if (date != "00/00/00") row.Date = date;
    return row;
}

std::string HallPanelValue(int category, const std::string& record) {
    return IsScoreCategory(category) ? ShownNumber(category, record)
                                     : MinutesSeconds(RecordValue(record));
}

PlayerNameOutcome PlayerNameChange(const std::string& text, const std::string& playerName,
                                   const std::string* entry) {
    PlayerNameOutcome outcome;
    if (text == OmbrelOnWord) outcome.Ombrel = true;
    if (text == OmbrelOffWord) outcome.Ombrel = false;
    std::string shown = text;
    if (!shown.empty() && shown[0] == ' ') shown[0] = '-';
    if (entry != nullptr && text != playerName) {
        outcome.PlayerName = text.empty() ? std::string("-") : text;
        std::string columns = shown.substr(0, 8);
        columns.resize(8, ' ');
        std::string renamed = *entry;
        if (renamed.size() < 8) renamed.resize(8, ' ');
        renamed.replace(0, 8, columns);
        outcome.NewEntry = renamed;
    } else {
        outcome.PlayerName = shown.empty() ? std::string("-") : shown;
    }
    return outcome;
}

} // namespace tavuri
