// The hall of fame: the ten best results of every Solitaire layout and of every other game,
// kept in memory and stored in Hallfame.ini, one section per category and one key per rank.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/hall_categories.h"
#include "platform/ini.h"

namespace tavuri {

inline constexpr int HallRanks = 10;
inline constexpr const char* HallFileName = "Hallfame.ini";
// What a missing key reads as.
inline constexpr std::string_view EmptyHallRecord = "-------- 0000    0 00/00/00";
// What "Reset Scores" leaves in every rank (it has no date).
inline constexpr std::string_view ResetHallRecord = "-------- 0000    0";
inline constexpr std::int32_t HallMaxValue = 9999; // the widest a 4-character column holds

// True for Slider and Hashira (1030, 1031, 1040): their higher results rank first.
bool HigherIsBetter(int category);
// True when the category's value is a score rather than a time (Clicks, Slider, Hashira).
bool IsScoreCategory(int category);
// The file section of a layout's table: its name without spaces. A name that would meet a
// game's own section (Rivers, Columns, ... in any case) or holds a line break gets a section
// starting "Layout/": a layout name comes from a file name, which never holds a "/".
std::string HallSectionOfLayout(std::string_view layoutName);
// A date text as an entry stores it: a four-digit year becomes two digits ("31/12/1999" gives
// "31/12/99", "1999-12-31" gives "99-12-31"); other texts stay as they are.
std::string HallDateColumns(std::string_view date);

// One entry of a table, a text with fixed columns (1-based): player name 1-8, value 10-13
// ("0000" when the entry is empty), penalty (Hashira: level) 15-18, date 20-27.
struct HallRecord {
    std::string Text;

    std::string_view Name() const; // columns 1-8
    std::int32_t Value() const;    // columns 10-13; 0 when they hold no number
    std::int32_t Penalty() const;  // columns 15-18 (Hashira: the level); 0 when no number
    std::string_view Date() const; // columns 20-27; shorter or empty when the text is
    bool IsEmpty() const;          // the value columns read "0000"
};

using HallRecords = std::array<HallRecord, HallRanks>; // rank 1 first

class HallTable {
public:
    // Reads every table from the file at path (remembered for Save): layoutNames[i] is layout
    // i + 1, then the ten fixed games. Missing files, keys and damaged records read as empty.
    // A file that exists but cannot be read (or is far too large) is never written over: the
    // tables start empty, Save refuses, and LoadProblem() says why.
    void Load(const std::string& path, const std::vector<std::string>& layoutNames);
    // Why the file could not be read, for the player; empty when it was (or did not exist).
    const std::string& LoadProblem() const { return loadProblem_; }
    // Reads one more layout's ten ranks from the file read by Load (a layout just created).
    void LoadLayout(int layoutNumber, std::string_view layoutName);
    // Writes the tables changed here since the file was last read or written (or that it
    // lacks), through a temporary file; with no change it writes nothing and returns true. A layout
    // whose ten entries are all empty loses its section. Under a lock beside the file, the file is
    // read again first and the entries another running copy of the game added since are merged in,
    // so neither loses a record; the tables not changed here take the file's. Call it at exit
    // and right after AddHall. False when it failed, or when the file could not be read.
    bool Save();

    // The category's ten records, rank 1 first (all empty for a category never loaded).
    const HallRecords& Records(int category) const;
    // Does this result enter the table: rank 10 empty, or value strictly better than rank 10's?
    bool Qualifies(int category, std::int32_t value) const;
    // Enters a qualifying result above every entry it ties with and returns its rank 1..10,
    // which becomes HallRank(). value is time + penalty (Hashira: the score div 100);
    // penaltyOrLevel is the penalty seconds (Hashira: the level reached); both are stored
    // clamped to 0..9999. date is today's short date text. A result that does not qualify,
    // or an unknown category, changes nothing and returns 0.
    int AddHall(int category, std::int32_t value, std::int32_t penaltyOrLevel,
                std::string_view playerName, std::string_view date);
    // The rank the last finished game entered at, 1..10, or 0 for none.
    int HallRank() const { return hallRank_; }
    // Forgets that rank (a new kind of game or a layout was loaded).
    void ClearHallRank() { hallRank_ = 0; }
    // Puts a new name on an entry (the winner retyping it): a leading space becomes "-",
    // then it is cut or padded to 8 characters. Ranks outside 1..10 are ignored.
    void SetEntryName(int category, int rank, std::string_view name);
    // "Reset Scores": every rank of the category becomes ResetHallRecord.
    void ResetScores(int category);

private:
    struct Category {
        std::string Section; // the file section: a layout's name without spaces
        HallRecords Records;
    };
    void ReadCategory(int category, std::string section);

    std::string path_;
    std::string loadProblem_;
    Ini file_;
    std::map<int, Category> categories_; // layouts (1..999) sort before the fixed games
    std::map<int, HallRecords> onDisk_;  // each table as last read or written
    std::set<int> incomplete_;           // tables the file lacks some ranks of
    int hallRank_ = 0;
    int hallRankCategory_ = 0;
};

} // namespace tavuri
