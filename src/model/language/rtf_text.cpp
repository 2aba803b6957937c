// The RTF reader's vocabulary and text helpers, and the document's text.
#include "language/rtf_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <variant>

#include "platform/text_codec.h"

namespace tavuri {

namespace rtf {

namespace {

// Destinations whose contents are never shown.
// clang-format off
constexpr std::string_view SkippedDestinations[] = {
    "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
    "footerl", "footerr", "footerf", "footnote", "annotation", "fldinst", "xe", "tc", "bkmkstart",
    "bkmkend", "themedata", "colorschememapping", "latentstyles", "datastore", "listtable",
    "listoverridetable", "rsidtbl", "generator", "private", "pn", "template", "docvar", "userprops",
    "shp", "shpinst", "nonshppict", "xmlnstbl", "filetbl", "revtbl", "pgdsctbl", "fchars", "lchars",
    "objdata", "mmathPr", "atnid"};
// clang-format on

// Control words that stand for a character.
constexpr std::pair<std::string_view, char32_t> Symbols[] = {
    {"tab", U'\t'},        {"line", U'\u2028'},      {"emdash", U'\u2014'},
    {"endash", U'\u2013'}, {"bullet", U'\u2022'},    {"lquote", U'\u2018'},
    {"rquote", U'\u2019'}, {"ldblquote", U'\u201C'}, {"rdblquote", U'\u201D'},
    {"emspace", U' '},     {"enspace", U' '},        {"qmspace", U' '}};

// The words are matched exactly as written, so an upper-case control word finds no alignment.
constexpr std::pair<std::string_view, RtfAlignment> Alignments[] = {{"ql", RtfAlignment::Left},
                                                                    {"qc", RtfAlignment::Centre},
                                                                    {"qr", RtfAlignment::Right},
                                                                    {"qj", RtfAlignment::Justify}};

// Scans the table from the start and returns the value of the first pair whose word equals w; an
// unlisted word gives nullopt, which callers take as "not this kind of word".
template <typename T, std::size_t N>
std::optional<T> FindWord(const std::pair<std::string_view, T> (&table)[N], std::string_view w) {
    for (const auto& [word, value] : table)
        if (word == w) return value;
    return std::nullopt;
}

} // namespace

// A linear, case-sensitive search of the list, so "mmathPr" matches only in that exact spelling.
bool IsSkippedDestination(std::string_view word) {
    return std::find(std::begin(SkippedDestinations), std::end(SkippedDestinations), word) !=
           std::end(SkippedDestinations);
}

std::optional<char32_t> SymbolOf(std::string_view word) {
    return FindWord(Symbols, word);
}

std::optional<RtfAlignment> AlignmentOf(std::string_view word) {
    return FindWord(Alignments, word);
}

// Charsets missing from the table give 0, which callers take as keeping the document's code page;
// charset 204, for example, gives 1251 and charset 0 gives 0.
int CodePageOfCharset(int charset) {
    static const std::map<int, int> pages = {{77, 10000}, {128, 932},  {129, 949},  {134, 936},
                                             {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
                                             {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
                                             {222, 874},  {238, 1250}, {255, 437}};
    const auto it = pages.find(charset);
    return it == pages.end() ? 0 : it->second;
}

// Any code page other than the two named ones becomes "CP" followed by its number, so 1252 gives
// "CP1252".
std::string CharsetName(int codePage) {
    if (codePage == 65001) return "UTF-8";
    if (codePage == 10000) return "MACINTOSH";
    return "CP" + std::to_string(codePage);
}

// The byte count is chosen by the size of c: one byte below 0x80, two below 0x800, three below
// 0x10000, else four. U+2014 takes three bytes: 0xE0|0x2, 0x80|0x00, 0x80|0x14, which is E2 80 94.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The lead byte gives the count of continuation bytes, and their low six bits are gathered into
// value. The text is refused if any sequence is cut short, over-long, past U+10FFFF or a
// surrogate. An empty string counts as valid.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        char32_t value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            value = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + more; at or past the end means the text stops
        // inside a character.
        if (i + more >= s.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            value = (value << 6) | (d & 0x3F);
        }
        // The smallest value each length may encode: C0 80 decodes to 0, which is below 0x80, so
        // this two-byte form is refused as over-long.
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (value < least[more] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

// Steps back while the byte at limit is a continuation byte, so the prefix [0, limit) ends before
// a lead byte. With limit 5 and a two-byte letter at bytes 4 and 5, the result is 4.
std::size_t Utf8CutPoint(std::string_view s, std::size_t limit) {
    if (limit >= s.size()) return s.size();
    while (limit > 0 && (static_cast<unsigned char>(s[limit]) & 0xC0) == 0x80)
        --limit;
    return limit;
}

RtfDocument ReadPlainText(std::string_view bytes) {
    RtfDocument doc;
    doc.Damaged = bytes.size() > RtfMaxText;
    // Cut between characters, or a UTF-8 text cut in a letter would be read as Windows-1252.
    const std::string_view kept = bytes.substr(0, Utf8CutPoint(bytes, RtfMaxText));
    std::string utf8(kept);
    if (!IsValidUtf8(kept)) {
        // The conversion reads the raw first RtfMaxText bytes, because a cut made by UTF-8 rules
        // means nothing for text that is not UTF-8. The converted text can be longer than its
        // bytes, so it is cut again below.
        utf8 = ToUtf8(bytes.substr(0, RtfMaxText));
        if (utf8.size() > RtfMaxText) {
            utf8.resize(Utf8CutPoint(utf8, RtfMaxText));
            doc.Damaged = true;
        }
    }
    std::size_t start = 0;
    // Using <= also visits the text after the last newline. An empty final piece after a trailing
    // '\n' makes no block, while blank lines in the middle stay as empty paragraphs: "a\n\nb"
    // gives three paragraphs, "a\n" one, and "" none.
    while (start <= utf8.size()) {
        if (doc.Blocks.size() >= RtfMaxPieces) {
            doc.Damaged = true;
            break;
        }
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        std::string line = utf8.substr(start, end - start);
        // This also drops the '\r' of CR LF line ends.
        std::erase_if(line,
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
        if (end < utf8.size() || !line.empty()) {
            // A line too long to lay out quickly goes on in more paragraphs.
            std::string_view rest = line;
            // Do-while so an empty line still gives one paragraph with no runs. A longer line is
            // split every RtfMaxParagraphText bytes, between characters.
            do {
                const std::size_t cut = Utf8CutPoint(rest, RtfMaxParagraphText);
                RtfParagraph p;
                if (cut > 0) p.Runs.push_back({std::string(rest.substr(0, cut)), {}});
                doc.Blocks.push_back(std::move(p));
                rest.remove_prefix(cut);
            } while (!rest.empty() && doc.Blocks.size() < RtfMaxPieces);
            // Text is left over only when the block bound stopped the splitting.
            if (!rest.empty()) doc.Damaged = true;
        }
        start = end + 1;
    }
    return doc;
}

} // namespace rtf

std::string RtfParagraph::Text() const {
    std::string text;
    for (const RtfRun& run : Runs)
        text += run.Text;
    return text;
}

// For a table, each cell's paragraphs are joined with single spaces and each cell ends with '\t',
// so a row of cells "a" and "b" gives "a\tb\t\n".
std::string RtfDocument::PlainText() const {
    std::string text;
    for (const RtfBlock& block : Blocks) {
        if (const auto* p = std::get_if<RtfParagraph>(&block)) {
            text += p->Text() + '\n';
            continue;
        }
        // The block holds one of only two alternatives, so it is a table here.
        for (const RtfRow& row : std::get<RtfTable>(block).Rows) {
            for (const RtfCell& cell : row.Cells) {
                std::string cellText;
                for (const RtfParagraph& p : cell.Paragraphs) {
                    if (!cellText.empty()) cellText += ' ';
                    cellText += p.Text();
                }
                text += cellText + '\t';
            }
            text += '\n';
        }
    }
    return text;
}

} // namespace tavuri
