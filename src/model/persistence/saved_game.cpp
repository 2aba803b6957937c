// The .tav file: its lines, the fixed-width data line and its scrambling, and the checks a file
// passes before it is handed on.
#include "persistence/saved_game.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <vector>

#include "board/tile_set.h"
#include "core/texts.h"
#include "games/rivers/rivers.h"
#include "persistence/saved_game_texts.h"
#include "platform/text_codec.h"

namespace tavuri {
namespace {

// Every byte b of the data line is stored as (K - b) mod 256, which is its own inverse. A data
// line holds only bytes 48 ("0") to 192 (48 + 144, the highest tile number). With K = 48 + 192
// = 240 that range maps onto itself (48 <-> 192, "0" <-> 192, "9" <-> 183), so the scrambled line
// never holds a line break (10, 13) or the end-of-file code (26), nor any other control code,
// and a byte outside 48..192 in a file shows damage at once.
constexpr std::uint8_t ScrambleKey = 240;

constexpr char CellBase = '0';
constexpr int HistoryStart = 14; // 0-based position of the history in the board data line
constexpr int RecordLength = 9;
constexpr int SliderLineLength = 91;
constexpr int SliderCells = SliderSize * SliderSize;
constexpr const char* KindNames[] = {"Solitaire", "Rivers", "Slider"};

std::string Scramble(std::string line) {
    for (char& c : line)
        c = static_cast<char>(
            static_cast<std::uint8_t>(ScrambleKey - static_cast<std::uint8_t>(c)));
    return line;
}

// value + 10^width without its first digit: the value with leading zeros, kept in the field.
void PutNumber(std::string& out, std::int32_t value, int width) {
    std::int32_t limit = 1;
    for (int i = 0; i < width; ++i)
        limit *= 10;
    value = std::clamp(value, 0, limit - 1);
    std::string digits(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    out += digits;
}

void PutCell(std::string& out, int value) {
    out += static_cast<char>(CellBase + value);
}

std::string BoardLine(const SavedBoard& b) {
    std::string line;
    PutNumber(line, b.TilesLeft, 3);
    PutNumber(line, b.TilesAtStart, 3);
    PutNumber(line, b.ElapsedSeconds, 4);
    PutNumber(line, b.PenaltySeconds, 4);
    for (const std::uint8_t cell : b.Cells)
        PutCell(line, cell);
    for (const MoveRecord& r : b.History) {
        PutNumber(line, r.Tile, 3);
        PutNumber(line, r.Place.Column, 2);
        PutNumber(line, r.Place.Row, 2);
        PutNumber(line, r.Place.Level, 2);
    }
    return line;
}

std::string SliderLine(const SavedSlider& s) {
    std::string line;
    PutNumber(line, s.TilesLeft, 3);
    PutNumber(line, s.Score, 4);
    for (int x = 1; x <= SliderSize; ++x)
        for (int y = 1; y <= SliderSize; ++y)
            PutCell(line, s.Board.Cell(x, y));
    for (const std::uint8_t picture : s.NextTiles)
        PutCell(line, picture);
    return line;
}

// Lines as a text reader sees them: ended by CR LF, a lone LF or a lone CR; the end-of-file
// code ends the text.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    if (const size_t eof = bytes.find('\x1A'); eof != std::string_view::npos)
        bytes = bytes.substr(0, eof);
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start =
            end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Reads fields of the unscrambled data line from left to right; the first fault is kept.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : Line(line) {}

    std::int32_t Number(int width) {
        if (!Has(width)) return 0;
        std::int32_t value = 0;
        for (int i = 0; i < width; ++i) {
            const char c = Line[Pos++];
            if (c < '0' || c > '9') {
                Fail(texts::DamagedDigits);
                return 0;
            }
            value = value * 10 + (c - '0');
        }
        return value;
    }
    int Cell(int highest) {
        if (!Has(1)) return 0;
        const int value = static_cast<std::uint8_t>(Line[Pos++]) - CellBase;
        if (value < 0 || value > highest) {
            Fail(texts::DamagedCell);
            return 0;
        }
        return value;
    }
    bool AtEnd() const { return Pos == Line.size(); }
    void Fail(const char* why) {
        if (Problem.empty()) Problem = why;
    }

    std::string Problem; // the reason, in English

private:
    bool Has(int width) {
        if (!Problem.empty()) return false;
        if (Pos + static_cast<size_t>(width) <= Line.size()) return true;
        Fail(texts::DamagedShortLine);
        return false;
    }

    std::string_view Line;
    size_t Pos = 0;
};

// Back puts each removed tile back where its record says: a record must name a tile that is
// off the board, once, and a place on the board; in Solitaire, where no tile ever moves, that
// place is still empty and no other record names it. The last record is the slot the next
// removal fills.
bool HistoryFitsBoard(const SavedBoard& b, const std::bitset<TileCount + 1>& onBoard,
                      SavedKind kind) {
    std::bitset<TileCount + 1> removed;
    std::vector<bool> placeUsed(SavedBoard::CellCount, false);
    for (size_t k = 0; k + 1 < b.History.size(); ++k) {
        const MoveRecord& r = b.History[k];
        if (r.Tile < 1 || onBoard[r.Tile] || removed[r.Tile]) return false;
        removed[r.Tile] = true;
        const TilePosition& p = r.Place;
        if (p.Column < 1 || p.Row < 1 || p.Level < 1) return false;
        if (kind == SavedKind::Rivers && !IsRiversPlace(b.TilesAtStart == RiversHardTiles, p))
            return false;
        if (kind != SavedKind::Solitaire) continue;
        const auto place = static_cast<size_t>(SavedBoard::Index(p.Column, p.Row, p.Level));
        if (b.Cells[place] != 0 || placeUsed[place]) return false;
        placeUsed[place] = true;
    }
    return true;
}

std::string ReadBoard(FieldReader& in, SavedBoard& b, SavedKind kind) {
    b.TilesLeft = in.Number(3);
    b.TilesAtStart = in.Number(3);
    b.ElapsedSeconds = in.Number(4);
    b.PenaltySeconds = in.Number(4);
    if (!in.Problem.empty()) return in.Problem;
    if (b.TilesAtStart > TileCount || b.TilesLeft > b.TilesAtStart) return texts::DamagedCounts;
    // A game of no tiles would count as won the moment it is loaded.
    if (b.TilesAtStart == 0) return texts::DamagedNoTiles;
    if (kind == SavedKind::Rivers && b.TilesAtStart != RiversEasyTiles &&
        b.TilesAtStart != RiversHardTiles)
        return texts::DamagedRiversSize;

    std::bitset<TileCount + 1> seen;
    int onBoard = 0;
    for (int level = 1; level <= BoardLevels; ++level)
        for (int column = 1; column <= BoardColumns; ++column)
            for (int row = 1; row <= BoardRows; ++row) {
                std::uint8_t& cell =
                    b.Cells[static_cast<size_t>(SavedBoard::Index(column, row, level))];
                cell = static_cast<std::uint8_t>(in.Cell(TileCount));
                if (cell == 0) continue;
                if (seen[cell]) in.Fail(texts::DamagedTwice);
                if (kind == SavedKind::Rivers &&
                    !IsRiversPlace(b.TilesAtStart == RiversHardTiles, {column, row, level}))
                    in.Fail(texts::DamagedRiversPlace);
                seen[cell] = true;
                ++onBoard;
            }
    if (!in.Problem.empty()) return in.Problem;
    if (onBoard != b.TilesLeft) return texts::DamagedCountMismatch;

    if (b.TilesLeft < b.TilesAtStart) {
        const int records = b.TilesAtStart - b.TilesLeft + 1;
        for (int k = 0; k < records; ++k) {
            MoveRecord r;
            const std::int32_t tile = in.Number(3);
            r.Place.Column = in.Number(2);
            r.Place.Row = in.Number(2);
            r.Place.Level = in.Number(2);
            if (in.Problem.empty() && (tile > TileCount || r.Place.Column > BoardColumns ||
                                       r.Place.Row > BoardRows || r.Place.Level > BoardLevels))
                in.Fail(texts::DamagedHistory);
            r.Tile = static_cast<std::uint8_t>(tile);
            b.History.push_back(r);
        }
        if (in.Problem.empty() && !HistoryFitsBoard(b, seen, kind)) in.Fail(texts::DamagedHistory);
    }
    return in.Problem;
}

std::string ReadSlider(FieldReader& in, SavedSlider& s) {
    s.TilesLeft = in.Number(3);
    s.Score = in.Number(4);
    for (int x = 1; x <= SliderSize; ++x)
        for (int y = 1; y <= SliderSize; ++y)
            s.Board.Set(x, y, static_cast<std::uint8_t>(in.Cell(SliderJoker)));
    for (std::uint8_t& picture : s.NextTiles)
        picture = static_cast<std::uint8_t>(in.Cell(SliderJoker - 1));
    if (in.Problem.empty() && s.TilesLeft > SliderCells) in.Fail(texts::DamagedTileCount);
    // A full board is a game that has ended: its score would go to the hall again.
    if (in.Problem.empty() && s.Board.Full()) in.Fail(texts::DamagedSliderFull);
    // Three next tiles end the line; more would be read as nothing at all.
    if (in.Problem.empty() && !in.AtEnd()) in.Fail(texts::DamagedLongLine);
    return in.Problem;
}

// A line shown in a message: printable and of a readable length.
std::string Shown(std::string_view line) {
    std::string text(line.substr(0, 60));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return text;
}

} // namespace

std::string FormatSavedGame(const SavedGame& game) {
    const auto kind = static_cast<size_t>(game.Kind);
    std::string out = std::string(SavedGameSignature) + "\r\n" + KindNames[kind] + "\r\n";
    if (game.Kind == SavedKind::Solitaire) out += game.LayoutPath + "\r\n";
    const std::string data =
        game.Kind == SavedKind::Slider ? SliderLine(game.Slider) : BoardLine(game.Board);
    return out + Scramble(data) + "\r\n";
}

SavedGameRead ParseSavedGame(std::string_view bytes, const Language& language) {
    const auto damaged = [&language](const std::string& why) {
        return language.GetMessage(texts::SavedGameDamaged) + " " + language.GetMessage(why) + ".";
    };
    SavedGameRead result;
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.empty()) {
        result.Problem = damaged(texts::DamagedEmpty);
        return result;
    }
    if (lines[0] != SavedGameSignature) {
        result.Problem = language.GetMessage(texts::SavedGameOptimisedFor) + " " + Shown(lines[0]);
        return result;
    }
    if (lines.size() < 2) {
        result.Problem = damaged(texts::DamagedOneLine);
        return result;
    }
    SavedGame game;
    const auto kind = std::find(std::begin(KindNames), std::end(KindNames), lines[1]);
    if (kind == std::end(KindNames)) {
        result.Problem =
            language.GetMessage(texts::SavedGameUnknownKind) + " (\"" + Shown(lines[1]) + "\").";
        return result;
    }
    game.Kind = static_cast<SavedKind>(kind - std::begin(KindNames));
    size_t next = 2;
    if (game.Kind == SavedKind::Solitaire) {
        if (lines.size() <= next) {
            result.Problem = damaged(texts::DamagedNoLayout);
            return result;
        }
        game.LayoutPath = std::string(lines[next++]);
        if (LayoutFileOfLine(game.LayoutPath).empty()) {
            result.Problem = SavedLayoutMissingMessage(Shown(game.LayoutPath), language);
            return result;
        }
    }
    if (lines.size() <= next) {
        result.Problem = damaged(texts::DamagedNoData);
        return result;
    }
    const std::string data = Scramble(std::string(lines[next]));
    FieldReader in(data);
    const std::string why = game.Kind == SavedKind::Slider ? ReadSlider(in, game.Slider)
                                                           : ReadBoard(in, game.Board, game.Kind);
    if (why.empty())
        result.Game = std::move(game);
    else
        result.Problem = damaged(why);
    return result;
}

