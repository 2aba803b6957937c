// Charset conversion through glibc's iconv, one character at a time past any bad byte.
#include "platform/text_codec.h"

#include <cerrno>
#include <iconv.h>

namespace tavuri {
namespace {

// Owns one iconv conversion descriptor. Copying is deleted so that no two objects ever close the
// same descriptor.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // iconv_open signals failure with (iconv_t)-1. So ok() is false for a charset pair the library
    // does not know, and the destructor then skips iconv_close.
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of text; on a byte it cannot take, appends `bad` and skips `skip` bytes.
    std::string Run(std::string_view text, std::string_view bad, bool utf8Input) {
        std::string out;
        // An 8-bit character can grow to two or three UTF-8 bytes, so twice the input is only a
        // first guess; the string still grows as needed.
        out.reserve(text.size() * 2);
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char buffer[1024];
        // Each pass converts what fits in the 1024-byte buffer. The output is appended before the
        // result is checked, so nothing written before an error is lost.
        while (inLeft > 0) {
            char* o = buffer;
            size_t oLeft = sizeof buffer;
            size_t r = iconv(cd_, &in, &inLeft, &o, &oLeft);
            out.append(buffer, static_cast<size_t>(o - buffer));
            if (r != static_cast<size_t>(-1)) break;
            // E2BIG only means the buffer filled; the next pass resumes where iconv stopped.
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: replace one input character and go on.
            out.append(bad);
            // For UTF-8 input the whole sequence is skipped by its lead byte, e.g. 0xE2 skips 3
            // bytes; a stray continuation byte skips 1. The clamp keeps a truncated sequence at
            // the end from stepping past the input.
            size_t skip = utf8Input ? Utf8Length(static_cast<unsigned char>(*in)) : 1;
            if (skip > inLeft) skip = inLeft;
            in += skip;
            inLeft -= skip;
            // Resets the shift state so that a stateful charset starts clean after the skipped
            // character.
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    // Values below 0xC0, including continuation bytes 0x80 to 0xBF, count as a single byte.
    static size_t Utf8Length(unsigned char lead) {
        if (lead >= 0xF0) return 4;
        if (lead >= 0xE0) return 3;
        if (lead >= 0xC0) return 2;
        return 1;
    }
    iconv_t cd_;
};

} // namespace

std::string ToUtf8(std::string_view text, const char* charset) {
    Converter c("UTF-8", charset);
    if (!c.ok()) {
        Converter fallback("UTF-8", "WINDOWS-1252");
        return fallback.Run(text, "\xEF\xBF\xBD", false);
    }
    return c.Run(text, "\xEF\xBF\xBD", false);
}

std::string FromUtf8(std::string_view text, const char* charset) {
    Converter c(charset, "UTF-8");
    if (!c.ok()) {
        Converter fallback("WINDOWS-1252", "UTF-8");
        // Each character the target cannot hold becomes one '?', with its whole UTF-8 sequence
        // skipped.
        return fallback.Run(text, "?", true);
    }
    return c.Run(text, "?", true);
}

std::string QuoteForMessage(std::string_view bytes, std::size_t maxCharacters,
                            const char* charset) {
    // Only the start is ever shown, so a huge line is not converted whole.
    const std::string text = ToUtf8(bytes.substr(0, maxCharacters * 4 + 4), charset);
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The same lead-byte rule as Utf8Length.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Checked before taking a character, so the "..." appears only when a character beyond
        // maxCharacters exists.
        if (characters == maxCharacters) {
            out += "...";
            return out;
        }
        if (lead < 0x20 || lead == 0x7F)
            out += ' ';
        else
            out.append(text, i, length);
        i += length;
        ++characters;
    }
    // Also marks input cut before conversion: with 60, more than 244 bytes in gets "..." even if
    // they converted to fewer characters.
    if (bytes.size() > maxCharacters * 4 + 4) out += "...";
    return out;
}

} // namespace tavuri
