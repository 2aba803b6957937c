// The RTF reader: text, character and paragraph formats, code pages, Unicode, tables, skipped
// destinations, and damaged input that still gives what could be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "language/rtf_reader.h"

namespace tavuri {
namespace {

// The runs of every paragraph outside tables, each as "flags|size|font|colour|text" with
// flags from b, i, u, s.
std::vector<std::string> Runs(const RtfDocument& doc) {
    // Paragraphs inside tables are left out because get_if yields null for any block that is not
    // an RtfParagraph.
    std::vector<std::string> out;
    for (const RtfBlock& block : doc.Blocks) {
        const auto* p = std::get_if<RtfParagraph>(&block);
        if (p == nullptr) continue;
        for (const RtfRun& run : p->Runs) {
            const RtfCharFormat& f = run.Format;
            // Flags are always written in the order b, i, u, s, so bold with underline and strike
            // reads "bus".
            std::string flags;
            if (f.Bold) flags += 'b';
            if (f.Italic) flags += 'i';
            if (f.Underline) flags += 'u';
            if (f.Strike) flags += 's';
            char colour[16] = "auto";
            // Without a colour the field stays "auto". With one, it is written as six upper-case
            // hex digits; the expected runs show red 255 as FF0000 and blue 128 as 000080.
            if (f.Colour) std::snprintf(colour, sizeof colour, "%06X", unsigned(*f.Colour));
            out.push_back(flags + "|" + std::to_string(f.HalfPoints) + "|" + f.FontName + "|" +
                          colour + "|" + run.Text);
        }
    }
    return out;
}

// Text is what PlainText gives. Each paragraph there ends in '\n', even a last one without \par,
// and an empty input gives "".
struct TextCase {
    const char* Name;
    std::string Input;
    std::string Text; // PlainText()
    bool Damaged;
};

class RtfText : public ::testing::TestWithParam<TextCase> {};

// Each case checks the joined text and also whether the reader flagged the input as Damaged.
TEST_P(RtfText, ReadsTheText) {
    const RtfDocument doc = ReadRtf(GetParam().Input);
    EXPECT_EQ(doc.PlainText(), GetParam().Text);
    EXPECT_EQ(doc.Damaged, GetParam().Damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, RtfText,
    ::testing::Values(
        TextCase{"Paragraphs", "{\\rtf1 One\\par Two\\par}", "One\nTwo\n", false},
        TextCase{"LastParagraphWithoutPar", "{\\rtf1 One\\par Two}", "One\nTwo\n", false},
        TextCase{"EmptyParagraphsKept", "{\\rtf1 A\\par\\par B\\par}", "A\n\nB\n", false},
        TextCase{"NewlinesInTheFileIgnored", "{\\rtf1 Wo\r\nrd\\par}", "Word\n", false},
        TextCase{"BackslashNewlineIsPar", "{\\rtf1 A\\\nB}", "A\nB\n", false},
        TextCase{"EscapedSymbols", "{\\rtf1 \\\\ \\{ \\}\\par}", "\\ { }\n", false},
        TextCase{"SpaceAfterWordIsDelimiter", "{\\rtf1 \\b  x\\par}", " x\n", false},
        TextCase{"TabAndLine", "{\\rtf1 a\\tab b\\line c}", "a\tb\u2028c\n", false},
        TextCase{"NamedCharacters",
                 "{\\rtf1 \\lquote q\\rquote  \\ldblquote d\\rdblquote  \\emdash\\endash\\bullet "
                 "\\~x}",
                 "\u2018q\u2019 \u201Cd\u201D \u2014\u2013\u2022\u00A0x\n", false},
        TextCase{"HexBytesInAnsiCodePage", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80}",
                 "caf\u00E9 \u20AC\n", false},
        TextCase{"HexBytesInCyrillicCodePage", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}",
                 "\u041F\u0440\u0438\n", false},
        TextCase{"FontCharsetChoosesCodePage",
                 "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial "
                 "Cyr;}}\\f1\\'c4\\f0\\'c4}",
                 "\u0414\u00C4\n", false},
        TextCase{"UnicodeSkipsOneFallbackByDefault", "{\\rtf1 \\u1055?\\u-1280?x}",
                 "\u041F\uFB00x\n", false},
        TextCase{"UnicodeSkipCountFromUc", "{\\rtf1\\uc2 \\u1044\\'c4\\'c4y}", "\u0414y\n", false},
        TextCase{"UcZeroSkipsNothing", "{\\rtf1\\uc0 \\u1044 z}", "\u0414z\n", false},
        TextCase{"UcIsScopedToItsGroup", "{\\rtf1{\\uc2 \\u65 xx}\\u66 yz}", "ABz\n", false},
        TextCase{"FallbackEndsAtGroup", "{\\rtf1{\\u67}d}", "Cd\n", false},
        TextCase{"SurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600\n", false},
        TextCase{"LoneSurrogate", "{\\rtf1 \\u-8704?}", "\uFFFD\n", false},
        TextCase{"StarredDestinationSkipped", "{\\rtf1 a{\\*\\generator Pad;}b}", "ab\n", false},
        TextCase{"InfoAndStylesheetSkipped",
                 "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}Body}",
                 "Body\n", false},
        TextCase{"PictureSkipped", "{\\rtf1 x{\\pict\\wmetafile8 0102ab}y}", "xy\n", false},
        TextCase{"FieldShowsItsResult",
                 "{\\rtf1{\\field{\\*\\fldinst{HYPERLINK \"x\"}}{\\fldrslt{\\ul link}}}}", "link\n",
                 false},
        TextCase{"BulletFallbackTextShown", "{\\rtf1{\\pntext\\'b7\\tab}Item\\par}",
                 "\u00B7\tItem\n", false},
        TextCase{"UnknownWordsSkipped", "{\\rtf1\\viewkind4\\nowidctlpar\\wibble42 ok}", "ok\n",
                 false},
        TextCase{"TextAfterTheDocumentIgnored", "{\\rtf1 in}out", "in\n", false},
        TextCase{"LeadingBlanksBeforeHeader", "\r\n  {\\rtf1 x}", "x\n", false},
        TextCase{"UnclosedGroupsKeepText", "{\\rtf1 kept{\\b bold", "keptbold\n", true},
        TextCase{"CutInsideEscape", "{\\rtf1 a\\'4", "a\n", true},
        TextCase{"BadHexDigits", "{\\rtf1 a\\'zzb}", "azzb\n", true},
        TextCase{"BackslashAtTheEnd", "{\\rtf1 a\\", "a\n", true},
        TextCase{"HugeNumbersClamped", "{\\rtf1\\fs99999999999999999\\uc99999999999 a\\par}", "a\n",
                 false},
        TextCase{"ControlBytesDropped",
                 std::string("{\\rtf1 a\x01"
                             "\0"
                             "b}",
                             12),
                 "ab\n", false},
        TextCase{"EscapedControlBytesDropped", "{\\rtf1 a\\'03b\\'0dc\\'0ad\\'09e}", "abcd\te\n",
                 false},
        TextCase{"PlainTextFallback", "Line one\nLine two\n", "Line one\nLine two\n", false},
        TextCase{"PlainTextInWindows1252", "caf\xe9", "caf\u00E9\n", false},
        TextCase{"EmptyInput", "", "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// \cf2 picks the second real colour because colour-table entry 0 is empty. \cf9 is past the table,
// so it falls back to auto. The panose group inside the font entry does not leak into the name
// "Times New Roman".
TEST(RtfFormat, CharacterFormatsFollowGroupsAndTheirZeroForms) {
    const RtfDocument doc = ReadRtf(
        "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman{\\*\\panose 0}Times New "
        "Roman;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
        "\\fs20 a{\\b b{\\i\\ul c}\\ul\\strike d\\ul0\\strike0 e}\\b\\i f\\b0\\i0\\cf2\\f1\\fs48 "
        "g\\cf9 h\\cf1\\ulnone i\\plain j}");
    // After the group around b..e closes, bold and the rest are restored. \plain at j resets to 24
    // half-points, the default font f0 Arial and no colour, even though f1 and \cf1 were in force.
    const std::vector<std::string> expected = {"|20|Arial|auto|a",
                                               "b|20|Arial|auto|b",
                                               "biu|20|Arial|auto|c",
                                               "bus|20|Arial|auto|d",
                                               "b|20|Arial|auto|e",
                                               "bi|20|Arial|auto|f",
                                               "|48|Times New Roman|000080|g",
                                               "|48|Times New Roman|auto|h",
                                               "|48|Times New Roman|FF0000|i",
                                               "|24|Arial|auto|j"};
    EXPECT_EQ(Runs(doc), expected);
    EXPECT_FALSE(doc.Damaged);
}

// The expected formats list alignment, then left, right and first-line indents, then space before
// and after. \pard resets all of them. Without \pard, a paragraph keeps the previous indents and
// changes only what it sets itself.
TEST(RtfFormat, ParagraphFormatsAndPard) {
    const RtfDocument doc = ReadRtf("{\\rtf1\\qc\\sb120\\sa60 Title\\par\\pard\\li720\\ri360"
                                    "\\fi-360\\qj Body\\par\\qr\\li99999 R\\par\\pard L\\par}");
    ASSERT_EQ(doc.Blocks.size(), 4u);
    const auto format = [&](int i) { return std::get<RtfParagraph>(doc.Blocks[i]).Format; };
    EXPECT_EQ(format(0), (RtfParagraphFormat{RtfAlignment::Centre, 0, 0, 0, 120, 60}));
    EXPECT_EQ(format(1), (RtfParagraphFormat{RtfAlignment::Justify, 720, 360, -360, 0, 0}));
    // \li99999 is clamped to 31680, while the right and first-line indents carry over from the
    // paragraph before.
    EXPECT_EQ(format(2), (RtfParagraphFormat{RtfAlignment::Right, 31680, 360, -360, 0, 0}));
    EXPECT_EQ(format(3), RtfParagraphFormat{});

    // A last paragraph without \par keeps its formats.
    const RtfDocument last = ReadRtf("{\\rtf1 a\\par\\qr\\li240 b}");
    ASSERT_EQ(last.Blocks.size(), 2u);
    EXPECT_EQ(std::get<RtfParagraph>(last.Blocks[1]).Format,
              (RtfParagraphFormat{RtfAlignment::Right, 240, 0, 0, 0, 0}));
}

// \cell ends a cell and \par inside one starts a second paragraph in that cell. The second \trowd
// continues the same table because no paragraph outside a table comes between, which leaves three
// blocks.
TEST(RtfTables, RowsAndCellsThenTheParagraphAfter) {
    const RtfDocument doc =
        ReadRtf("{\\rtf1 Before\\par\\trowd\\cellx2000\\cellx4000\\pard\\intbl Key\\cell Does\\par "
                "this\\cell\\row\\trowd\\pard\\intbl F1\\cell Help\\cell\\row\\pard After\\par}");
    ASSERT_EQ(doc.Blocks.size(), 3u);
    EXPECT_EQ(std::get<RtfParagraph>(doc.Blocks[0]).Text(), "Before");
    const RtfTable& table = std::get<RtfTable>(doc.Blocks[1]);
    ASSERT_EQ(table.Rows.size(), 2u);
    ASSERT_EQ(table.Rows[0].Cells.size(), 2u);
    ASSERT_EQ(table.Rows[0].Cells[1].Paragraphs.size(), 2u);
    EXPECT_EQ(table.Rows[0].Cells[1].Paragraphs[1].Text(), "this");
    EXPECT_EQ(table.Rows[1].Cells[0].Paragraphs[0].Text(), "F1");
    EXPECT_EQ(std::get<RtfParagraph>(doc.Blocks[2]).Text(), "After");
    // PlainText ends every cell with a tab and every row with a newline, and joins the paragraphs
    // of one cell with a space, as in "Does this".
    EXPECT_EQ(doc.PlainText(), "Before\nKey\tDoes this\t\nF1\tHelp\t\nAfter\n");
}

// A row never ended by \row, in a file cut before its closing brace, is still emitted with each
// cell tab-ended.
TEST(RtfTables, ATableLeftOpenAtTheEndIsKept) {
    const RtfDocument doc = ReadRtf("{\\rtf1\\intbl a\\cell b");
    EXPECT_EQ(doc.PlainText(), "a\tb\t\n");
    EXPECT_TRUE(doc.Damaged);
}

// Cells past RtfMaxColumns are folded into the last cell as further paragraphs. With \row that
// gives 1 + 3 = 4 paragraphs; in the open case the trailing text "open" becomes a fifth.
TEST(RtfTables, ColumnsPastTheBoundJoinTheLastCell) {
    // A row ended by \row, and one left open at the end of the file.
    for (const std::string end : {"\\row}", "open"}) {
        SCOPED_TRACE(end);
        std::string input = "{\\rtf1\\intbl ";
        for (int i = 0; i < RtfMaxColumns + 3; ++i)
            input += "c\\cell ";
        const RtfDocument doc = ReadRtf(input + end);
        const RtfTable& table = std::get<RtfTable>(doc.Blocks.at(0));
        ASSERT_EQ(table.Rows.at(0).Cells.size(), std::size_t(RtfMaxColumns));
        EXPECT_EQ(table.Rows[0].Cells.back().Paragraphs.size(), end == "open" ? 5u : 4u);
        EXPECT_TRUE(doc.Damaged);
    }
}

// The depth bound drops "deep" together with its groups, but reading resumes after them, so "
// after" still follows "top".
TEST(RtfBounds, DeepGroupsAreSkippedAndTheRestIsRead) {
    std::string input = "{\\rtf1 top";
    for (int i = 0; i < 100000; ++i)
        input += '{';
    input += "deep";
    for (int i = 0; i < 100000; ++i)
        input += '}';
    input += " after}";
    const RtfDocument doc = ReadRtf(input);
    // Text inside the bound is kept; groups past it are skipped whole.
    EXPECT_EQ(doc.PlainText(), "top after\n");
    EXPECT_TRUE(doc.Damaged);
}

// Paragraphs past RtfMaxPieces are dropped, which leaves exactly that many blocks, and letters
// past RtfMaxText are dropped too; both set Damaged.
TEST(RtfBounds, TextAndPiecesAreBounded) {
    const std::size_t pieces = RtfMaxPieces + 10;
    std::string many = "{\\rtf1 ";
    for (std::size_t i = 0; i < pieces; ++i)
        many += "\\par";
    many += '}';
    const RtfDocument paragraphs = ReadRtf(many);
    EXPECT_EQ(paragraphs.Blocks.size(), RtfMaxPieces);
    EXPECT_TRUE(paragraphs.Damaged);

    const RtfDocument text = ReadRtf("{\\rtf1 " + std::string(RtfMaxText + 100, 'x') + "}");
    const std::string kept = text.PlainText();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), 'x'), std::ptrdiff_t(RtfMaxText));
    EXPECT_TRUE(text.Damaged);
}

// The unended paragraph at the end of the file is appended even past the bound, which is why there
// is one block more than RtfMaxPieces.
TEST(RtfBounds, AParagraphPastThePiecesBoundIsKept) {
    std::string many = "{\\rtf1 ";
    for (std::size_t i = 0; i < RtfMaxPieces + 10; ++i)
        many += "\\par";
    const RtfDocument doc = ReadRtf(many + " last words}");
    ASSERT_EQ(doc.Blocks.size(), RtfMaxPieces + 1);
    EXPECT_EQ(std::get<RtfParagraph>(doc.Blocks.back()).Text(), "last words");
    EXPECT_TRUE(doc.Damaged);
}

// Each \b or \b0 starts a new run of one letter. Once a paragraph reaches RtfMaxParagraphRuns
// runs, the text carries on in further paragraphs and no letter is lost.
TEST(RtfBounds, ManyFormatChangesInAParagraphMergePastTheBound) {
    // 40,000 runs of bold on and off in one paragraph, a letter each, then a short one.
    const int runs = 40000;
    std::string input = "{\\rtf1 ";
    std::string expected;
    for (int i = 0; i < runs; ++i) {
        const char letter = char('a' + i % 26);
        input += (i % 2 == 0 ? "\\b " : "\\b0 ") + std::string(1, letter);
        expected += letter;
    }
    // The space after each control word is its delimiter, so the second blank before "one" is text
    // and the last run is " one".
    input += "\\par \\b short\\b0  one\\par}";
    const RtfDocument doc = ReadRtf(input);
    ASSERT_GE(doc.Blocks.size(), 2u);
    std::string text;
    // The bound stops one short of the end, so the final "short one" paragraph, which is checked
    // apart, is left out.
    for (std::size_t i = 0; i + 1 < doc.Blocks.size(); ++i) {
        const RtfParagraph& p = std::get<RtfParagraph>(doc.Blocks[i]);
        EXPECT_EQ(p.Runs.size(), RtfMaxParagraphRuns) << "paragraph " << i;
        text += p.Text();
    }
    EXPECT_EQ(text, expected);
    // The first two runs show that formats survive the split: 'a' is bold and 'b' is not.
    const auto& first = std::get<RtfParagraph>(doc.Blocks[0]).Runs;
    EXPECT_TRUE(first[0].Format.Bold);
    EXPECT_FALSE(first[1].Format.Bold);
    EXPECT_EQ(first[1].Text, "b");
    const RtfParagraph& last = std::get<RtfParagraph>(doc.Blocks.back());
    EXPECT_EQ(last.Text(), "short one");
    EXPECT_EQ(last.Runs.size(), 2u);
    EXPECT_TRUE(doc.Damaged);
}

// Head is an RTF header, or empty for input read as plain text. Count letters are repeated after
// it, each stored as Letter and decoded to Shown.
struct LongTextCase {
    const char* Name;
    std::string Head;   // before the letters
    std::string Letter; // one letter as the file holds it
    std::size_t Count;
    std::string Shown; // the letter in UTF-8
    friend void PrintTo(const LongTextCase& c, std::ostream* out) { *out << c.Name; }
};

class RtfLongText : public ::testing::TestWithParam<LongTextCase> {};

// A text past the size bound is cut there, between two letters, and the rest of it is shown.
// It goes on in paragraphs of a bounded length, each ended between two letters.
TEST_P(RtfLongText, IsCutBetweenLetters) {
    const LongTextCase& c = GetParam();
    std::string input = c.Head;
    input.reserve(c.Head.size() + c.Letter.size() * c.Count + 1);
    for (std::size_t i = 0; i < c.Count; ++i)
        input += c.Letter;
    // A closing brace is added only when there is a header, since the plain UTF-8 case has no
    // group to close.
    if (!c.Head.empty()) input += '}';
    const RtfDocument doc = ReadRtf(input);
    // Only whole letters fit under the byte bound. With a two-byte letter, for example, half of
    // RtfMaxText letters are kept, rounded down.
    const std::size_t letters = RtfMaxText / c.Shown.size();
    std::string text;
    for (const RtfBlock& block : doc.Blocks) {
        const std::string paragraph = std::get<RtfParagraph>(block).Text();
        EXPECT_LE(paragraph.size(), RtfMaxParagraphText);
        // A paragraph length that is a multiple of the letter size shows that no split falls
        // inside a multi-byte letter.
        EXPECT_EQ(paragraph.size() % c.Shown.size(), 0u);
        text += paragraph;
    }
    const std::size_t perParagraph = RtfMaxParagraphText / c.Shown.size();
    // Ceiling division: 10 letters with 4 to a paragraph would need (10 + 3) / 4 = 3 blocks.
    EXPECT_EQ(doc.Blocks.size(), (letters + perParagraph - 1) / perParagraph);
    ASSERT_EQ(text.size(), letters * c.Shown.size());
    std::string expected;
    expected.reserve(text.size());
    for (std::size_t i = 0; i < letters; ++i)
        expected += c.Shown;
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(doc.Damaged);
}

// Each Count is more than the bound can hold. The euro sign is one byte in the file but three in
// UTF-8, so the byte bound can fall in the middle of one and must be cut before it.
INSTANTIATE_TEST_SUITE_P(
    Reader, RtfLongText,
    ::testing::Values(
        // 2.2 million Cyrillic letters in one run, decoded together.
        LongTextCase{"CyrillicBytes", "{\\rtf1\\ansi\\ansicpg1251 ", "\xE0", 2200000, "\xD0\xB0"},
        LongTextCase{"CyrillicEscapes", "{\\rtf1\\ansi\\ansicpg1251 ", "\\'e0", 2200000,
                     "\xD0\xB0"},
        // Three bytes a letter: the bound falls inside one.
        LongTextCase{"EuroSigns", "{\\rtf1\\ansi ", "\x80", 1500000, "\xE2\x82\xAC"},
        LongTextCase{"PlainUtf8", "", "\xE3\x81\x82", 1500000, "\xE3\x81\x82"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tavuri
