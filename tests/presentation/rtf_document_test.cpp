// Help pages as QTextDocuments: paragraphs, character and block formats, tables, and files
// that are missing or damaged.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <filesystem>

#include "language/rtf_reader.h"
#include "platform/files.h"
#include "presentation/rtf_document.h"

namespace tavuri {
namespace {

TEST(RtfDocument, ParagraphsBecomeBlocksWithTheirFormats) {
    QTextDocument document;
    // The title paragraph sets centring, bold, size 36 and colour 1. \pard then resets only
    // paragraph formatting before the indents, so character formatting carries on until \b0, \i
    // and \fs20 change it.
    FillTextDocument(document,
                     ReadRtf("{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}{\\colortbl;\\red0\\green0"
                             "\\blue128;}\\qc\\b\\fs36\\cf1 Title\\par\\pard\\li720\\fi-360 "
                             "\\f0\\b0\\i\\fs20 body\\par\\qj\\ul end}"));
    // Each \par ends a block, and the "end" text after the last \par forms the third block.
    ASSERT_EQ(document.blockCount(), 3);
    const QTextBlock title = document.firstBlock();
    EXPECT_EQ(title.text(), "Title");
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(titleFormat.fontWeight(), QFont::Bold);
    // RTF \fs counts half-points, so \fs36 is expected as 18 points.
    EXPECT_DOUBLE_EQ(titleFormat.fontPointSize(), 18.0);
    // The first entry of the colour table is empty, so \cf1 picks the second entry, the one with
    // blue 128.
    EXPECT_EQ(titleFormat.foreground().color(), QColor(0, 0, 128));

    const QTextBlock body = title.next();
    EXPECT_EQ(body.text(), "body");
    // Indents are written in twips, and the test expects them divided by 15: \li720 gives 48 and
    // \fi-360 gives a first-line indent of -24.
    EXPECT_DOUBLE_EQ(body.blockFormat().leftMargin(), 720 / 15.0);
    EXPECT_DOUBLE_EQ(body.blockFormat().textIndent(), -360 / 15.0);
    const QTextCharFormat bodyFormat = body.begin().fragment().charFormat();
    EXPECT_TRUE(bodyFormat.fontItalic());
    // \b0 turns off the bold that carried over from the title paragraph.
    EXPECT_NE(bodyFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(bodyFormat.fontFamilies().toStringList(), QStringList{"Liberation Serif"});

    const QTextBlock end = body.next();
    // Masking drops any vertical alignment bits, so only the horizontal alignment is compared.
    EXPECT_EQ(end.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_TRUE(end.begin().fragment().charFormat().fontUnderline());
}

TEST(RtfDocument, TablesKeepTheirCellsAndTheTextAround) {
    QTextDocument document;
    FillTextDocument(document, ReadRtf("{\\rtf1 Keys\\par\\intbl F1\\cell Help\\cell\\row\\intbl "
                                       "F12\\cell Pause\\cell\\row\\pard After\\par}"));
    // The table is a child frame of the root frame; the loop stops at the first frame that casts
    // to QTextTable.
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame))) break;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // Reads a cell's text by selecting from its first cursor position to its last.
    const auto cellText = [&](int r, int c) {
        QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
        cursor.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    // Checking row 1 shows that the second \row starts a new row instead of adding columns to the
    // first.
    EXPECT_EQ(cellText(1, 0), "F12");
    EXPECT_EQ(cellText(1, 1), "Pause");
    EXPECT_EQ(document.firstBlock().text(), "Keys");
    EXPECT_EQ(document.lastBlock().text(), "After");
}

TEST(RtfDocument, LineBreaksStayInTheirParagraph) {
    QTextDocument document;
    FillTextDocument(document, ReadRtf("{\\rtf1 one\\line two\\tab three}"));
    EXPECT_EQ(document.blockCount(), 1);
    // \line becomes Qt's in-block line separator U+2028 rather than a new block, and \tab becomes
    // a tab character.
    EXPECT_EQ(document.firstBlock().text(), QString::fromUtf8("one\u2028two\tthree"));
}

TEST(RtfDocument, FilesMissingOrTooLargeLeaveTheDocument) {
    const auto dir = std::filesystem::temp_directory_path() / "tavuri-rtf-document-test";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "good.rtf").string();
    const std::string damaged = (dir / "damaged.rtf").string();
    const std::string large = (dir / "large.rtf").string();
    ASSERT_TRUE(WriteFileAtomically(good, "{\\rtf1 Shown\\par}"));
    ASSERT_TRUE(WriteFileAtomically(damaged, "{\\rtf1 Half a {\\b page"));
    ASSERT_TRUE(WriteFileAtomically(large, ""));
    // Resizing an empty file to one byte past RtfFileLimit makes it too large without writing any
    // content.
    std::filesystem::resize_file(large, RtfFileLimit + 1);

    QTextDocument document;
    document.setPlainText("before");
    EXPECT_FALSE(LoadRtfFile(document, (dir / "missing.rtf").string()));
    // A directory path is refused like a missing file.
    EXPECT_FALSE(LoadRtfFile(document, dir.string()));
    EXPECT_FALSE(LoadRtfFile(document, large));
    // None of the three failed loads touched the earlier text.
    EXPECT_EQ(document.toPlainText(), "before");
    EXPECT_TRUE(LoadRtfFile(document, good));
    EXPECT_EQ(document.toPlainText(), "Shown");
    // Unbalanced braces still load: the text read before the file ends is kept, and the \b only
    // changes formatting.
    EXPECT_TRUE(LoadRtfFile(document, damaged));
    EXPECT_EQ(document.toPlainText(), "Half a page");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tavuri
