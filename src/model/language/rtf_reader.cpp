// The RTF reader: one pass over the bytes with a stack of group states. Unknown control words
// are skipped, destinations we do not show are skipped whole, and every number read from the
// file is clamped before use.
#include "language/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "language/rtf_text.h"
#include "platform/text_codec.h"

namespace tavuri {

namespace {

using namespace rtf;

// How the text of the current group is used: Text goes into the document, Skip drops everything up
// to the group's end, and the two tables collect their entries instead of showing them.
enum class Destination { Text, Skip, FontTable, ColourTable };

// A group's formatting state: '{' pushes a copy of the enclosing one and '}' pops it, so every
// setting here ends with its group.
struct GroupState {
    Destination Dest = Destination::Text;
    RtfCharFormat Char;
    int Font = -1;        // \f: an entry of the font table
    int ColourIndex = -1; // \cf: an entry of the colour table, -1 for automatic
    RtfParagraphFormat Para;
    bool InTable = false;
    int UnicodeSkip = 1; // \uc: characters that stand for a \u character
};

struct FontEntry {
    std::string Name;
    // When 0, CurrentCodePage falls back to the document's codePage_.
    int CodePage = 0; // 0: the document's
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    // stack_[0] is a base state, and the document's own '{' pushes stack_[1]. The document ends
    // when that group closes, seen in CloseGroup as a stack of two or fewer. If the bytes run out
    // first the document is marked damaged, and EndDocument still keeps whatever was built.
    RtfDocument Read() {
        stack_.emplace_back();
        pos_ = in_.find('{'); // the caller checked that "{\rtf" comes first
        while (pos_ < in_.size() && !finished_)
            Step();
        if (!finished_) doc_.Damaged = true;
        EndDocument();
        return std::move(doc_);
    }

private:
    GroupState& State() { return stack_.back(); }
    // Only Unicode asks this; every other path checks overflow_ and the destination itself.
    bool Skipping() const { return overflow_ > 0 || stack_.back().Dest == Destination::Skip; }

    void Step() {
        const char c = in_[pos_++];
        switch (c) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            break;
        case '\\':
            ControlSymbolOrWord();
            break;
        case '\r':
        case '\n':
            break;
        default:
            if (overflow_ > 0) break;
            if (SkipOneForUnicode()) break;
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') break;
            Character(c);
        }
    }

    void OpenGroup() {
        FlushBytes();
        ++changes_;
        unicodeSkipLeft_ = 0;
        if (overflow_ > 0 || int(stack_.size()) >= RtfMaxDepth) {
            ++overflow_;
            doc_.Damaged = true;
            return;
        }
        stack_.push_back(stack_.back());
    }

    void CloseGroup() {
        FlushBytes();
        ++changes_;
        unicodeSkipLeft_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        // A font entry with no closing ';' is still kept when its table group ends.
        const Destination closing = State().Dest;
        if (closing == Destination::FontTable) FinishFontEntry();
        if (stack_.size() <= 2) {
            // The document's own group ends; anything after it is not RTF. A last paragraph
            // without \par takes the formats in force here.
            if (!paragraph_.Runs.empty()) EndParagraph(true);
            stack_.resize(1);
            finished_ = true;
            return;
        }
        stack_.pop_back();
    }

    // Characters after \uN that stand for it in readers without Unicode are passed over.
    bool SkipOneForUnicode() {
        if (unicodeSkipLeft_ == 0) return false;
        --unicodeSkipLeft_;
        return true;
    }

