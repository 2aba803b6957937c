// Reading a language file: its character set first (the number is plain ASCII in every one of
// them), then the whole file converted to UTF-8 and looked up with the profile rules.
#include "language/language.h"

#include <sys/stat.h>

#include "platform/files.h"
#include "platform/text_codec.h"

namespace tavuri {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            code = (code << 6) | (t & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

// Cuts a UTF-8 text after `limit` characters.
std::string CutCharacters(std::string text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

// A key that no file line can hold (a line break in it) is never looked up.
bool CanBeKey(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

const char* CharsetEncoding(std::int32_t charset) {
    switch (charset) {
    case 0:
        return "CP1252"; // ANSI
    case 77:
        return "MACINTOSH"; // Mac
    case 128:
        return "CP932"; // Shift-JIS
    case 129:
        return "CP949"; // Hangul
    case 130:
        return "JOHAB";
    case 134:
        return "CP936"; // GB2312
    case 136:
        return "CP950"; // Big5
    case 161:
        return "CP1253"; // Greek
    case 162:
        return "CP1254"; // Turkish
    case 163:
        return "CP1258"; // Vietnamese
    case 177:
        return "CP1255"; // Hebrew
    case 178:
        return "CP1256"; // Arabic
    case 186:
        return "CP1257"; // Baltic
    case 204:
        return "CP1251"; // Russian
    case 222:
        return "CP874"; // Thai
    case 238:
        return "CP1250"; // Eastern Europe
    case 255:
        return "CP437"; // OEM
    default:
        return nullptr; // 1 (default), 2 (symbol) and unknown numbers
    }
}

LanguageText::LanguageText(std::string_view bytes) {
    Ini raw;
    raw.Parse(bytes);
    charset_ = raw.ReadInteger("Messages", "LanguageCharset", DefaultCharset);
    // A file that opens with the UTF-8 mark says how it is written, whatever its number: read
    // in an 8-bit set, the mark would spoil the first line.
    const bool marked = bytes.substr(0, Utf8Mark.size()) == Utf8Mark;
    const char* encoding = marked ? nullptr : CharsetEncoding(charset_);
    if (encoding == nullptr) {
        if (ValidUtf8(bytes)) {
            ini_ = std::move(raw);
            return;
        }
        encoding = "CP1252";
    }
    encoding_ = encoding;
    ini_.Parse(ToUtf8(bytes, encoding));
}

std::string LanguageText::Message(std::string_view text) const {
    if (!CanBeKey(text)) return std::string(text);
    std::string value = ini_.ReadString("Messages", text, "");
    // An empty translation is one not made yet: the English text stays, as a missing one.
    if (value.empty()) return std::string(text);
    return CutCharacters(std::move(value), LanguageValueLimit);
}

std::string LanguageText::Translation(std::string_view path) const {
    if (!CanBeKey(path)) return {};
    return CutCharacters(ini_.ReadString("Translations", path, ""), LanguageValueLimit);
}

std::shared_ptr<const LanguageText> Language::Current() const {
    static const auto empty = std::make_shared<const LanguageText>();
    struct stat st {};
    if (path_.empty() || ::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cached_.reset();
        problem_.clear();
        return empty;
    }
    // The inode's change time moves with every write and every rename over the file.
    const Stamp stamp{
        path_, static_cast<std::int64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
        static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec,
        static_cast<std::int64_t>(st.st_ino)};
    if (cached_ && cachedStamp_ == stamp) return cached_;
    const FileRead read = ReadFile(path_, IniFileLimit);
    cached_ = read.Bytes ? std::make_shared<const LanguageText>(*read.Bytes) : empty;
    cachedStamp_ = stamp;
    problem_.clear();
    if (read.Problem == FileProblem::TooLarge)
        problem_ = "The language file \"" + path_ + "\" is larger than " +
                   std::to_string(IniFileLimit / (1024 * 1024)) +
                   " MB, more than any language file: it is not read, and the texts stay in "
                   "English.";
    else if (read.Problem != FileProblem::None)
        problem_ = FileProblemText(read.Problem, path_) + " The texts stay in English.";
    return cached_;
}

std::string Language::Problem() const {
    Current();
    return problem_;
}

std::string Language::GetMessage(std::string_view text) const {
    return Current()->Message(text);
}

std::string Language::Translation(std::string_view path) const {
    return Current()->Translation(path);
}

std::int32_t Language::Charset() const {
    return Current()->Charset();
}

} // namespace tavuri
