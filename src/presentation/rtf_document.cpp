// Builds a QTextDocument from the RTF reader's paragraphs, runs and tables. Sizes and indents
// arrive bounded by the reader; twips become pixels at 96 per inch.
#include "presentation/rtf_document.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>
#include <variant>

#include "language/rtf_reader.h"
#include "platform/files.h"

namespace tavuri {

namespace {

constexpr double TwipsPerPixel = 15.0; // 1440 twips and 96 pixels to the inch

QTextCharFormat CharFormat(const RtfCharFormat& f) {
    QTextCharFormat format;
    format.setFontWeight(f.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.Italic);
    format.setFontUnderline(f.Underline);
    format.setFontStrikeOut(f.Strike);
    format.setFontPointSize(f.HalfPoints / 2.0);
    if (!f.FontName.empty()) format.setFontFamilies({QString::fromStdString(f.FontName)});
    if (f.Colour) format.setForeground(QColor::fromRgb(QRgb(*f.Colour)));
    return format;
}

QTextBlockFormat BlockFormat(const RtfParagraphFormat& p) {
    QTextBlockFormat format;
    switch (p.Alignment) {
    case RtfAlignment::Left:
        format.setAlignment(Qt::AlignLeft);
        break;
    case RtfAlignment::Centre:
        format.setAlignment(Qt::AlignHCenter);
        break;
    case RtfAlignment::Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case RtfAlignment::Justify:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    // A negative first-line indent hangs the first line out of the left indent, as far as it goes.
    format.setLeftMargin(std::max(p.LeftIndent, 0) / TwipsPerPixel);
    format.setRightMargin(std::max(p.RightIndent, 0) / TwipsPerPixel);
    format.setTextIndent(std::max(p.FirstIndent, -std::max(p.LeftIndent, 0)) / TwipsPerPixel);
    format.setTopMargin(p.SpaceBefore / TwipsPerPixel);
    format.setBottomMargin(p.SpaceAfter / TwipsPerPixel);
    return format;
}

// Writes a paragraph at the cursor: into the block the cursor stands in while that is still
// empty (firstBlock), else into a new block.
void InsertParagraph(QTextCursor& cursor, const RtfParagraph& p, bool& firstBlock) {
    if (firstBlock)
        cursor.setBlockFormat(BlockFormat(p.Format));
    else
        cursor.insertBlock(BlockFormat(p.Format));
    firstBlock = false;
    for (const RtfRun& run : p.Runs)
        cursor.insertText(QString::fromStdString(run.Text), CharFormat(run.Format));
}

void InsertTable(QTextCursor& cursor, const RtfTable& rtf) {
    int columns = 1;
    for (const RtfRow& row : rtf.Rows)
        columns = std::max(columns, int(row.Cells.size()));
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    QTextTable* table = cursor.insertTable(int(rtf.Rows.size()), columns, format);
    for (int r = 0; r < int(rtf.Rows.size()); ++r) {
        for (int c = 0; c < int(rtf.Rows[r].Cells.size()); ++c) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            bool first = true;
            for (const RtfParagraph& p : rtf.Rows[r].Cells[c].Paragraphs)
                InsertParagraph(cell, p, first);
        }
    }
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

} // namespace

void FillTextDocument(QTextDocument& document, const RtfDocument& rtf) {
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool firstBlock = true; // the block the cursor stands in is still empty
    for (const RtfBlock& block : rtf.Blocks) {
        if (const auto* p = std::get_if<RtfParagraph>(&block)) {
            InsertParagraph(cursor, *p, firstBlock);
        } else {
            InsertTable(cursor, std::get<RtfTable>(block));
            firstBlock = true; // a table leaves an empty block after it
        }
    }
    cursor.endEditBlock();
}

bool LoadRtfFile(QTextDocument& document, const std::string& path) {
    const FileRead file = ReadFile(path, RtfFileLimit);
    if (!file.Bytes) return false;
    FillTextDocument(document, ReadRtf(*file.Bytes));
    return true;
}

} // namespace tavuri