    // A backslash at the very end of the input is ignored. \' is handled before the overflow check
    // because HexByte must consume its two digits even inside skipped groups. \* marks the whole
    // group as an ignorable destination, whatever word follows it.
    void ControlSymbolOrWord() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ControlWord();
            return;
        }
        ++pos_;
        if (c == '\'') {
            HexByte();
            return;
        }
        if (overflow_ > 0) return;
        if (c == '*') {
            FlushBytes();
            State().Dest = Destination::Skip;
            return;
        }
        if (SkipOneForUnicode()) return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Character(c);
            break;
        case '~':
            Text(U'\u00A0');
            break;
        case '_':
            Text(U'\u2011');
            break;
        case '\r':
        case '\n':
            FlushBytes();
            if (State().Dest == Destination::Text) EndParagraph();
            break;
        default: // \- (optional hyphen), \: and the rest show nothing
            break;
        }
    }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads at most two hex digits, so "\'e9x" gives the byte 0xE9 and leaves "x" as text. With
    // fewer than two digits no byte is added and the document is marked damaged.
    void HexByte() {
        int value = 0;
        int digits = 0;
        while (digits < 2 && pos_ < in_.size()) {
            const int h = HexValue(in_[pos_]);
            if (h < 0) break;
            value = value * 16 + h;
            ++pos_;
            ++digits;
        }
        if (overflow_ > 0) return;
        if (digits < 2) {
            doc_.Damaged = true;
            return;
        }
        if (SkipOneForUnicode()) return;
        Character(char(value));
    }

    // The parameter saturates at 2^32 while its digits are read, so any run of digits fits in a
    // long long. It is then clamped into the int range. For example, \fs99999999999 gives
    // 2147483647 here and 400 once TextWord clamps it. A '-' counts only when a digit follows, and
    // one space after the word belongs to it and is consumed.
    void ControlWord() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            hasParam = true;
            param = std::min<long long>(param * 10 + (in_[pos_] - '0'), 1LL << 32);
            ++pos_;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        if (overflow_ > 0) return;
        if (negative) param = -param;
        const int value = int(std::clamp<long long>(param, -(1LL << 31) + 1, (1LL << 31) - 1));
        FlushBytes();
        ++changes_;
        if (word == "u") {
            // \u stands alone: the characters after it are a fallback, even within a skip.
            if (unicodeSkipLeft_ > 0) {
                --unicodeSkipLeft_;
                return;
            }
            Unicode(value);
            return;
        }
        if (SkipOneForUnicode()) return;
        Word(word, hasParam, value);
    }

    void Unicode(int value) {
        if (Skipping()) return;
        const char32_t unit = char32_t(value < 0 ? value + 65536 : value) & 0xFFFF;
        unicodeSkipLeft_ = State().UnicodeSkip;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate_ = unit;
            return;
        }
        char32_t code = unit;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            code = highSurrogate_ != 0
                       ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00)
                       : U'\uFFFD';
        }
        highSurrogate_ = 0;
        if (State().Dest == Destination::FontTable) {
            AppendUtf8(fontName_, code);
            return;
        }
        if (State().Dest != Destination::Text) return;
        Text(code);
    }

    // A bare word such as \b, or any nonzero parameter, turns the format on; \b0 turns it off.
    static bool Flag(bool hasParam, int value) { return !hasParam || value != 0; }

    // The code-page and default-font words apply in every destination except Skip. The destination
    // words come next, and only then is the word routed by the current destination. \ansicpg takes
    // only 1..65535. \deff also sets the font in force when it appears at the document's own
    // level.
    void Word(std::string_view w, bool hasParam, int value) {
        GroupState& s = State();
        if (s.Dest == Destination::Skip) return;
        // Document-wide settings.
        if (w == "ansicpg") {
            if (value > 0 && value < 65536) codePage_ = value;
        } else if (w == "ansi") {
            codePage_ = 1252;
        } else if (w == "mac") {
            codePage_ = 10000;
        } else if (w == "pc") {
            codePage_ = 437;
        } else if (w == "pca") {
            codePage_ = 850;
        } else if (w == "deff") {
            defaultFont_ = value;
            if (stack_.size() <= 2) s.Font = value;
        } else if (w == "fonttbl") {
            s.Dest = Destination::FontTable;
        } else if (w == "colortbl") {
            s.Dest = Destination::ColourTable;
            red_ = green_ = blue_ = -1;
        } else if (IsSkippedDestination(w)) {
            s.Dest = Destination::Skip;
        } else if (s.Dest == Destination::FontTable) {
            FontTableWord(w, value);
        } else if (s.Dest == Destination::ColourTable) {
            const int component = std::clamp(value, 0, 255);
            if (w == "red") red_ = component;
            if (w == "green") green_ = component;
            if (w == "blue") blue_ = component;
        } else {
            TextWord(w, hasParam, value);
        }
    }

    // \f starts a new entry and finishes any unterminated one. \fcharset and \cpg both set the
    // entry's page, so the later of the two wins.
    void FontTableWord(std::string_view w, int value) {
        if (w == "f") {
            FinishFontEntry();
            fontNumber_ = value;
            fontName_.clear();
            fontCodePage_ = 0;
        } else if (w == "fcharset") {
            fontCodePage_ = CodePageOfCharset(value);
        } else if (w == "cpg") {
            if (value > 0 && value < 65536) fontCodePage_ = value;
        }
    }

    // Lengths in twips are clamped to ±31680 before use. \pard resets the paragraph format and
    // leaves any table. \plain resets the character format, goes back to the \deff font and to the
    // automatic colour. \fs with no parameter means 24 half-points; otherwise the size is kept
    // within 2..400. Space before and after a paragraph is never negative.
    void TextWord(std::string_view w, bool hasParam, int value) {
        GroupState& s = State();
        RtfCharFormat& f = s.Char;
        RtfParagraphFormat& p = s.Para;
        const int twips = std::clamp(value, -31680, 31680);
        if (w == "par" || w == "page" || w == "sect") {
            EndParagraph();
        } else if (w == "pard") {
            p = {};
            s.InTable = false;
        } else if (w == "plain") {
            f = {};
            s.Font = defaultFont_;
            s.ColourIndex = -1;
        } else if (w == "b") {
            f.Bold = Flag(hasParam, value);
        } else if (w == "i") {
            f.Italic = Flag(hasParam, value);
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth" ||
                   w == "uldash") {
            f.Underline = Flag(hasParam, value);
        } else if (w == "ulnone") {
            f.Underline = false;
        } else if (w == "strike") {
            f.Strike = Flag(hasParam, value);
        } else if (w == "fs") {
            f.HalfPoints = hasParam ? std::clamp(value, 2, 400) : 24;
        } else if (w == "f") {
            s.Font = value;
        } else if (w == "cf") {
            s.ColourIndex = value;
        } else if (w == "uc") {
            s.UnicodeSkip = std::clamp(value, 0, 16);
        } else if (const auto a = AlignmentOf(w)) {
            p.Alignment = *a;
        } else if (w == "li") {
            p.LeftIndent = twips;
        } else if (w == "ri") {
            p.RightIndent = twips;
        } else if (w == "fi") {
            p.FirstIndent = twips;
        } else if (w == "sb") {
            p.SpaceBefore = std::max(twips, 0);
        } else if (w == "sa") {
            p.SpaceAfter = std::max(twips, 0);
        } else if (w == "intbl") {
            s.InTable = true;
        } else if (w == "cell" || w == "nestcell") {
            EndCell();
        } else if (w == "row" || w == "nestrow") {
            EndRow();
        } else if (const auto c = SymbolOf(w)) {
            Text(*c);
        }
    }

    // A plain character or a \'hh byte: collected, then decoded by the code page in force.
    void Character(char c) {
        // In the font table ';' ends the entry and a name is kept to 256 bytes. In the colour
        // table ';' ends the entry: with no component given the entry is automatic (nullopt),
        // otherwise missing components count as 0, so "\red255\blue128;" gives 0xFF0080. Past
        // RtfMaxTableEntries further colours are dropped.
        GroupState& s = State();
        switch (s.Dest) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            if (c == ';')
                FinishFontEntry();
            else if (fontName_.size() < 256)
                fontName_ += c;
            return;
        case Destination::ColourTable:
            if (c == ';') {
                if (colours_.size() < RtfMaxTableEntries) {
                    std::optional<std::uint32_t> colour;
                    if (red_ >= 0 || green_ >= 0 || blue_ >= 0)
                        colour = std::uint32_t(std::max(red_, 0) << 16 | std::max(green_, 0) << 8 |
                                               std::max(blue_, 0));
                    colours_.push_back(colour);
                }
                red_ = green_ = blue_ = -1;
            }
            return;
        case Destination::Text:
            break;
        }
        // ASCII flushes the pending high bytes first, so text keeps its order.
        if (static_cast<unsigned char>(c) < 0x80) {
            FlushBytes();
            // An escaped control byte (\'03) would break the paragraph model as a raw one would.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return;
            AppendToRun(std::string(1, c));
            return;
        }
        // High bytes are collected and decoded together under one page, because in a multibyte
        // page one character spans two \'hh bytes. A change of page flushes the bytes gathered
        // under the old one.
        const int page = CurrentCodePage();
        if (!bytes_.empty() && page != bytesPage_) FlushBytes();
        bytesPage_ = page;
        bytes_ += c;
    }

    // The code page of the current font's entry when it names one, else the document's.
    int CurrentCodePage() const {
        const auto it = fonts_.find(stack_.back().Font);
        if (it != fonts_.end() && it->second.CodePage != 0) return it->second.CodePage;
        return codePage_;
    }

    void FlushBytes() {
        if (bytes_.empty()) return;
        const std::string name = CharsetName(bytesPage_);
        std::string text = ToUtf8(bytes_, name.c_str());
        bytes_.clear();
        // Control characters from the code page would break the paragraph model.
        std::erase_if(text,
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
        AppendToRun(text);
    }

    // U+2029 is kept as a line separator within the paragraph, and control characters other than
    // tab are dropped.
    void Text(char32_t c) {
        if (State().Dest != Destination::Text) return;
        if (c == U'\u2029') c = U'\u2028';
        if (c < 0x20 && c != U'\t') return;
        std::string utf8;
        AppendUtf8(utf8, c);
        AppendToRun(utf8);
    }

    // textSize_ bounds the text of the whole document and paragraphSize_ that of the paragraph
    // being built. Each time the paragraph bound is reached, the paragraph is ended with force, so
    // a long text can make several paragraphs.
    void AppendToRun(std::string_view text) {
        if (text.empty()) return;
        if (textSize_ + text.size() > RtfMaxText) {
            // What fits is kept, cut between characters.
            doc_.Damaged = true;
            text = text.substr(0, Utf8CutPoint(text, RtfMaxText - textSize_));
            if (text.empty()) return;
        }
        textSize_ += text.size();
        // A paragraph too long to lay out quickly (a word of many thousand letters takes
        // seconds) goes on in a new one with the same formats.
        while (paragraphSize_ + text.size() > RtfMaxParagraphText) {
            const std::size_t room = Utf8CutPoint(text, RtfMaxParagraphText - paragraphSize_);
            AppendPiece(text.substr(0, room));
            text.remove_prefix(room);
            EndParagraph(true);
        }
        AppendPiece(text);
    }

    // When no control word or group change has come since the last append, the text joins the last
    // run without building a format. appendedAt_ starts at the largest value, so the first append
    // always builds one. The font name and the colour are resolved from the tables, and a \cf
    // index outside the colour table leaves the format's own colour. A new run starts only when
    // the format differs and TakeRun allows it; otherwise the text joins the last run under that
    // run's format.
    void AppendPiece(std::string_view text) {
        if (text.empty()) return;
        paragraphSize_ += text.size();
        if (appendedAt_ == changes_ && !paragraph_.Runs.empty()) {
            paragraph_.Runs.back().Text += text; // nothing changed since the last text
            return;
        }
        appendedAt_ = changes_;
        const GroupState& s = State();
        RtfCharFormat format = s.Char;
        if (const auto it = fonts_.find(s.Font); it != fonts_.end())
            format.FontName = it->second.Name;
        if (s.ColourIndex >= 0 && std::size_t(s.ColourIndex) < colours_.size())
            format.Colour = colours_[s.ColourIndex];
        if (paragraph_.Runs.empty() || (!(paragraph_.Runs.back().Format == format) && TakeRun()))
            paragraph_.Runs.push_back({{}, format});
        paragraph_.Runs.back().Text += text;
    }

    // Text layout slows down with the square of a paragraph's format changes: past the bound
    // a paragraph's text goes on in its last run.
    bool TakeRun() {
        if (paragraph_.Runs.size() >= RtfMaxParagraphRuns) {
            doc_.Damaged = true;
            return false;
        }
        return TakePiece();
    }

    // fontNumber_ below 0 means no entry is pending. Past the table bound, new numbers are dropped
    // but a number already known may be replaced. The name is trimmed of spaces, and when it is
    // not valid UTF-8 it is decoded under the font's page, or the document's when the font names
    // none.
    void FinishFontEntry() {
        if (fontNumber_ < 0) return;
        if (fonts_.size() < RtfMaxTableEntries || fonts_.count(fontNumber_) != 0) {
            const std::size_t start = fontName_.find_first_not_of(' ');
            std::string name = start == std::string::npos ? std::string() : fontName_.substr(start);
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            const int page = fontCodePage_ != 0 ? fontCodePage_ : codePage_;
            fonts_[fontNumber_] = {
                IsValidUtf8(name) ? name : ToUtf8(name, CharsetName(page).c_str()), fontCodePage_};
        }
        fontNumber_ = -1;
        fontName_.clear();
    }

    // Paragraphs, cells and runs count against one bound; past it the text still comes, in
    // the last piece.
    bool TakePiece() {
        if (pieces_ >= RtfMaxPieces) {
            doc_.Damaged = true;
            return false;
        }
        ++pieces_;
        return true;
    }

    // Past the pieces bound a paragraph goes on over \par, until the end of the document or
    // its length bound, which end it all the same (force).
    void EndParagraph(bool force = false) {
        // The paragraph takes the paragraph format in force at its end, not at its start. Outside
        // a table, an open table is closed first, so it comes before this paragraph in the
        // document.
        if (!TakePiece() && !force) return;
        paragraph_.Format = State().Para;
        if (State().InTable) {
            cell_.Paragraphs.push_back(std::move(paragraph_));
        } else {
            CloseTable();
            doc_.Blocks.push_back(std::move(paragraph_));
        }
        paragraph_ = {};
        paragraphSize_ = 0;
    }

    // A cell with no text still gets one empty paragraph when it has none, so empty cells keep
    // their column. Past the pieces bound, \cell is ignored.
    void EndCell() {
        if (!TakePiece()) return;
        paragraph_.Format = State().Para;
        if (!paragraph_.Runs.empty() || cell_.Paragraphs.empty())
            cell_.Paragraphs.push_back(std::move(paragraph_));
        paragraph_ = {};
        paragraphSize_ = 0;
        PushCell();
    }

    // Columns past the bound join the last cell.
    void PushCell() {
        if (int(row_.Cells.size()) < RtfMaxColumns) {
            row_.Cells.push_back(std::move(cell_));
        } else {
            auto& last = row_.Cells.back().Paragraphs;
            for (auto& p : cell_.Paragraphs)
                last.push_back(std::move(p));
            doc_.Damaged = true;
        }
        cell_ = {};
    }

    // A pending paragraph or cell becomes the row's last cell, and a row with no cells is dropped.
    void EndRow() {
        if (!paragraph_.Runs.empty() || !cell_.Paragraphs.empty()) EndCell();
        if (!row_.Cells.empty()) table_.Rows.push_back(std::move(row_));
        row_ = {};
    }

    // Called when a paragraph outside a table ends and at the end of the document.
    void CloseTable() {
        if (!cell_.Paragraphs.empty() || !row_.Cells.empty()) EndRowKeepingParagraph();
        if (!table_.Rows.empty()) doc_.Blocks.push_back(std::move(table_));
        table_ = {};
    }

    // A row left open when the table ends: its cells count, the paragraph being built does not.
    void EndRowKeepingParagraph() {
        // paragraph_ stays as it is, so EndParagraph then puts it into the document after the
        // table.
        if (!cell_.Paragraphs.empty()) PushCell();
        if (!row_.Cells.empty()) table_.Rows.push_back(std::move(row_));
        row_ = {};
    }

    // Needed for the damaged case, where the document group never closed: the pending bytes, the
    // last paragraph and any open table are all kept.
    void EndDocument() {
        FlushBytes();
        if (!paragraph_.Runs.empty()) EndParagraph(true);
        CloseTable();
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    int overflow_ = 0; // groups opened past the depth bound, skipped whole
    bool finished_ = false;
    int unicodeSkipLeft_ = 0;
    // 0 when no high surrogate is waiting.
    char32_t highSurrogate_ = 0;
    // The document's code page: 1252 until \ansicpg, \ansi, \mac, \pc or \pca sets another.
    int codePage_ = 1252;
    int defaultFont_ = -1;
    std::string bytes_; // \'hh bytes waiting to be decoded together
    int bytesPage_ = 1252;
    std::map<int, FontEntry> fonts_;
    // The number of the font entry being read, -1 when none.
    int fontNumber_ = -1;
    std::string fontName_;
    int fontCodePage_ = 0;
    std::vector<std::optional<std::uint32_t>> colours_;
    // -1 means the component was not given in the current colour entry.
    int red_ = -1, green_ = -1, blue_ = -1;
    std::size_t textSize_ = 0;
    std::size_t paragraphSize_ = 0; // bytes of text in paragraph_
    std::size_t pieces_ = 0;
    // Counts control words and group changes, so that plain text can skip building its format.
    std::uint64_t changes_ = 0;
    std::uint64_t appendedAt_ = ~std::uint64_t(0);
    RtfDocument doc_;
    // The blocks being built, each nested in the next; a table reaches doc_ only through
    // CloseTable.
    RtfParagraph paragraph_;
    RtfCell cell_;
    RtfRow row_;
    RtfTable table_;
};

} // namespace

// Leading whitespace is skipped. Bytes that do not start with "{\rtf" are read as plain text, and
// the Reader gets the slice that starts at '{'.
RtfDocument ReadRtf(std::string_view bytes) {
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || bytes.substr(first, 5) != "{\\rtf")
        return ReadPlainText(bytes);
    return Reader(bytes.substr(first)).Read();
}

} // namespace tavuri
