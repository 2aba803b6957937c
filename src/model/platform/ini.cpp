// The INI reader and writer: lines are kept as read, and hash indexes find sections and keys.
#include "platform/ini.h"

#include <limits>
#include <unordered_set>

#include "platform/files.h"

namespace tavuri {
namespace {

// The UTF-8 byte order mark. ParseLine skips it only on the first line, so a file saved with the
// mark still finds a header written there.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// '\n' is not here because Parse has already split lines on it. A lone '\r' stays in a line's
// text, and counting it as a blank lets Trim drop it at either end.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Only ASCII A-Z fold. Every other byte, including each byte of a UTF-8 letter, must match
// exactly.
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// The value of a key line as a lookup returns it.
std::string_view ValueOf(std::string_view line, std::size_t equals) {
    // Example: for the line `Name = "  Bob "` the trimmed value is `"  Bob "`; its ends are the
    // same quote, so the lookup gives `  Bob ` with its inner blanks kept. `"x` or `'x"` is
    // returned as written.
    std::string_view v = Trim(line.substr(equals + 1));
    if (v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return v;
}

// The value text to write so that a lookup gives back exactly `value` (line breaks aside).
std::string EncodeValue(std::string_view value) {
    // A value lives on one line, so a line break in it would begin a new line on the next load.
    std::string v(value);
    for (char& c : v) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    // Quotes are added only when ValueOf would otherwise change the value. Example: " a" is
    // written as `" a"` and reads back as " a". `'x'` is written as `"'x'"`, and since only one
    // pair is dropped it reads back as `'x'`.
    const bool needsQuotes =
        !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) ||
                       (v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front()));
    return needsQuotes ? '"' + v + '"' : v;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Other covers blank lines, comments, lines without '=' and lines with an empty key. A
// DamagedHeader opens an unnamed section, so keys below it match nothing until the next good
// header.
enum class LineKind { Other, Header, DamagedHeader, Key };

struct Parsed {
    LineKind Kind = LineKind::Other;
    std::string_view Name; // section name or key, trimmed
    // This is a position in the untrimmed line text, the same position Line::Equals stores and
    // ValueOf expects.
    std::size_t Equals = std::string::npos;
};

Parsed ParseLine(std::string_view line, bool first) {
    std::string_view body = line;
    // The mark is removed only for the header and comment tests. The key branch uses the untouched
    // line, so Equals counts from the line's first byte. A key on the first line lies before any
    // header, so it is never indexed.
    if (first && body.substr(0, Utf8Mark.size()) == Utf8Mark) body.remove_prefix(Utf8Mark.size());
    const std::string_view t = Trim(body);
    if (t.empty() || t.front() == ';') return {};
    if (t.front() == '[') {
        // The last ']' closes the name, so `[a]b]` names section `a]b`. Anything after it is
        // ignored, and `[]` gives a named section with an empty name.
        const std::size_t close = t.rfind(']');
        if (close == std::string_view::npos) return {LineKind::DamagedHeader, {}, {}};
        return {LineKind::Header, Trim(t.substr(1, close - 1)), {}};
    }
    // The first '=' splits the line, so `a=b=c` has key `a` and value `b=c`.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) return {};
    return {LineKind::Key, key, equals};
}

} // namespace

// Names that differ only in ASCII case hash alike, as the unordered maps need them to, since
// NameEqual treats them as equal.
std::size_t Ini::NameHash::operator()(std::string_view s) const {
    std::size_t h = 14695981039346656037ull; // FNV-1a over the folded bytes
    for (char c : s) {
        h ^= static_cast<unsigned char>(Fold(c));
        h *= 1099511628211ull;
    }
    return h;
}

bool Ini::NameEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i])) return false;
    }
    return true;
}

// Examples: "  -0x1F" gives -31, "12abc" gives 12, "abc" gives nullopt and "99999999999" gives
// INT32_MAX. Only spaces and tabs are skipped before the number.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    auto digit = [](char c, int base) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int base = 10;
    // The hex prefix counts only when a hex digit follows it. "0x" and "0xz" therefore read as the
    // decimal 0 in front of the 'x'.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        digit(text[i + 2], 16) >= 0) {
        base = 16;
        i += 2;
    }
    // Past this magnitude the result is clamped anyway, so accumulating stops growing.
    constexpr std::int64_t limit = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    bool any = false;
    for (; i < text.size() && digit(text[i], base) >= 0; ++i) {
        any = true;
        // Digits are still consumed once the magnitude reaches 2^32, but it stops growing. The
        // largest value it can reach is below 2^32 * 16 + 16, which fits in int64 for the clamping
        // below.
        if (magnitude < limit) magnitude = magnitude * base + digit(text[i], base);
    }
    if (!any) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// sections_[0] collects the lines before the first header. Each header starts a new Section, even
