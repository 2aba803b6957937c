// An INI file in memory, read and written with the Windows profile rules: section and key
// names match without regard to ASCII case and to blanks around them, one pair of enclosing
// quotes is dropped from a value, and the first match wins. Unchanged lines are written back
// byte for byte, so a file that is only read round-trips unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace tavuri {

// Reads an integer as the profile service does: leading blanks, an optional sign, then decimal
// digits or "0x" and hex digits, up to the first other character. No digit gives nullopt; a
// value beyond 32 bits is clamped to INT32_MIN or INT32_MAX.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

class Ini {
public:
    struct Entry {
        std::string Key;   // as written in the file, blanks around it removed
        std::string Value; // as a lookup returns it
    };

    Ini() : sections_(1) {}

    // Replaces the contents with these bytes. Damaged lines (no '=', outside any section, a
    // header without ']') never match a lookup but are kept for writing back.
    void Parse(std::string_view bytes);
    // Replaces the contents with the file's; false (and an empty file) when it cannot be read,
    // with the reason in problem. A file beyond IniFileLimit is not read at all.
    bool Load(const std::string& path, FileProblem* problem = nullptr);
    // Load for a file the program writes back. When the file is there but cannot be read, it
    // must be left as it is: the result says so for the player (then consequence); it is empty
    // when the file was read or does not exist yet.
    std::string LoadOwnFile(const std::string& path, std::string_view consequence);
    // Writes Text() through a temporary file and rename; false when it could not be written.
    bool Save(const std::string& path) const;
    // The file's bytes: lines read are kept as they were, new ones take the file's line ending.
    std::string Text() const;

    // True when a section of that name exists (even an empty one).
    bool SectionExists(std::string_view section) const;
    // True when the key exists in the section, even with an empty value.
    bool KeyExists(std::string_view section, std::string_view key) const;
    // The names of the sections in file order, each name once.
    std::vector<std::string> SectionNames() const;
    // The section's keys and values in file order; of a repeated key only the first.
    std::vector<Entry> SectionEntries(std::string_view section) const;

    // The key's value, or fallback when the section or key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // The value read by ParseProfileInteger, or fallback when missing or not a number.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;
    // A flag: any integer but 0 is on; fallback when missing or not a number.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // Sets the key's value, adding the key (after the section's last line) or the section (at
    // the end) when missing. A value that would not read back the same is quoted; line breaks
    // in it become spaces. False, and nothing changes, for a key that cannot be written
    // (empty, with '=', starting with '[' or ';') or a name with a line break.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Writes the integer in decimal.
    bool WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    // Writes a flag as 1 or 0.
    bool WriteBool(std::string_view section, std::string_view key, bool value);
    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view section);
    // Removes every section of any of these names, in one pass over the file.
    void EraseSections(const std::vector<std::string>& names);

    // Hashing and comparison of names without regard to ASCII case (for the indexes).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

private:
    struct Line {
        std::string Text;   // without its line ending
        std::string Ending; // "\r\n", "\n", or empty for a last line without one
        std::size_t Equals = std::string::npos; // position of '=' on a key line
    };
    using Index = std::unordered_map<std::string, std::size_t, NameHash, NameEqual>;
    struct Section {
        bool Named = false; // false for the lines before the first header, or after a damaged one
        std::string Name;
        std::vector<Line> Lines; // a named section's first line is its header
        Index Keys;              // key -> index in Lines of its first line
    };

    const Line* Find(std::string_view section, std::string_view key) const;
    void IndexSections();
    void AppendLine(Section& section, std::size_t at, std::string text, std::size_t equals);

    std::vector<Section> sections_; // sections_[0] holds the lines before the first header
    Index sectionIndex_;            // name -> index in sections_ of its first section
    std::string newline_ = "\r\n";
};

} // namespace tavuri
