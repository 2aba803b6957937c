// The language file lookup: messages by their English text, window texts by property path,
// and the file's character set, all read from Languages/<name>.txt and handed out as UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace tavuri {

// The longest value a lookup gives, in characters; a longer one is cut there.
inline constexpr std::size_t LanguageValueLimit = 2047;
// "LanguageCharset" when the file has none: the default character set.
inline constexpr std::int32_t DefaultCharset = 1;

// The iconv name of a Windows font character set number, or nullptr for the default character
// set (1) and numbers that name no text encoding: those files are read as UTF-8 when their
// bytes are valid UTF-8, else as Windows-1252.
const char* CharsetEncoding(std::int32_t charset);

// One language file's contents, converted to UTF-8 by its character set.
class LanguageText {
public:
    // An empty text: every lookup gives its default.
    LanguageText() = default;
    explicit LanguageText(std::string_view bytes);

    // The "Messages" value of text, or text itself when missing or empty.
    std::string Message(std::string_view text) const;
    // The "Translations" value of a property path; empty when missing.
    std::string Translation(std::string_view path) const;
    // "LanguageCharset", DefaultCharset when missing.
    std::int32_t Charset() const { return charset_; }
    // The encoding the bytes were read in ("UTF-8", "CP1251", ...).
    const std::string& Encoding() const { return encoding_; }
    const Ini& Contents() const { return ini_; }

private:
    Ini ini_;
    std::int32_t charset_ = DefaultCharset;
    std::string encoding_ = "UTF-8";
};

// The language file in use. Each lookup looks at the file on disk: a file changed, added or
// removed since the last lookup is read again, so the result is always the file's present
// contents (the parsed copy is kept only while the file's size and change time stay the same).
class Language {
public:
    // The language file's full path; empty means no file (every lookup gives its default).
    void SetFile(std::string path) { path_ = std::move(path); }
    const std::string& File() const { return path_; }

    // The translation of a message: its "Messages" value, or the English text itself.
    std::string GetMessage(std::string_view text) const;
    // The "Translations" value of a property path; empty when missing.
    std::string Translation(std::string_view path) const;
    std::int32_t Charset() const;
    // The file's contents as they are now, for a pass of many lookups (a window's texts).
    std::shared_ptr<const LanguageText> Current() const;
    // Why the file in use gives only the English texts although it is there (too large to be a
    // language file, or unreadable), for the player; empty when it was read or is missing.
    std::string Problem() const;

private:
    std::string path_;
    // The copy last read, and what identified the file then.
    mutable std::shared_ptr<const LanguageText> cached_;
    struct Stamp {
        std::string Path;
        std::int64_t Size = -1, Modified = 0, Changed = 0, Inode = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    mutable Stamp cachedStamp_;
    mutable std::string problem_;
};

} // namespace tavuri
