// The RTF reader's vocabulary (destinations skipped whole, words that stand for a character or
// an alignment) and its text helpers: code pages, UTF-8, and bytes that are not RTF at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/rtf_reader.h"

namespace tavuri::rtf {

// Destinations whose contents are never shown (\info, \pict, \fldinst ...).
bool IsSkippedDestination(std::string_view word);
// The character a control word stands for (\tab, \emdash ...).
std::optional<char32_t> SymbolOf(std::string_view word);
// The alignment of \ql, \qc, \qr and \qj.
std::optional<RtfAlignment> AlignmentOf(std::string_view word);

// The code page of a font's \fcharset; 0 keeps the document's.
int CodePageOfCharset(int charset);
// The iconv name of a Windows code page.
std::string CharsetName(int codePage);
void AppendUtf8(std::string& out, char32_t c);
bool IsValidUtf8(std::string_view s);
// The longest prefix of UTF-8 text within limit bytes that ends between characters.
std::size_t Utf8CutPoint(std::string_view s, std::size_t limit);
// Bytes without the RTF header as plain text, one paragraph a line.
RtfDocument ReadPlainText(std::string_view bytes);

} // namespace tavuri::rtf
