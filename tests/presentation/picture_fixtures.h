// Tileset and background pictures made in code for the painting tests, in both source layouts.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace tavuri::test {

// The colour (without alpha) of face cell (i, j) in MakeGridTileset: distinct, never black,
// never the side colour.
QRgb GridFaceColor(int column, int row);

// A 9 x 5 grid picture of faceWidth x faceHeight cells: each cell its own colour with a
// one-pixel darker frame and a dark dot at its centre.
QImage MakeGridTileset(int faceWidth, int faceHeight);

// A 370 x 568 composite picture: an ivory tile body at (6, 256), each face a coloured square on
// black, its mask white around the square.
QImage MakeCompositeTileset();
inline constexpr QRgb CompositeBodyColor = qRgb(240, 232, 208) & 0xFFFFFF;

// A background with a different colour in every pixel neighbourhood.
QImage MakeBackground(int width, int height);

// The picture as the bytes of a Windows bitmap file, and of a JPEG file at that quality.
std::string BmpBytes(const QImage& picture);
std::string JpegBytes(const QImage& picture, int quality = 95);

// The tileset pictures shipped in data/Tilesets, sorted by name.
std::vector<std::filesystem::path> ShippedTilesets();

// Pixel of a 24-bit picture as (r, g, b) without alpha.
inline QRgb Rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace tavuri::test
