// Puts values into a translated message at its markers %1 ... %9, so a language can put the
// file name or the number where its own word order wants it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavuri {

inline std::string FillIn(std::string_view text, std::initializer_list<std::string> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : 9;
        if (text[i] == '%' && n < values.size()) {
            out += *(values.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace tavuri
