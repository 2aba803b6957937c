// The shipped tilesets keep room for the marks the board draws on them: a hinted (lit) face
// must look brighter than its neighbours, a selected one darker, the shadows of upper tiles
// must darken every face, and the tile sides in the default border colour must stand apart
// from the faces so that the levels read at a glance.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "core/preferences.h"
#include "presentation/picture_fixtures.h"
#include "presentation/tileset.h"

namespace tavuri {
namespace {

// Luminance 0..255 of a pixel.
double Luma(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

struct Means {
    double Plain = 0, Lit = 0, Selected = 0, Shadowed = 0;
};

// Mean luminance over the face area of a cell in the plain, lit and selected copies, and of
// the plain face darkened as a shadow darkens it (every channel less 60, not below 0).
Means FaceMeans(const Tileset& t, TileCell cell) {
    const QPoint o = t.CellOrigin(cell);
    Means m;
    const auto darken = [](int v) { return std::max(0, v - 60); };
    const QImage lit = t.MarkedCell(cell, TileMark::Lit);
    const QImage selected = t.MarkedCell(cell, TileMark::Selected);
    for (int y = 0; y < t.TileHeight(); ++y)
        for (int x = TileSide; x < TileSide + t.TileWidth(); ++x) {
            const QRgb p = t.TilesetBitmap().pixel(o.x() + x, o.y() + y);
            m.Plain += Luma(p);
            m.Lit += Luma(lit.pixel(x, y));
            m.Selected += Luma(selected.pixel(x, y));
            m.Shadowed += Luma(qRgb(darken(qRed(p)), darken(qGreen(p)), darken(qBlue(p))));
        }
    const double n = double(t.TileHeight()) * t.TileWidth();
    return {m.Plain / n, m.Lit / n, m.Selected / n, m.Shadowed / n};
}

// Mean luminance of the face's rim: the band just inside its left and bottom edges, where the
// side of a tile one level up or beside it comes to lie.
double RimMean(const Tileset& t, TileCell cell) {
    const QPoint o = t.CellOrigin(cell);
    double sum = 0;
    int n = 0;
    for (int y = 2; y < t.TileHeight() - 2; ++y)
        for (int x = TileSide + 2; x < t.TileWidth() + TileSide - 2; ++x)
            if (x < TileSide + 6 || y >= t.TileHeight() - 6) {
                sum += Luma(t.TilesetBitmap().pixel(o.x() + x, o.y() + y));
                ++n;
            }
    return sum / n;
}

// Mean luminance of the left side strip inside its dark outline column.
double SideMean(const Tileset& t) {
    double sum = 0;
    int n = 0;
    for (int y = 8; y < t.TileHeight(); ++y)
        for (int x = 1; x < TileSide; ++x, ++n)
            sum += Luma(t.TilesetBitmap().pixel(x, y));
    return sum / n;
}

TEST(ShippedTilesetLooksTest, MarksShadowsAndSidesStandOutInEveryTileset) {
    const auto tilesets = test::ShippedTilesets();
    ASSERT_GE(tilesets.size(), 3u);
    TilesetOptions options;
    options.BorderColor = static_cast<std::uint32_t>(Preferences{}.BorderColor);
    for (const auto& file : tilesets) {
        const std::string name = file.stem().string();
        Tileset t;
        t.SetPicture(LoadTilesetPicture(file.string()));
        ASSERT_TRUE(t.ChangeTexture(QSize(1300, 800), options)) << name;
        const double side = SideMean(t);
        for (int face = 1; face <= 43; ++face) {
            const Means m = FaceMeans(t, FaceCell(face));
            const std::string what = name + " face " + std::to_string(face);
            // A light face has little room left under 255 for the lit copy.
            EXPECT_GE(m.Lit - m.Plain, 12.0) << what;
            EXPECT_GE(m.Plain - m.Selected, 12.0) << what;
            // A dark face has little room above 0 for the shadow.
            EXPECT_GE(m.Plain - m.Shadowed, 40.0) << what;
            if (face <= 42) { // the faces of a board in play (the back is for face-down tiles)
                EXPECT_GE(std::abs(RimMean(t, FaceCell(face)) - side), 18.0)
                    << what << " against the sides";
            }
        }
    }
}

} // namespace
} // namespace tavuri
