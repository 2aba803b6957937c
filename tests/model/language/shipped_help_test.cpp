// The shipped help pages: every page of every language is there, reads whole, and says what its
// source says (the Russian ones through their Windows-1251 bytes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "language/help_pages.h"
#include "language/rtf_reader.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The "= Title" line of a page's text source.
std::string SourceTitle(const std::filesystem::path& source) {
    std::ifstream in(source);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("= ", 0) == 0) return line.substr(2);
    return {};
}

TEST(ShippedHelp, EveryPageInEveryLanguageReadsWholeWithItsTitle) {
    const auto help = test::SourceDir() / "data" / "Help";
    const auto sources = test::SourceDir() / "tools" / "help";
    const struct {
        const char* Language;
        const char* Suffix;
        bool Cyrillic;
    } languages[] = {
        {"en", "", false}, {"fr", "_fr", false}, {"de", "_de", false}, {"ru", "_ru", true}};
    for (const auto& language : languages) {
        for (const HelpPage& page : HelpPages) {
            if (page.FileKey == nullptr) continue;
            std::string name = page.FileKey;
            name.insert(name.size() - 4, language.Suffix);
            SCOPED_TRACE(name);
            const std::string bytes = ReadBytes(help / name);
            ASSERT_FALSE(bytes.empty());
            const RtfDocument doc = ReadRtf(bytes);
            EXPECT_FALSE(doc.Damaged);
            ASSERT_GE(doc.Blocks.size(), 3u);
            const std::string key = page.FileKey;
            const std::string title =
                SourceTitle(sources / language.Language / (key.substr(0, key.size() - 4) + ".txt"));
            ASSERT_FALSE(title.empty());
            EXPECT_EQ(std::get<RtfParagraph>(doc.Blocks.front()).Text(), title);
            const std::string text = doc.PlainText();
            EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos); // no U+FFFD
            // Cyrillic letters are two bytes starting 0xD0 or 0xD1 in UTF-8.
            const bool cyrillic = text.find('\xD0') != std::string::npos;
            EXPECT_EQ(cyrillic, language.Cyrillic);
            if (language.Cyrillic) {
                EXPECT_NE(bytes.find("\\ansicpg1251"), std::string::npos);
                EXPECT_NE(bytes.find("\\fcharset204"), std::string::npos);
            }
        }
    }
}

} // namespace
} // namespace tavuri
