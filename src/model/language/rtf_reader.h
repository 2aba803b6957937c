// A small reader for the part of RTF that help pages use: paragraphs with their alignment and
// indents, bold, italic, underline, sizes, fonts and colours, tables. It never fails: damaged
// input gives what could be read, bounded in depth and size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavuri {

struct RtfCharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int HalfPoints = 24;                 // the size in half points, 2 to 400
    std::string FontName;                // empty: the reader's default font
    std::optional<std::uint32_t> Colour; // 0xRRGGBB; none: the automatic colour
    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
    std::string Text; // UTF-8; a line break inside a paragraph is U+2028, a tab '\t'
    RtfCharFormat Format;
};

enum class RtfAlignment { Left, Centre, Right, Justify };

// Indents and spacing in twips (1/1440 inch).
struct RtfParagraphFormat {
    RtfAlignment Alignment = RtfAlignment::Left;
    int LeftIndent = 0;
    int RightIndent = 0;
    int FirstIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    bool operator==(const RtfParagraphFormat&) const = default;
};

struct RtfParagraph {
    RtfParagraphFormat Format;
    std::vector<RtfRun> Runs;
    std::string Text() const;
};

struct RtfCell {
    std::vector<RtfParagraph> Paragraphs;
};

struct RtfRow {
    std::vector<RtfCell> Cells;
};

struct RtfTable {
    std::vector<RtfRow> Rows;
};

using RtfBlock = std::variant<RtfParagraph, RtfTable>;

struct RtfDocument {
    std::vector<RtfBlock> Blocks;
    // Something was wrong (groups left open or too deep, a bad escape, text cut at the size
    // bound, runs merged past their bound); what could be read is still there.
    bool Damaged = false;
    // The text alone: paragraphs end with '\n', table cells with '\t'.
    std::string PlainText() const;
};

// Bounds that keep a hostile file from taking the reader's time or memory.
inline constexpr int RtfMaxDepth = 100;
inline constexpr std::size_t RtfMaxText = 4u << 20; // bytes of UTF-8 text kept
inline constexpr int RtfMaxColumns = 64;
inline constexpr std::size_t RtfMaxTableEntries = 4096; // fonts or colours
inline constexpr std::size_t RtfMaxPieces = 200000;     // paragraphs, cells and runs
// Runs in one paragraph: past it the text goes on in the last run. Laying out a paragraph
// takes time that grows with the square of its runs; this many take a few milliseconds.
inline constexpr std::size_t RtfMaxParagraphRuns = 1000;
// Bytes of text in one paragraph: past it the text goes on in a new paragraph. A paragraph of
// one long word takes time that grows with the square of its length.
inline constexpr std::size_t RtfMaxParagraphText = 16u << 10;

// Reads RTF. Bytes that do not begin with "{\rtf" are read as plain text, one paragraph a line
// (UTF-8 when they are valid UTF-8, Windows-1252 otherwise).
RtfDocument ReadRtf(std::string_view bytes);

} // namespace tavuri
