// libFuzzer target: any bytes as an INI file (and as Hallfame.ini) never crash, a file that is
// only read is written back unchanged, and a value written reads back the same.
#include "fuzz_scratch.h"
#include "persistence/hall_of_fame.h"
#include "platform/ini.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tavuri::Ini ini;
    ini.Parse(bytes);
    tavuri::fuzz::Reached();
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

    const std::string path = tavuri::fuzz::ScratchFile("fuzz.ini", bytes);
    tavuri::HallTable table;
    table.Load(path, {"Traditional", "N for Nomera"});
    tavuri::fuzz::ReachedFile();
    for (int category : {1, 2, 1000, 1030, 1040}) {
        for (const auto& r : table.Records(category)) {
            if (r.Text.size() < 18) __builtin_trap(); // the fixed columns are always there
        }
        table.AddHall(category, 100, 0, "Fuzz", "01/02/2024");
    }
    table.Save();
    return 0;
}