std::string SavedLayoutProblem(const SavedGame& game, const LayoutMap& layout,
                               const Language& language) {
    if (game.Kind != SavedKind::Solitaire) return {};
    const SavedBoard& b = game.Board;
    const auto onLayout = [&layout](const TilePosition& p) {
        return layout.At(p.Level, p.Row - 1, p.Column - 1) != 0;
    };
    const char* why = nullptr;
    if (b.TilesAtStart != layout.PlaceCount()) why = texts::DamagedLayoutCount;
    for (int level = 1; level <= BoardLevels && why == nullptr; ++level)
        for (int column = 1; column <= BoardColumns && why == nullptr; ++column)
            for (int row = 1; row <= BoardRows && why == nullptr; ++row)
                if (b.Cell(column, row, level) != 0 && !onLayout({column, row, level}))
                    why = texts::DamagedLayoutPlace;
    // The last record is the slot the next removal fills: it names no tile yet.
    for (size_t k = 0; k + 1 < b.History.size() && why == nullptr; ++k)
        if (!onLayout(b.History[k].Place)) why = texts::DamagedLayoutPlace;
    if (why == nullptr) return {};
    return language.GetMessage(texts::SavedGameDamaged) + " " + language.GetMessage(why) + ".";
}

std::string SavedLayoutMissingMessage(const std::string& layout, const Language& language) {
    // The path is made of a line of the file: only a readable start of it is quoted.
    return language.GetMessage(texts::SavedLayoutMissing) +
           QuoteForMessage(layout, QuotedPathLength, "UTF-8") +
           language.GetMessage(texts::SavedLayoutMissingEnd);
}

std::string SavedLayoutLine(const std::string& layoutPath) {
    const size_t slash = layoutPath.find_last_of("/\\");
    return "Layouts\\" + (slash == std::string::npos ? layoutPath : layoutPath.substr(slash + 1));
}

std::string LayoutFileOfLine(const std::string& line) {
    const size_t separator = line.find_first_of("/\\");
    if (separator == std::string::npos) return {};
    std::string directory = line.substr(0, separator);
    std::transform(directory.begin(), directory.end(), directory.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string name = line.substr(separator + 1);
    // Only a plain name in the Layouts directory: a file may never lead a layout path (which
    // the editor saves to) anywhere else.
    if (directory != "layouts" || name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos)
        return {};
    return name;
}

bool IsSavedGamePath(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.ends_with(SavedGameExtension);
}

std::string WithSavedGameExtension(const std::string& name) {
    return IsSavedGamePath(name) ? name : name + SavedGameExtension;
}

} // namespace tavuri
