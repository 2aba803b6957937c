// The help pages name menu items and buttons as the menus of their language show them: a bold
// name of a translated page stands where the English page names a caption, and must be one of
// that language's captions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "language/language.h"
#include "language/rtf_reader.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A caption as a menu shows it: without its "&" marks and a trailing "...".
std::string MenuName(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    if (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.resize(out.size() - 3);
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Every caption and message of a language file, as the windows show them.
std::set<std::string> Names(const std::string& language) {
    const LanguageText text(
        ReadBytes(test::SourceDir() / "data" / "Languages" / (language + ".txt")));
    std::set<std::string> names;
    for (const Ini::Entry& entry : text.Contents().SectionEntries("Translations"))
        names.insert(MenuName(entry.Value));
    for (const Ini::Entry& entry : text.Contents().SectionEntries("Messages"))
        names.insert(entry.Value);
    return names;
}

// The bold runs of a page's body paragraphs (headings and tables left out), in order.
std::vector<std::string> BoldNames(const std::filesystem::path& page) {
    const RtfDocument document = ReadRtf(ReadBytes(page));
    std::vector<std::string> bold;
    for (const RtfBlock& block : document.Blocks) {
        const auto* paragraph = std::get_if<RtfParagraph>(&block);
        if (!paragraph) continue;
        for (const RtfRun& run : paragraph->Runs)
            if (run.Format.Bold && run.Format.HalfPoints == 20) bold.push_back(run.Text);
    }
    return bold;
}

TEST(HelpNames, EveryBoldNameIsACaptionOfItsLanguage) {
    const auto help = test::SourceDir() / "data" / "Help";
    const std::set<std::string> english = Names("English");
    const struct {
        const char* Language;
        const char* Suffix;
    } languages[] = {{"French", "_fr"}, {"German", "_de"}, {"Russian", "_ru"}};
    int compared = 0;
    for (const char* page :
         {"tavuri", "misc", "whatsnew", "whatsold", "rules", "menu", "trouble"}) {
        const std::vector<std::string> englishBold = BoldNames(help / (std::string(page) + ".rtf"));
        for (const auto& language : languages) {
            const std::set<std::string> names = Names(language.Language);
            const std::vector<std::string> bold =
                BoldNames(help / (std::string(page) + language.Suffix + ".rtf"));
            ASSERT_EQ(bold.size(), englishBold.size()) << page << language.Suffix;
            for (std::size_t k = 0; k < bold.size(); ++k) {
                if (!english.contains(englishBold[k])) continue; // a word, not a name
                ++compared;
                EXPECT_TRUE(names.contains(bold[k]))
                    << page << language.Suffix << ": \"" << bold[k] << "\" stands for \""
                    << englishBold[k] << "\" but is no caption of " << language.Language;
            }
        }
    }
    // The options page alone names 39 items in each language.
    EXPECT_GE(compared, 3 * 39);
}

} // namespace
} // namespace tavuri
