// libFuzzer target: any bytes as a language file never crash the lookup, and every text it
// gives is valid UTF-8 within the value limit: a translation, or the English text itself.
#include "fuzz_scratch.h"
#include "language/language.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::size_t Characters(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void CheckValue(const std::string& value) {
    if (!ValidUtf8(value) || Characters(value) > tavuri::LanguageValueLimit) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tavuri::LanguageText text(bytes);
    const tavuri::Ini& ini = text.Contents();
    for (const auto& entry : ini.SectionEntries("Messages")) {
        const std::string message = text.Message(entry.Key);
        CheckValue(message);
        if (entry.Value.empty() && message != entry.Key) __builtin_trap();
    }
    for (const auto& entry : ini.SectionEntries("Translations"))
        CheckValue(text.Translation(entry.Key));
    if (text.Message("Pause") != "Pause" && !ini.KeyExists("Messages", "Pause")) __builtin_trap();

    // The same bytes through a file, as the game reads them.
    tavuri::Language language;
    language.SetFile(tavuri::fuzz::ScratchFile("Language.txt", bytes));
    const std::string started = language.GetMessage("New game started.");
    tavuri::fuzz::ReachedFile();
    if (started != text.Message("New game started.")) __builtin_trap();
    if (language.Charset() != text.Charset()) __builtin_trap();
    return 0;
}