// when its name repeats. newline_ becomes the first ending found and stays "\r\n" for a file
// without any.
void Ini::Parse(std::string_view bytes) {
    sections_.clear();
    sections_.emplace_back();
    newline_ = "\r\n";
    bool endingSeen = false;
    std::size_t pos = 0;
    bool first = true;
    while (pos < bytes.size()) {
        // Lines split on '\n' alone. A '\r' is removed only when it comes directly before the
        // '\n', so both "\n" and "\r\n" files round-trip.
        std::size_t end = bytes.find('\n', pos);
        Line line;
        if (end == std::string_view::npos) {
            line.Text = std::string(bytes.substr(pos));
            pos = bytes.size();
        } else {
            std::size_t textEnd = end;
            if (textEnd > pos && bytes[textEnd - 1] == '\r') --textEnd;
            line.Text = std::string(bytes.substr(pos, textEnd - pos));
            line.Ending = std::string(bytes.substr(textEnd, end + 1 - textEnd));
            pos = end + 1;
            if (!endingSeen) newline_ = line.Ending;
            endingSeen = true;
        }
        const Parsed p = ParseLine(line.Text, first);
        first = false;
        if (p.Kind == LineKind::Header || p.Kind == LineKind::DamagedHeader) {
            Section s;
            s.Named = p.Kind == LineKind::Header;
            s.Name = std::string(p.Name);
            sections_.push_back(std::move(s));
        } else if (p.Kind == LineKind::Key && sections_.back().Named) {
            line.Equals = p.Equals;
            // emplace does not replace an existing entry, so a repeated key keeps pointing at its
            // first line. Lines.size(), taken before the push below, is this line's index.
            sections_.back().Keys.emplace(std::string(p.Name), sections_.back().Lines.size());
        }
        // Every line is kept, matched or not, so Text() can write the file back. A header becomes
        // its own section's first line.
        sections_.back().Lines.push_back(std::move(line));
    }
    IndexSections();
}

bool Ini::Load(const std::string& path, FileProblem* problem) {
    const FileRead read = ReadFile(path, IniFileLimit);
    // When the read fails, the contents become empty rather than staying as they were before.
    Parse(read.Bytes ? std::string_view(*read.Bytes) : std::string_view());
    if (problem) *problem = read.Problem;
    return read.Bytes.has_value();
}

std::string Ini::LoadOwnFile(const std::string& path, std::string_view consequence) {
    FileProblem problem = FileProblem::None;
    Load(path, &problem);
    // A missing file is no fault, since it may not have been written yet. The message is built
    // without translation.
    if (problem == FileProblem::None || problem == FileProblem::Missing) return {};
    return FileProblemText(problem, path) + " " + std::string(consequence);
}

bool Ini::Save(const std::string& path) const {
    return WriteFileAtomically(path, Text());
}

std::string Ini::Text() const {
    std::string out;
    for (const Section& s : sections_) {
        for (const Line& l : s.Lines) {
            out += l.Text;
            out += l.Ending;
        }
    }
    return out;
}

// emplace keeps the first section of a repeated name, so lookups and writes reach only that one.
// The keys of a later section with the same name can never be found.
void Ini::IndexSections() {
    if (sections_.empty()) sections_.emplace_back();
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (sections_[i].Named) sectionIndex_.emplace(sections_[i].Name, i);
    }
}

const Ini::Line* Ini::Find(std::string_view section, std::string_view key) const {
    // Names were trimmed when indexed, so trimming here lets " Main " find "Main".
    const auto s = sectionIndex_.find(Trim(section));
    if (s == sectionIndex_.end()) return nullptr;
    const Section& sec = sections_[s->second];
    const auto k = sec.Keys.find(Trim(key));
    return k == sec.Keys.end() ? nullptr : &sec.Lines[k->second];
}

bool Ini::SectionExists(std::string_view section) const {
    return sectionIndex_.contains(Trim(section));
}

bool Ini::KeyExists(std::string_view section, std::string_view key) const {
    return Find(section, key) != nullptr;
}

std::vector<std::string> Ini::SectionNames() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        // A repeated name is listed where it first appears, which is where the index points.
        if (s.Named && sectionIndex_.find(s.Name)->second == i) names.push_back(s.Name);
    }
    return names;
}

