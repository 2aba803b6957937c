// libFuzzer target: any bytes as Tavuri.ini give preferences within their ranges, and what is
// written reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/preferences.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = tavuri::fuzz::ScratchFile(tavuri::PreferencesFileName, bytes);
    tavuri::PreferencesFile file;
    tavuri::Preferences prefs;
    tavuri::Options options;
    // Read fills prefs and options from the scratch file. ReachedFile then stops the run if that
    // file was never opened, so a read that ignored the path cannot pass.
    file.Read(path, "Tavuri 8.42", 1024, 768, prefs, options);
    tavuri::fuzz::ReachedFile();
    // Whatever the bytes hold, Highlight must end up within 0 to 4 and the font size within 4 to
    // 96.
    if (prefs.Highlight < 0 || prefs.Highlight > 4 || prefs.Font.Size < 4 || prefs.Font.Size > 96)
        __builtin_trap();
    // A failed write ends the run quietly; only a file that was written is read back.
    if (!file.Write("Tavuri 8.42", prefs, options)) return 0;
    tavuri::PreferencesFile again;
    tavuri::Preferences back;
    tavuri::Options backOptions;
    again.Read(path, "Tavuri 8.42", 1024, 768, back, backOptions);
    back.Launches = prefs.Launches;
    // The round trip is judged on these four parts only: font, bounds, player name and language.
    if (!(back.Font == prefs.Font) || !(back.Bounds == prefs.Bounds) ||
        back.PlayerName != prefs.PlayerName || back.Resources.Language != prefs.Resources.Language)
        __builtin_trap();
    return 0;
}
