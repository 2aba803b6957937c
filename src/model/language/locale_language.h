// Which shipped language a player's locale asks for, so the first start can offer it first.
#pragma once

#include <string>
#include <string_view>

namespace tavuri {

// The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG, the
// first of them that is set and not empty (the order the C library follows).
std::string_view MessagesLocale(std::string_view lcAll, std::string_view lcMessages,
                                std::string_view lang);

// The English name of the locale's language ("de_DE.UTF-8" gives "German"), as language
// files are named; empty for "C", "POSIX", an empty locale and a language without a name here.
std::string LanguageOfLocale(std::string_view locale);

} // namespace tavuri
