// Every message the program can show is a key of every shipped language file: the keys are
// the constants of the headers that declare namespace texts, and the text of every GetMessage
// call written with a literal. A key missing from a file would show English in that language.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "language/language.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads the string literals from code[at] up to the ';' that ends the declaration, joined as
// the compiler joins them; at is left after the ';'. literal says whether it was only literals.
std::string ReadLiterals(const std::string& code, std::size_t& at, bool& literal) {
    std::string out;
    literal = true;
    while (at < code.size() && code[at] != ';') {
        const char c = code[at++];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c != '"') {
            literal = false;
            continue;
        }
        while (at < code.size() && code[at] != '"') {
            const char d = code[at++];
            if (d != '\\') {
                out += d;
                continue;
            }
            const char e = code[at++];
            if (e == 'n')
                out += '\n';
            else if (e == 'r')
                out += '\r';
            else if (e == 't')
                out += '\t';
            else if (e == 'u') {
                AppendUtf8(out, static_cast<unsigned>(std::stoul(code.substr(at, 4), nullptr, 16)));
                at += 4;
            } else
                out += e;
        }
        ++at; // the closing quote
    }
    ++at;
    return out;
}

struct Key {
    std::string Text;
    std::string Where; // file and name, for the failure message
};

std::vector<Key> ProgramMessages() {
    std::vector<Key> keys;
    const std::regex declaration(R"(inline\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=)");
    const std::regex call(R"(GetMessage\(\s*("(?:[^"\\]|\\.)*")\s*\))");
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(test::SourceDir() / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string code = ReadBytes(entry.path());
        const std::string file = entry.path().filename().string();
        if (code.find("namespace texts {") != std::string::npos ||
            code.find("namespace tavuri::texts {") != std::string::npos) {
            for (std::sregex_iterator m(code.begin(), code.end(), declaration), end; m != end;
                 ++m) {
                std::size_t at = static_cast<std::size_t>(m->position(0) + m->length(0));
                bool literal = false;
                const std::string text = ReadLiterals(code, at, literal);
                const std::string rest = code.substr(at, code.find('\n', at) - at);
                // Design texts of controls are translated by their property paths (window tests).
                if (rest.find("not translated") != std::string::npos ||
                    rest.find("window text") != std::string::npos)
                    continue;
                EXPECT_TRUE(literal)
                    << file << ": " << (*m)[1] << " is no literal, so no key can be read from it";
                keys.push_back({text, file + ": " + (*m)[1].str()});
            }
        }
        for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) {
            const std::string found = (*m)[1];
            std::size_t at = 0;
            bool literal = false;
            keys.push_back({ReadLiterals(found + ";", at, literal), file + ": GetMessage literal"});
        }
    }
    return keys;
}

std::vector<std::filesystem::path> ShippedLanguageFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(test::SourceDir() / "data" / "Languages"))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    return files;
}

TEST(MessageKeys, TheTextsHeadersAreFound) {
    const std::vector<Key> keys = ProgramMessages();
    std::set<std::string> texts;
    for (const Key& k : keys)
        texts.insert(k.Text);
    // A few texts the program certainly shows, from different parts of it.
    // A few texts the program certainly shows, from different headers; the last one has
    // escaped quotes in its literal.
    for (const char* known :
         {"New game started.", "SORRY, NO MORE MOVES !!", "Choose a new layout...",
          "No tune can be played.", "rules.rtf",
          "The layout \"Traditional\" cannot be read either; no layout was loaded."})
        EXPECT_TRUE(texts.count(known)) << known;
    EXPECT_FALSE(texts.count("      ")) << "blanks marked as not translated are no key";
    for (const Key& k : keys) {
        SCOPED_TRACE(k.Where);
        EXPECT_FALSE(k.Text.empty());
        EXPECT_EQ(k.Text.find_first_of("=\r\n"), std::string::npos)
            << "a file line cannot hold this key: \"" << k.Text << "\"";
        EXPECT_NE(k.Text.front(), ' ') << "blanks around a key are dropped by the lookup";
        EXPECT_NE(k.Text.back(), ' ') << "blanks around a key are dropped by the lookup";
        EXPECT_NE(k.Text.front(), ';') << "a line starting with ';' is a comment";
        EXPECT_NE(k.Text.front(), '[') << "a line starting with '[' is a section";
    }
}

TEST(MessageKeys, EveryShippedLanguageHasEveryMessage) {
    const std::vector<Key> keys = ProgramMessages();
    const auto files = ShippedLanguageFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const LanguageText text(ReadBytes(path));
        for (const Key& k : keys) {
            EXPECT_TRUE(text.Contents().KeyExists("Messages", k.Text))
                << k.Where << ": \"" << k.Text << "\" is missing";
            EXPECT_FALSE(text.Contents().ReadString("Messages", k.Text, "").empty())
                << k.Where << ": \"" << k.Text << "\" has an empty translation";
        }
    }
}

struct ShippedCase {
    const char* Name;
    std::int32_t Charset;
    const char* Encoding;
    const char* HelpSuffix; // before ".rtf" in the help files' names
    const char* Sample;     // a translation, as UTF-8
};

class ShippedTranslation : public ::testing::TestWithParam<ShippedCase> {};

// Each file is read in its own character set, names its own help pages and translates: a text
// that came out English, or garbled by a wrong character set, fails here.
TEST_P(ShippedTranslation, IsReadInItsCharsetAndNamesItsHelpPages) {
    const ShippedCase& c = GetParam();
    const std::string bytes =
        ReadBytes(test::SourceDir() / "data" / "Languages" / (std::string(c.Name) + ".txt"));
    ASSERT_FALSE(bytes.empty());
    const LanguageText text(bytes);
    EXPECT_EQ(text.Charset(), c.Charset);
    EXPECT_EQ(text.Encoding(), c.Encoding);
    EXPECT_EQ(text.Message("Game Over !"), c.Sample);
    for (const char* page : {"tavuri", "misc", "whatsnew", "whatsold", "rules", "menu", "trouble"})
        EXPECT_EQ(text.Message(std::string(page) + ".rtf"),
                  std::string(page) + c.HelpSuffix + ".rtf");
    std::size_t same = 0, messages = 0;
    for (const auto& e : text.Contents().SectionEntries("Messages")) {
        EXPECT_EQ(e.Value.find("\xEF\xBF\xBD"), std::string::npos)
            << e.Key << ": a byte not in the charset";
        ++messages;
        same += e.Value == e.Key;
    }
    // Names, numbers and a few words stay as they are in every language; most texts do not.
    if (std::string(c.Name) != "English") {
        EXPECT_LT(same * 10, messages) << same << " of " << messages;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedTranslation,
    ::testing::Values(ShippedCase{"English", 0, "CP1252", "", "Game Over !"},
                      ShippedCase{"French", 0, "CP1252", "_fr", "Partie terminée !"},
                      ShippedCase{"German", 0, "CP1252", "_de", "Spiel vorbei!"},
                      ShippedCase{"Russian", 204, "CP1251", "_ru", "Игра окончена!"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ShippedTranslation, RussianIsStoredInWindowsCyrillic) {
    const std::string bytes = ReadBytes(test::SourceDir() / "data" / "Languages" / "Russian.txt");
    // "Игра" in Windows-1251, never as UTF-8 bytes.
    EXPECT_NE(bytes.find("\xC8\xE3\xF0\xE0"), std::string::npos);
    EXPECT_EQ(bytes.find("\xD0\x98\xD0\xB3"), std::string::npos);
}

} // namespace
} // namespace tavuri
