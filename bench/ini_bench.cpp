// A language file of a few thousand keys: parsing it, and one message lookup in it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ini.h"

namespace {

using namespace tavuri;

// Builds keys lines in each of two sections, with CRLF endings and a space before '=' in the
// message keys: for 3,000 keys that is 6,000 entries plus three other lines.
std::string LanguageFile(int keys) {
    std::string text = "[Messages]\r\nLanguageCharset=1\r\n";
    for (int i = 0; i < keys; ++i) {
        text += "Message number " + std::to_string(i) + " of the game =Translated text " +
                std::to_string(i) + "\r\n";
    }
    text += "[Translations]\r\n";
    for (int i = 0; i < keys; ++i) {
        text +=
            "Tavuri.Item" + std::to_string(i) + ".Caption=Caption " + std::to_string(i) + "\r\n";
    }
    return text;
}

void BM_ParseLanguageFile(benchmark::State& state) {
    const std::string text = LanguageFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Ini ini;
        ini.Parse(text);
        benchmark::DoNotOptimize(ini);
    }
    // Counting the text length once per iteration lets the result show as parsing throughput.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseLanguageFile)->Arg(3000);

void BM_LookUpMessage(benchmark::State& state) {
    Ini ini;
    ini.Parse(LanguageFile(static_cast<int>(state.range(0))));
    // The section and key are written in a different case from the file, and 2999 is the last
    // message when there are 3,000 keys; the key also serves as the default value.
    const std::string key = "MESSAGE NUMBER 2999 of the game";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ini.ReadString("messages", key, key));
    }
}
BENCHMARK(BM_LookUpMessage)->Arg(3000);

} // namespace
