// libFuzzer target: any bytes read as a .lay or an .shp layout give a layout or a message,
// never a crash. The first byte chooses the format; a layout that reads has 1 to 144 places
// and, as a .lay file, reads back the same after it is written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"
#include "layouts/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool shp = size > 0 && (data[0] & 1) != 0;
    const std::string bytes =
        size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    const std::string path = tavuri::fuzz::ScratchFile(shp ? "fuzz.shp" : "fuzz.lay", bytes);
    tavuri::LayoutMap map;
    std::string title = "unchanged";
    const tavuri::LayoutReadResult r = tavuri::ReadLayoutFile(path, map, title);
    tavuri::fuzz::ReachedFile();
    if (!r.Ok()) {
        // A failure says why, in a message of a readable length, and changes nothing.
        if (r.Message.empty() || r.Message.size() > 1000 || title != "unchanged" ||
            map.PlaceCount() != 0)
            __builtin_trap();
        return 0;
    }
    const int places = map.PlaceCount();
    if (places < 1 || places > tavuri::MaxLayoutPlaces) __builtin_trap();
    for (auto cell : map.Cells)
        if (cell > 1) __builtin_trap();
    if (!shp) {
        const std::string again =
            tavuri::fuzz::ScratchFile("again.lay", tavuri::FormatLayFile(title, map));
        tavuri::LayoutMap back;
        std::string backTitle;
        if (!tavuri::ReadLayFile(again, back, backTitle).Ok() || !(back == map)) __builtin_trap();
    }
    return 0;
}
