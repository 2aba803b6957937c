// libFuzzer target: any bytes as an INI file (and as Hallfame.ini) never crash, a file that is
// only read is written back unchanged, and a value written reads back the same.
#include "persistence/hall_of_fame.h"
#include "platform/files.h"
#include "platform/ini.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tavuri::Ini ini;
    ini.Parse(bytes);
    if (ini.Text() != bytes) __builtin_trap();
    for (const auto& section : ini.SectionNames()) {
        for (const auto& entry : ini.SectionEntries(section)) {
            if (ini.ReadString(section, entry.Key, "") != entry.Value) __builtin_trap();
            ini.ReadInteger(section, entry.Key, 0);
        }
    }
    if (!ini.WriteString("Rivers", "Rank1", " value ")) __builtin_trap();
    tavuri::Ini back;
    back.Parse(ini.Text());
    if (back.ReadString("Rivers", "Rank1", "") != " value ") __builtin_trap();

    // One scratch file per fuzzing process, removed when it ends.
    static const struct Scratch {
        std::string Path = (std::filesystem::temp_directory_path() /
                            ("tavuri-fuzz-" + std::to_string(::getpid()) + ".ini"))
                               .string();
        ~Scratch() { std::filesystem::remove(Path); }
    } scratch;
    const std::string& path = scratch.Path;
    tavuri::WriteFileAtomically(path, bytes);
    tavuri::HallTable table;
    table.Load(path, {"Traditional", "N for Nomera"});
    for (int category : {1, 2, 1000, 1030, 1040}) {
        for (const auto& r : table.Records(category)) {
            if (r.Text.size() < 18) __builtin_trap(); // the fixed columns are always there
        }
        table.AddHall(category, 100, 0, "Fuzz", "01/02/2024");
    }
    table.Save();
    return 0;
}
