// A locale is language[_territory][.codeset][@modifier]; only the language code matters here.
#include "language/locale_language.h"

#include <array>
#include <utility>

namespace tavuri {
namespace {

// ISO 639-1 codes of the languages players are likely to make a file for, by the English
// name a language file takes (the shipped ones are English, French, German and Russian).
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> Names{{
    {"ca", "Catalan"}, {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},
    {"el", "Greek"},   {"en", "English"},    {"es", "Spanish"},   {"fi", "Finnish"},
    {"fr", "French"},  {"hu", "Hungarian"},  {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},  {"nb", "Norwegian"},  {"nl", "Dutch"},     {"no", "Norwegian"},
    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sv", "Swedish"}, {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"zh", "Chinese"},
}};

} // namespace

std::string_view MessagesLocale(std::string_view lcAll, std::string_view lcMessages,
                                std::string_view lang) {
    for (const std::string_view value : {lcAll, lcMessages, lang})
        if (!value.empty()) return value;
    return {};
}

std::string LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [iso, name] : Names)
        if (code == iso) return std::string(name);
    return {};
}

} // namespace tavuri
