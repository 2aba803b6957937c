// How the help window and the about box get their texts: the language file's lookup, with the
// English text as key and default.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace tavuri {

using MessageLookup = std::function<std::string(std::string_view)>;

inline QString Message(const MessageLookup& lookup, const char* english) {
    return QString::fromStdString(lookup ? lookup(english) : std::string(english));
}

} // namespace tavuri
