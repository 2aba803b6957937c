// libFuzzer target: any bytes read as a help page give a document within the reader's bounds,
// whose text is valid UTF-8 with no control characters but tabs, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "language/rtf_reader.h"

namespace {

bool CleanUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int more = c < 0x80             ? 0
                         : (c & 0xE0) == 0xC0 ? 1
                         : (c & 0xF0) == 0xE0 ? 2
                         : (c & 0xF8) == 0xF0 ? 3
                                              : -1;
        if (more < 0 || i + more >= s.size()) return false;
        if (more == 0 && c < 0x20 && c != '\t') return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

void CheckParagraph(const tavuri::RtfParagraph& p) {
    for (const tavuri::RtfRun& run : p.Runs) {
        if (!CleanUtf8(run.Text)) __builtin_trap();
        if (run.Format.HalfPoints < 2 || run.Format.HalfPoints > 400) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tavuri::RtfDocument doc = tavuri::ReadRtf(bytes);
    std::size_t pieces = 0;
    for (const tavuri::RtfBlock& block : doc.Blocks) {
        if (const auto* p = std::get_if<tavuri::RtfParagraph>(&block)) {
            CheckParagraph(*p);
            ++pieces;
            continue;
        }
        const auto& table = std::get<tavuri::RtfTable>(block);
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
    if (doc.PlainText().size() > tavuri::RtfMaxText + 4 * tavuri::RtfMaxPieces) __builtin_trap();
    return 0;
}
