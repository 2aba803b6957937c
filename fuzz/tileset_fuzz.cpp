// libFuzzer target: any bytes read as a tileset picture and built into a working tileset give
// a tileset or an error, never a crash. The first byte chooses the decoder, the options and
// the game picture's size; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"
#include "presentation/tileset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t choice = size > 0 ? data[0] : 0;
    const std::string bytes =
        size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    std::string error;
    const QImage picture = tavuri::DecodeTilesetPicture(bytes, (choice & 1) != 0, &error);
    tavuri::fuzz::Reached();
    if (picture.isNull()) {
        if (error.empty()) __builtin_trap(); // a failure must say why
        return 0;
    }
    // Keep one run small: the pictures a player may load are bounded by the decoders.
    if (std::int64_t(picture.width()) * picture.height() > 4 * 1024 * 1024) return 0;

    tavuri::TilesetOptions options;
    options.StretchTileset = (choice & 2) != 0;
    options.KeepRatio = (choice & 4) != 0;
    options.CoolBackground = (choice & 8) != 0;
    options.ShowRomanized = false; // text needs an application object
    const QSize game(8 + (choice >> 4) * 60, 5 + (choice >> 4) * 40);
    tavuri::Tileset tileset;
    tileset.SetPicture(picture);
    if (tileset.ChangeTexture(game, options)) {
        const tavuri::TileSize tile = tileset.Size();
        const QSize expected((tile.Width + 6) * 9, (tile.Height + 6) * 5);
        const QSize cell(tile.Width + 6, tile.Height + 6);
        if (tile.Width % 2 != 0 || tileset.TilesetBitmap().size() != expected ||
            tileset.MarkedCell({8, 4}, tavuri::TileMark::Selected).size() != cell ||
            tileset.MarkedCell({0, 0}, tavuri::TileMark::Lit).size() != cell)
            __builtin_trap();
    } else if (picture.width() >= 9 && picture.height() >= 5) {
        __builtin_trap(); // a picture of 9 x 5 pixels or more always gives a tileset
    }
    return 0;
}
