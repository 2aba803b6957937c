// Reading, ranking and writing the hall-of-fame tables.
#include "persistence/hall_of_fame.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/file_lock.h"

namespace tavuri {
namespace {

constexpr int MaxLayoutNumber = 999; // layout numbers stay below the fixed categories
constexpr std::size_t NameWidth = 8;
constexpr std::size_t ValueColumn = 9;    // 0-based start of columns 10-13
constexpr std::size_t PenaltyColumn = 14; // columns 15-18
constexpr std::size_t DateColumn = 19;    // columns 20-27
constexpr std::size_t ShortRecord = 18;   // shorter texts are padded to this on reading

std::string RankKey(int rank) {
    return "Rank" + std::to_string(rank);
}

bool IsFixedSection(std::string_view section) {
    // The file's reader ignores case, and blanks around a section name.
    std::string bare;
    for (char c : section)
        if (c != ' ' && c != '\t' && c != '\v' && c != '\f') bare += c;
    const Ini::NameEqual equal;
    return std::any_of(std::begin(GameHallCategories), std::end(GameHallCategories),
                       [&](const HallCategory& f) { return equal(bare, f.Section); });
}

// A 4-character number column: blanks, then one to four digits filling it to its end.
std::optional<std::int32_t> ColumnNumber(std::string_view text, std::size_t at) {
    if (text.size() < at + 4) return std::nullopt;
    std::string_view column = text.substr(at, 4);
    while (!column.empty() && column.front() == ' ')
        column.remove_prefix(1);
    if (column.empty()) return std::nullopt;
    std::int32_t n = 0;
    for (char c : column) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string FourColumns(std::int32_t n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%4d", std::clamp(n, 0, HallMaxValue));
    return buffer;
}

// Cut to 8 bytes without splitting a UTF-8 character, then pad with spaces.
std::string NameColumns(std::string_view name) {
    std::string n(name);
    for (char& c : n) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    if (n.size() > NameWidth) {
        std::size_t cut = NameWidth;
        while (cut > 0 && (static_cast<unsigned char>(n[cut]) & 0xC0) == 0x80)
            --cut;
        n.resize(cut);
    }
    n.resize(NameWidth, ' ');
    return n;
}

// A record as read from the file: a short one is padded on the left with '-', and one whose
// value columns hold no number becomes the empty entry. A lone CR inside the line reads as a
// blank, as it is written back.
HallRecord RecordFromFile(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    if (text.size() < ShortRecord) text.insert(0, ShortRecord - text.size(), '-');
    if (!ColumnNumber(text, ValueColumn)) text = EmptyHallRecord;
    return {std::move(text)};
}

HallRecords Filled(std::string_view text) {
    HallRecords records;
    records.fill(HallRecord{std::string(text)});
    return records;
}

// The table to write: ours, plus the entries the file gained since we last read or wrote it
// (another copy of the game), in rank order and cut to ten. rank follows our newest entry
// (0 when it falls out).
HallRecords MergeRecords(int category, const HallRecords& mine, const HallRecords& before,
                         const HallRecords& now, int& rank) {
    std::vector<std::string> seen;
    for (const HallRecord& r : before)
        seen.push_back(r.Text);
    struct Candidate {
        const HallRecord* Record;
        int MyRank; // 1..10 for ours, 0 for theirs
    };
    std::vector<Candidate> all;
    for (const HallRecord& r : now) {
        if (r.IsEmpty()) continue;
        const auto known = std::find(seen.begin(), seen.end(), r.Text);
        if (known != seen.end()) {
            seen.erase(known); // still there, or ours already
            continue;
        }
        all.push_back({&r, 0});
    }
    if (all.empty()) return mine;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!mine[i].IsEmpty()) all.push_back({&mine[i], static_cast<int>(i) + 1});
    const bool higher = HigherIsBetter(category);
    // Ours first among equals, as they were already in order; theirs keep their own order.
    std::stable_sort(all.begin(), all.end(), [&](const Candidate& a, const Candidate& b) {
        const std::int32_t va = a.Record->Value(), vb = b.Record->Value();
        if (va != vb) return higher ? va > vb : va < vb;
        return a.MyRank != 0 && b.MyRank == 0;
    });
    HallRecords out = Filled(EmptyHallRecord);
    const int wanted = rank;
    rank = 0;
    for (std::size_t i = 0; i < all.size() && i < out.size(); ++i) {
        out[i] = *all[i].Record;
        if (wanted != 0 && all[i].MyRank == wanted) rank = static_cast<int>(i) + 1;
    }
    return out;
}

bool SameRecords(const HallRecords& a, const HallRecords& b) {
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const HallRecord& x, const HallRecord& y) { return x.Text == y.Text; });
}