std::vector<Ini::Entry> Ini::SectionEntries(std::string_view section) const {
    std::vector<Entry> entries;
    const auto s = sectionIndex_.find(Trim(section));
    if (s == sectionIndex_.end()) return entries;
    const Section& sec = sections_[s->second];
    for (std::size_t i = 0; i < sec.Lines.size(); ++i) {
        const Line& l = sec.Lines[i];
        // Header lines, comments and damaged lines have no '=' position.
        if (l.Equals == std::string::npos) continue;
        const std::string_view key = Trim(std::string_view(l.Text).substr(0, l.Equals));
        if (sec.Keys.find(key)->second != i) continue; // a later repeat of a key
        entries.push_back({std::string(key), std::string(ValueOf(l.Text, l.Equals))});
    }
    return entries;
}

std::string Ini::ReadString(std::string_view section, std::string_view key,
                            std::string_view fallback) const {
    const Line* l = Find(section, key);
    // The fallback is returned as given, without any quote stripping.
    return std::string(l ? ValueOf(l->Text, l->Equals) : fallback);
}

std::int32_t Ini::ReadInteger(std::string_view section, std::string_view key,
                              std::int32_t fallback) const {
    const Line* l = Find(section, key);
    if (!l) return fallback;
    // A value like "yes" is not a number, so the fallback is returned, and ReadBool inherits that
    // behaviour.
    return ParseProfileInteger(ValueOf(l->Text, l->Equals)).value_or(fallback);
}

bool Ini::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Example: "0x0" reads as false, "-1" as true, and "on" gives the fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void Ini::AppendLine(Section& section, std::size_t at, std::string text, std::size_t equals) {
    // The line before the new one may be the file's last, without an ending of its own.
    if (at > 0 && section.Lines[at - 1].Ending.empty()) section.Lines[at - 1].Ending = newline_;
    Line line{std::move(text), newline_, equals};
    section.Lines.insert(section.Lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

bool Ini::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    // Each rejected key would not parse back as the same key: '=' would split it, '[' would make a
    // header and ';' a comment.
    if (HasLineBreak(section) || HasLineBreak(key) || key.empty() ||
        key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';') {
        return false;
    }
    const std::string encoded = EncodeValue(value);
    auto s = sectionIndex_.find(section);
    if (s == sectionIndex_.end()) {
        // A new section goes at the end of the file.
        Section& last = sections_.back();
        // Without this, a file ending without a line break would have the new header joined to its
        // last line.
        if (!last.Lines.empty() && last.Lines.back().Ending.empty()) {
            last.Lines.back().Ending = newline_;
        }
        Section fresh;
        fresh.Named = true;
        fresh.Name = std::string(section);
        fresh.Lines.push_back({"[" + fresh.Name + "]", newline_, std::string::npos});
        sections_.push_back(std::move(fresh));
        // The new section is added to the index directly. It is appended last, so no existing
        // index entry moves.
        s = sectionIndex_.emplace(std::string(section), sections_.size() - 1).first;
    }
    Section& sec = sections_[s->second];
    const auto k = sec.Keys.find(key);
    if (k != sec.Keys.end()) {
        Line& l = sec.Lines[k->second];
        // Compared with the decoded value, so `Size = 10 ` written again with "10" stays byte for
        // byte, blanks and quotes included.
        if (ValueOf(l.Text, l.Equals) == std::string_view(value)) return true; // keep it as read
        // Everything up to '=' is kept, so the key keeps its spelling and blanks. Whatever
        // followed '=' is replaced.
        l.Text = l.Text.substr(0, l.Equals + 1) + encoded;
        return true;
    }
    // After the section's last non-blank line, so blank lines before the next header stay
    // there. Every key line lies before that point, so the key index stays valid.
    std::size_t at = sec.Lines.size();
    // The test at > 1 stops at the header, index 0. Example: the lines [header, a=1, "", ""] give
    // at = 2, and the two blank lines move down to 3 and 4.
    while (at > 1 && Trim(sec.Lines[at - 1].Text).empty())
        --at;
    AppendLine(sec, at, std::string(key) + "=" + encoded, key.size());
    sec.Keys.emplace(std::string(key), at);
    return true;
}

bool Ini::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    // std::to_string writes plain decimal, which ParseProfileInteger reads back unchanged,
    // INT32_MIN included.
    return WriteString(section, key, std::to_string(value));
}

bool Ini::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

void Ini::EraseSection(std::string_view section) {
    EraseSections({std::string(section)});
}

void Ini::EraseSections(const std::vector<std::string>& names) {
    // The views point into names, which outlive this call. The set matches names the same way the
    // section index does.
    std::unordered_set<std::string_view, NameHash, NameEqual> doomed;
    for (const std::string& name : names)
        doomed.insert(Trim(name));
    if (doomed.empty()) return;
    // Rebuilding the index costs a pass over the whole file: once, however many go.
    std::erase_if(sections_, [&](const Section& s) { return s.Named && doomed.contains(s.Name); });
    IndexSections();
}

} // namespace tavuri
