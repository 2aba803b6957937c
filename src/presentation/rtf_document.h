// Help pages on screen: a document read by the RTF reader, built into a QTextDocument.
#pragma once

#include <cstdint>
#include <string>

class QTextDocument;

namespace tavuri {

struct RtfDocument;

// A help page larger than this is not read at all.
inline constexpr std::uintmax_t RtfFileLimit = 16 * 1024 * 1024;

// Replaces the document's content with rtf's paragraphs and tables.
void FillTextDocument(QTextDocument& document, const RtfDocument& rtf);

// Reads the RTF file at path into the document. False, leaving the document as it was, when
// the file is missing, unreadable or too large; a damaged file gives what could be read.
bool LoadRtfFile(QTextDocument& document, const std::string& path);

} // namespace tavuri
