// libFuzzer target: any bytes read as a help page give a document within the reader's bounds,
// whose text is valid UTF-8 with no control characters but tabs, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz_scratch.h"
#include "language/rtf_reader.h"
#include "language/rtf_text.h"

namespace {

// Bytes of 0x80 and above pass the first loop because each byte is compared as unsigned.
// IsValidUtf8 then judges the multibyte sequences.
bool CleanUtf8(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
    return tavuri::rtf::IsValidUtf8(s);
}

void CheckParagraph(const tavuri::RtfParagraph& p) {
    for (const tavuri::RtfRun& run : p.Runs) {
        if (!CleanUtf8(run.Text)) __builtin_trap();
        // The size is in half points, so 2 to 400 means 1 to 200 points.
        if (run.Format.HalfPoints < 2 || run.Format.HalfPoints > 400) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tavuri::RtfDocument doc = tavuri::ReadRtf(bytes);
    // The reader is given the bytes themselves, not a path, so Reached is used rather than
    // ReachedFile.
    tavuri::fuzz::Reached();
    // Only top-level paragraphs count toward RtfMaxPieces. Paragraphs inside table cells are
    // checked but not counted.
    std::size_t pieces = 0;
    for (const tavuri::RtfBlock& block : doc.Blocks) {
        if (const auto* p = std::get_if<tavuri::RtfParagraph>(&block)) {
            CheckParagraph(*p);
            ++pieces;
            continue;
        }
        // Any block that is not a paragraph is taken to be a table. std::get would throw if the
        // block held any other alternative.
        const auto& table = std::get<tavuri::RtfTable>(block);
        // Every table needs at least one row, and every row needs 1 to RtfMaxColumns cells.
        if (table.Rows.empty()) __builtin_trap();
        for (const tavuri::RtfRow& row : table.Rows) {
            if (row.Cells.empty() || row.Cells.size() > std::size_t(tavuri::RtfMaxColumns))
                __builtin_trap();
            for (const tavuri::RtfCell& cell : row.Cells)
                for (const tavuri::RtfParagraph& p : cell.Paragraphs)
                    CheckParagraph(p);
        }
    }
    if (pieces > tavuri::RtfMaxPieces) __builtin_trap();
    // The plain-text bound is RtfMaxText plus 4 bytes for each of RtfMaxPieces pieces.
    if (doc.PlainText().size() > tavuri::RtfMaxText + 4 * tavuri::RtfMaxPieces) __builtin_trap();
    return 0;
}
