// The player's locale names the language the first start offers first.
#include <gtest/gtest.h>

#include "language/locale_language.h"

namespace tavuri {
namespace {

// The language code before the '_', '.' or '@' picks the name, so "pt_BR@euro" gives "Portuguese"
// and a bare "de" gives "German"; "C", "C.UTF-8", "POSIX", an empty locale, an unknown code and
// the three-letter "deu" all give an empty name.
TEST(LocaleLanguageTest, TheLanguageCodeNamesTheFile) {
    const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "German"},
                                                         {"fr_CA", "French"},
                                                         {"ru_RU.KOI8-R", "Russian"},
                                                         {"en_GB.UTF-8", "English"},
                                                         {"de", "German"},
                                                         {"pt_BR@euro", "Portuguese"},
                                                         {"C", ""},
                                                         {"C.UTF-8", ""},
                                                         {"POSIX", ""},
                                                         {"", ""},
                                                         {"xx_YY.UTF-8", ""},
                                                         {"deu", ""}};
    // The locale is streamed into each failure so the case that broke can be told apart.
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), name) << locale;
}

// MessagesLocale returns its first non-empty argument, falling through to the later ones in order;
// when all three are empty the result is empty too.
TEST(LocaleLanguageTest, TheFirstVariableSetWins) {
    EXPECT_EQ(MessagesLocale("fr_FR", "de_DE", "ru_RU"), "fr_FR");
    EXPECT_EQ(MessagesLocale("", "de_DE", "ru_RU"), "de_DE");
    EXPECT_EQ(MessagesLocale("", "", "ru_RU"), "ru_RU");
    EXPECT_EQ(MessagesLocale("", "", ""), "");
}

} // namespace
} // namespace tavuri