// The rank (1..10) of the first entry with that text, or 0 when it is not there.
int RankOf(const HallRecords& records, const HallRecord& entry) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!entry.IsEmpty() && records[i].Text == entry.Text) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

std::string HallSectionOfLayout(std::string_view layoutName) {
    std::string s;
    for (char c : layoutName) {
        if (c != ' ') s += c;
    }
    if (s.find_first_of("\r\n") == std::string::npos && !IsFixedSection(s)) return s;
    std::string safe = "Layout/";
    for (char c : s) {
        if (c == '\r')
            safe += "/r";
        else if (c == '\n')
            safe += "/n";
        else
            safe += c;
    }
    return safe;
}

bool HigherIsBetter(int category) {
    return category == 1030 || category == 1031 || category == 1040;
}

bool IsScoreCategory(int category) {
    return (category >= 1020 && category <= 1022) || HigherIsBetter(category);
}

std::string HallDateColumns(std::string_view date) {
    std::string text(date);
    const auto digit = [&text](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    // The year is the run of exactly four digits at the start or at the end.
    if (text.size() >= 6 && digit(0) && digit(3) && !digit(4) && digit(1) && digit(2))
        return text.substr(2);
    const std::size_t n = text.size();
    if (n >= 6 && digit(n - 1) && digit(n - 2) && digit(n - 3) && digit(n - 4) && !digit(n - 5))
        return text.erase(n - 4, 2);
    return text;
}

std::string_view HallRecord::Name() const {
    return std::string_view(Text).substr(0, std::min(Text.size(), NameWidth));
}

std::int32_t HallRecord::Value() const {
    return ColumnNumber(Text, ValueColumn).value_or(0);
}

std::int32_t HallRecord::Penalty() const {
    return ColumnNumber(Text, PenaltyColumn).value_or(0);
}

std::string_view HallRecord::Date() const {
    if (Text.size() <= DateColumn) return {};
    return std::string_view(Text).substr(DateColumn, 8);
}

bool HallRecord::IsEmpty() const {
    return Text.size() >= ValueColumn + 4 && Text.compare(ValueColumn, 4, "0000") == 0;
}

void HallTable::ReadCategory(int category, std::string section) {
    Category c{std::move(section), {}};
    bool complete = true;
    for (int rank = 1; rank <= HallRanks; ++rank) {
        c.Records[static_cast<std::size_t>(rank - 1)] =
            RecordFromFile(file_.ReadString(c.Section, RankKey(rank), EmptyHallRecord));
        complete = complete && file_.KeyExists(c.Section, RankKey(rank));
    }
    // A table the file should hold in full but does not (a first start, the games' tables
    // always) is written at the next save even if nothing is added.
    const bool kept =
        category > MaxLayoutNumber || std::any_of(c.Records.begin(), c.Records.end(),
                                                  [](const HallRecord& r) { return !r.IsEmpty(); });
    if (kept && !complete)
        incomplete_.insert(category);
    else
        incomplete_.erase(category);
    onDisk_[category] = c.Records;
    categories_[category] = std::move(c);
}

void HallTable::Load(const std::string& path, const std::vector<std::string>& layoutNames) {
    path_ = path;
    loadProblem_ = file_.LoadOwnFile(path, "The hall of fame is left as it is, and no result of "
                                           "this session will be saved in it.");
    categories_.clear();
    onDisk_.clear();
    incomplete_.clear();
    hallRank_ = 0;
    hallRankCategory_ = 0;
    for (std::size_t i = 0; i < layoutNames.size(); ++i) {
        LoadLayout(static_cast<int>(i) + 1, layoutNames[i]);
    }
    for (const HallCategory& f : GameHallCategories)
        ReadCategory(f.Category, f.Section);
}

void HallTable::LoadLayout(int layoutNumber, std::string_view layoutName) {
    if (layoutNumber < 1 || layoutNumber > MaxLayoutNumber) return;
    ReadCategory(layoutNumber, HallSectionOfLayout(layoutName));
}

bool HallTable::Save() {
    if (path_.empty() || !loadProblem_.empty()) return false;
    const auto changedHere = [this](int category, const Category& c) {
        return !SameRecords(c.Records, onDisk_[category]);
    };
    // Only what this copy changed, or the file lacks, is written: an exit with nothing new
    // leaves the file alone.
    if (incomplete_.empty() &&
        std::none_of(categories_.begin(), categories_.end(),
                     [&](const auto& entry) { return changedHere(entry.first, entry.second); }))
        return true;
    // Another copy of the game may save at the same moment: it waits for the lock, so each
    // starts from the file as the other left it.
    const FileLock lock(path_);
    Ini disk;
    FileProblem problem = FileProblem::None;
    disk.Load(path_, &problem);
    if (problem != FileProblem::None && problem != FileProblem::Missing) return false;
    std::map<int, HallRecords> merged;
    for (const auto& [category, c] : categories_) {
        HallRecords now;
        for (int rank = 1; rank <= HallRanks; ++rank)
            now[static_cast<std::size_t>(rank - 1)] =
                RecordFromFile(disk.ReadString(c.Section, RankKey(rank), EmptyHallRecord));
        const int mine = category == hallRankCategory_ ? hallRank_ : 0;
        int rank = mine;
        if (changedHere(category, c)) {
            merged[category] = MergeRecords(category, c.Records, onDisk_[category], now, rank);
        } else {
            // Untouched here: the file's table stands, with what another copy added or reset.
            if (mine != 0) rank = RankOf(now, c.Records[static_cast<std::size_t>(mine - 1)]);
            merged[category] = now;
        }
        if (mine != 0) hallRank_ = rank;
    }
    // Two layouts whose names differ only in spaces or case share a section; one without
    // results must not erase what the other writes.
    std::unordered_set<std::string, Ini::NameHash, Ini::NameEqual> written;
    std::vector<std::string> emptied;
    std::vector<int> writing;
    for (const auto& [category, c] : categories_) {
        const HallRecords& records = merged[category];
        const bool allEmpty = std::all_of(records.begin(), records.end(),
                                          [](const HallRecord& r) { return r.IsEmpty(); });
        if (category <= MaxLayoutNumber && allEmpty) {
            emptied.push_back(c.Section);
        } else {
            written.insert(c.Section);
            writing.push_back(category);
        }
    }
    std::erase_if(emptied, [&](const std::string& section) { return written.contains(section); });
    disk.EraseSections(emptied); // one pass over the file, however many go
    for (int category : writing) {
        const HallRecords& records = merged[category];
        for (int rank = 1; rank <= HallRanks; ++rank) {
            disk.WriteString(categories_[category].Section, RankKey(rank),
                             records[static_cast<std::size_t>(rank - 1)].Text);
        }
    }
    if (!disk.Save(path_)) return false;
    file_ = std::move(disk);
    for (auto& [category, c] : categories_) {
        c.Records = merged[category];
        onDisk_[category] = c.Records;
    }
    incomplete_.clear();
    return true;
}

const HallRecords& HallTable::Records(int category) const {
    static const HallRecords empty = Filled(EmptyHallRecord);
    const auto c = categories_.find(category);
    return c == categories_.end() ? empty : c->second.Records;
}

bool HallTable::Qualifies(int category, std::int32_t value) const {
    const auto c = categories_.find(category);
    if (c == categories_.end()) return false;
    const HallRecord& last = c->second.Records.back();
    if (last.IsEmpty()) return true;
    return HigherIsBetter(category) ? value > last.Value() : value < last.Value();
}

int HallTable::AddHall(int category, std::int32_t value, std::int32_t penaltyOrLevel,
                       std::string_view playerName, std::string_view date) {
    if (!Qualifies(category, value)) return 0;
    HallRecords& records = categories_[category].Records;
    const bool higher = HigherIsBetter(category);
    // The first rank that is empty or not better than the new result: ties go below it.
    std::size_t at = 0;
    while (at + 1 < records.size() && !records[at].IsEmpty() &&
           (higher ? records[at].Value() > value : records[at].Value() < value)) {
        ++at;
    }
    std::move_backward(records.begin() + static_cast<std::ptrdiff_t>(at), records.end() - 1,
                       records.end());
    const std::string day = HallDateColumns(date);
    records[at].Text = NameColumns(playerName) + " " + FourColumns(value) + " " +
                       FourColumns(penaltyOrLevel) + " " + day;
    hallRank_ = static_cast<int>(at) + 1;
    hallRankCategory_ = category;
    return hallRank_;
}

void HallTable::SetEntryName(int category, int rank, std::string_view name) {
    const auto c = categories_.find(category);
    if (c == categories_.end() || rank < 1 || rank > HallRanks) return;
    std::string n(name);
    if (!n.empty() && n.front() == ' ') n.front() = '-';
    std::string& text = c->second.Records[static_cast<std::size_t>(rank - 1)].Text;
    text.replace(0, std::min(text.size(), NameWidth), NameColumns(n));
}

void HallTable::ResetScores(int category) {
    const auto c = categories_.find(category);
    if (c != categories_.end()) c->second.Records = Filled(ResetHallRecord);
}

} // namespace tavuri
