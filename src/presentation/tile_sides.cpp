// Pixel tables of the side and mask-corner pictures: K black, O outline, S side colour, W white.
#include "presentation/tile_sides.h"

#include <array>
#include <string_view>

#include "presentation/picture_types.h"

namespace tavuri {
namespace {

// One picture's pixels: each row string gives one colour code per pixel, so a row's length is the
// picture's width.
struct PixelTable {
    int Number;
    std::array<std::string_view, 7> Rows; // top row first; unused rows are empty
};

constexpr std::array<PixelTable, 7> Tables{{
    {112, {"KKKKKK", "KKKKKO", "KKKKOS", "KKKOSS", "KKOSSS", "KOSSSS", "OSSSSS"}},
    {113, {"OSSSSS", "OSSSSS"}},
    {114, {"OSSSSOO", "OSSSOOS", "OSSOOSS", "OSOOSSS", "OOOSSSS", "OOOOOOO"}},
    {115, {"SS", "SS", "SS", "SS", "SS", "OO"}},
    {116, {"SSSSSO", "SSSSOK", "SSSOKK", "SSOKKK", "SOKKKK", "OKKKKK"}},
    {110, {"WWWWWW", "WWWWWK", "WWWWKK", "WWWKKK", "WWKKKK", "WKKKKK"}},
    {111, {"KKKKW", "KKKWW", "KKWWW", "KWWWW", "WWWWW"}},
}};

// Maps a pixel code to its colour; any code other than O, S or W, K included, becomes black.
QRgb ColorOf(char code) {
    switch (code) {
    case 'O':
        return BuiltInOutlineColor;
    case 'S':
        return BuiltInSideColor;
    case 'W':
        return qRgb(255, 255, 255);
    default:
        return qRgb(0, 0, 0);
    }
}

} // namespace

QImage SidePicture(int number) {
    for (const PixelTable& table : Tables) {
        if (table.Number != number) continue;
        // The height is the count of rows before the first empty one; for 113 the two rows give a
        // 6 x 2 picture.
        int height = 0;
        while (height < static_cast<int>(table.Rows.size()) && !table.Rows[height].empty())
            ++height;
        // The width comes from the top row alone, so every used row of a table must be at least
        // that long.
        const int width = static_cast<int>(table.Rows[0].size());
        QImage picture(width, height, PictureFormat);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, ColorOf(table.Rows[y][x]));
        return picture;
    }
    // A number with no table, such as 117, yields a null picture.
    return {};
}

} // namespace tavuri
