// Conversion between the legacy 8-bit encodings of our files and the UTF-8 used inside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavuri {

// Converts text in the named charset (as iconv knows it, e.g. "WINDOWS-1252") to UTF-8.
// A byte that has no meaning in that charset becomes U+FFFD; an unknown charset is
// treated as Windows-1252.
std::string ToUtf8(std::string_view text, const char* charset = "WINDOWS-1252");

// Converts UTF-8 to the named charset; characters it cannot hold become '?'.
std::string FromUtf8(std::string_view text, const char* charset = "WINDOWS-1252");

// Bytes read from a file, made fit to quote in a message: converted from the charset, control
// characters shown as spaces, and cut after maxCharacters characters with "...".
std::string QuoteForMessage(std::string_view bytes, std::size_t maxCharacters = 60,
                            const char* charset = "WINDOWS-1252");

} // namespace tavuri
