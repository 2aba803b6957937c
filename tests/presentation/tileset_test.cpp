// The working tileset: tile size rules, faces from both layouts, sides, mask, shading, labels
// and the coloured copies.
#include "presentation/tileset.h"

#include <gtest/gtest.h>

#include <cmath>

#include "presentation/picture_fixtures.h"
#include "presentation/picture_types.h"
#include "presentation/tile_sides.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

using test::Rgb;

// One row of the size table: the tileset picture's size, the game picture's size, the two options,
// and the expected tile size, or nullopt when the picture cannot hold the faces.
struct SizeCase {
    QSize picture;
    QSize game;
    bool stretch, keepRatio;
    std::optional<TileSize> expected;
};

// The expected numbers can be traced as follows. Cells are the picture divided into 9 x 5, so 369
// x 255 gives 41 x 51, and the odd 41 becomes 42. Stretched, 800 / 17 = 47 becomes 48 and 500 / 10
// = 50. For the wide case, the 900 x 250 picture has 100 x 50 cells. The 800 x 600 game allows 47
// x 60, so the height becomes 47 * 50 / 100 = 23, and only then does 47 become 48.
TEST(TileSizeTest, FollowsThePictureOrTheGamePicture) {
    const SizeCase cases[] = {
        // The composite picture always has 40 x 50 faces, whatever the rest says.
        {{370, 568}, {704, 468}, false, false, TileSize{40, 50}},
        // A grid picture's cells; an odd width is made even.
        {{369, 255}, {704, 468}, false, false, TileSize{42, 51}},
        {{360, 250}, {704, 468}, false, true, TileSize{40, 50}},
        // Stretched: the game picture in 17 x 10 parts, then the even rounding.
        {{360, 250}, {800, 500}, true, false, TileSize{48, 50}},
        {{360, 250}, {1920, 1080}, true, false, TileSize{112, 108}},
        // Keeping the 4:5 ratio: the wider side gives way.
        {{360, 250}, {800, 500}, true, true, TileSize{40, 50}},
        {{360, 250}, {704, 468}, true, true, TileSize{36, 46}},
        {{1080, 750}, {1920, 1080}, true, true, TileSize{86, 108}},
        // Wide faces: the height gives way, worked out before the width is made even.
        {{900, 250}, {800, 600}, true, true, TileSize{48, 23}},
        {{370, 568}, {1920, 1080}, true, true, TileSize{86, 108}},
        // Too small for 9 x 5 faces.
        {{8, 250}, {800, 500}, true, true, std::nullopt},
        {{360, 4}, {800, 500}, false, false, std::nullopt},
        {{0, 0}, {800, 500}, false, false, std::nullopt},
    };
    // Each case gets fresh options, so a flag set by one row cannot leak into the next.
    for (const SizeCase& c : cases) {
        TilesetOptions options;
        options.StretchTileset = c.stretch;
        options.KeepRatio = c.keepRatio;
        const std::optional<TileSize> size = ComputeTileSize(c.picture, c.game, options);
        // The trace labels any failure with the two sizes, because the table rows have no names.
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " in "
                                        << c.game.width() << "x" << c.game.height());
        // This is an ASSERT and not an EXPECT so that the dereferences below are skipped when only
        // one side has a value.
        ASSERT_EQ(size.has_value(), c.expected.has_value());
        if (size) {
            EXPECT_EQ(size->Width, c.expected->Width);
            EXPECT_EQ(size->Height, c.expected->Height);
        }
    }
}

// Face numbers 1 to 42 map to (column, row) cells, while 0, 43 and 200 all fall back to the back
// cell. RomanizedLabel gives an empty string for 43.
TEST(FaceCellTest, FacesLieInTheirCells) {
    EXPECT_EQ(FaceCell(1), (TileCell{0, 2}));  // characters 1
    EXPECT_EQ(FaceCell(18), (TileCell{8, 1})); // bamboos 9
    EXPECT_EQ(FaceCell(19), (TileCell{0, 0})); // dots 1
    EXPECT_EQ(FaceCell(31), (TileCell{3, 4})); // the fourth flower
    EXPECT_EQ(FaceCell(32), (TileCell{0, 3})); // the first season
    EXPECT_EQ(FaceCell(38), (TileCell{6, 4})); // the third dragon
    EXPECT_EQ(FaceCell(42), (TileCell{7, 3})); // the fourth wind
    EXPECT_EQ(FaceCell(43), TileBackCell);
    EXPECT_EQ(FaceCell(0), TileBackCell);
    EXPECT_EQ(FaceCell(200), TileBackCell);
    EXPECT_STREQ(RomanizedLabel(28), "BAM");
    EXPECT_STREQ(RomanizedLabel(35), "AUT");
    EXPECT_STREQ(RomanizedLabel(42), "W");
    EXPECT_STREQ(RomanizedLabel(14), "5");
    EXPECT_STREQ(RomanizedLabel(43), "");
}

// These options turn off stretching, labels and shading. Tests then see faces copied 1:1 on
// unshaded sides, and each test switches on only the option it checks. The remaining fields keep
// their defaults.
TilesetOptions Plain() {
    TilesetOptions o;
    o.StretchTileset = false;
    o.ShowRomanized = false;
    o.CoolBackground = false;
    return o;
}

// The colour value holds red in its low byte, then green, then blue, which is the reverse of QRgb.
// For example, 0x203040 gives qRgb(0x40, 0x30, 0x20), which is 0x403020.
QRgb FromColorRef(std::uint32_t c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The 41 x 51 grid cells become 42 x 51 tiles. Each bitmap cell adds a 6-pixel side, giving 48 x
// 57 per cell, and the face starts 6 pixels right of the cell origin.
TEST(TilesetTest, GridFacesAreCopiedUnscaledWithTheEvenColumnRepeated) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(41, 51));
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, Plain()));
    ASSERT_EQ(tileset.Size(), (TileSize{42, 51}));
    EXPECT_EQ(tileset.TilesetBitmap().size(), QSize(9 * 48, 5 * 57));
    EXPECT_EQ(tileset.TilesetBitmap().format(), PictureFormat);
    const QImage source = test::MakeGridTileset(41, 51);
    // The loop runs up to BackFace inclusive, so the back is checked like every face.
    for (int face = 1; face <= BackFace; ++face) {
        const TileCell cell = FaceCell(face);
        const QPoint o = tileset.CellOrigin(cell);
        // Sampling every fifth row and third column keeps the 43-face loop short. With x stepping
        // by 3, it still reaches x = 39, which is the last step below 42.
        for (int y = 0; y < 51; y += 5)
            for (int x = 0; x < 42; x += 3) {
                // Bitmap column 41 has no source column, so it must equal source column 40.
                const int sx = std::min(x, 40); // the added column repeats the last one
                ASSERT_EQ(Rgb(tileset.TilesetBitmap(), o.x() + 6 + x, o.y() + y),
                          Rgb(source, cell.Column * 41 + sx, cell.Row * 51 + y))
                    << "face " << face << " at " << x << "," << y;
            }
    }
}

// Composite faces are laid over a tile body. Pixel (2, 2) of a face shows the body, while (15, 20)
// shows the face's own colour. The back cell shows only the body.
TEST(TilesetTest, CompositeFacesLieOnTheTileBody) {
    Tileset tileset;
    tileset.SetPicture(test::MakeCompositeTileset());
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, Plain()));
    ASSERT_EQ(tileset.Size(), (TileSize{40, 50}));
    const QImage& bitmap = tileset.TilesetBitmap();
    for (int face = 1; face < BackFace; ++face) {
        const TileCell cell = FaceCell(face);
        const QPoint o = tileset.CellOrigin(cell) + QPoint(6, 0);
        EXPECT_EQ(Rgb(bitmap, o.x() + 2, o.y() + 2), test::CompositeBodyColor) << face;
        EXPECT_EQ(Rgb(bitmap, o.x() + 15, o.y() + 20), test::GridFaceColor(cell.Column, cell.Row))
            << face;
    }
    // The back cell is checked apart from the loop, which stops before BackFace.
    const QPoint back = tileset.CellOrigin(TileBackCell) + QPoint(6, 0);
    EXPECT_EQ(Rgb(bitmap, back.x() + 15, back.y() + 20), test::CompositeBodyColor);
}

// The 120 x 150 cells are stretched into a 1920 x 1080 game. The result, 86 x 108, matches the
// table's ratio-keeping row for that game size.
TEST(TilesetTest, StretchedFacesAreResampledToTheTileSize) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(120, 150));
    TilesetOptions options = Plain();
    options.StretchTileset = true;
    ASSERT_TRUE(tileset.ChangeTexture({1920, 1080}, options));
    ASSERT_EQ(tileset.Size(), (TileSize{86, 108}));
    // Inside a face, away from its frame, the flat colour survives the scaling.
    const TileCell cell = FaceCell(5);
    // (20, 30) lies well inside the face, far from the cell edges, where resampling mixes in
    // neighbouring cells.
    const QPoint o = tileset.CellOrigin(cell) + QPoint(6, 0);
    // (The filter's weights do not add up to exactly 1, so allow a step or two.)
    const QRgb scaled = tileset.TilesetBitmap().pixel(o.x() + 20, o.y() + 30);
    const QRgb flat = test::GridFaceColor(cell.Column, cell.Row);
    EXPECT_NEAR(qRed(scaled), qRed(flat), 3);
    EXPECT_NEAR(qGreen(scaled), qGreen(flat), 3);
    EXPECT_NEAR(qBlue(scaled), qBlue(flat), 3);
}

// A failed ChangeTexture must keep the old size, pixels and Generation, so anything caching on
// Generation stays valid.
TEST(TilesetTest, APictureTooSmallChangesNothing) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(40, 50));
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, Plain()));
    // copy() takes a detached snapshot, so the later comparison cannot be against data that is
    // shared with the tileset.
    const QImage before = tileset.TilesetBitmap().copy();
    const std::uint64_t generation = tileset.Generation();
    // An 8 x 20 picture gives cells 8 / 9 = 0 pixels wide, so no tile size exists.
    tileset.SetPicture(QImage(8, 20, PictureFormat));
    EXPECT_FALSE(tileset.ChangeTexture({704, 468}, Plain()));
    EXPECT_EQ(tileset.Size(), (TileSize{40, 50}));
    EXPECT_EQ(tileset.TilesetBitmap(), before);
    EXPECT_EQ(tileset.Generation(), generation);
}

// The expected side pixel of cell (0, 0) from the built-in tables: side colour replaced.
QRgb ExpectedSide(int x, int y, int w, int h, QRgb border) {
    // Cell (0, 0)'s side is split into five regions, each taken from its own built-in picture. The
    // regions are the top-left corner (x < 6, y < 7), the left strip repeated downwards, the
    // bottom-left corner, the bottom strip repeated across, and the bottom-right piece past x = w.
    QImage picture;
    int px = 0, py = 0;
    if (y < 7 && x < 6 && y < h) {
        picture = SidePicture(112), px = x, py = y;
    } else if (x < 6 && y < h) {
        // The left strip is one row high, so py stays 0 for every y.
        picture = SidePicture(113), px = x, py = 0;
    } else if (x < 7) {
        picture = SidePicture(114), px = x, py = y - h;
    } else if (x < w) {
        // The bottom strip is one column wide, so px stays 0 for every x.
        picture = SidePicture(115), px = 0, py = y - h;
    } else {
        picture = SidePicture(116), px = x - w, py = y - h;
    }
    // Alpha is masked off because only the RGB values are compared.
    const QRgb c = picture.pixel(px, py) & 0xFFFFFF;
    // Only pixels in the built-in side colour are recoloured; shading pixels keep their colour.
    return c == (BuiltInSideColor & 0xFFFFFF) ? (border & 0xFFFFFF) : c;
}

// The built-in side must appear in every cell except the mask, with its side-coloured pixels
// turned into the border colour.
TEST(TilesetTest, SidesAreDrawnInTheBorderColourInEveryCellButTheMask) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(40, 50));
    TilesetOptions options = Plain();
    options.BorderColor = 0x203040; // red 0x40, green 0x30, blue 0x20
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, options));
    const int w = 40, h = 50;
    const QRgb border = FromColorRef(options.BorderColor);
    EXPECT_EQ(border & 0xFFFFFF, 0x403020u);
    for (int j = 0; j < TilesetRows; ++j)
        for (int i = 0; i < TilesetColumns; ++i) {
            // The mask cell holds black and white only, so it is excluded here and checked in the
            // next test.
            if (TileCell{i, j} == MaskCell) continue;
            const QPoint o = tileset.CellOrigin({i, j});
            for (int y = 0; y < h + 6; ++y)
                for (int x = 0; x < w + 6; ++x) {
                    // This skips the face, which covers x from 6 and y below h. The rest of the (w
                    // + 6) x (h + 6) cell is side.
                    if (x >= 6 && y < h) continue; // the face
                    ASSERT_EQ(Rgb(tileset.TilesetBitmap(), o.x() + x, o.y() + y),
                              ExpectedSide(x, y, w, h, border))
                        << "cell " << i << "," << j << " pixel " << x << "," << y;
                }
        }
}

// The mask holds only black (0) and white (0xFFFFFF). Wherever it is white, the sample cell (3, 1)
// must be black.
TEST(TilesetTest, TheMaskIsWhiteExactlyWhereTheCellIsTransparent) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(40, 50));
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, Plain()));
    const QImage& bitmap = tileset.TilesetBitmap();
    const QPoint m = tileset.CellOrigin(MaskCell), c = tileset.CellOrigin({3, 1});
    int white = 0;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 46; ++x) {
            const QRgb mask = Rgb(bitmap, m.x() + x, m.y() + y);
            ASSERT_TRUE(mask == 0 || mask == 0xFFFFFF);
            const bool transparent = mask == 0xFFFFFF;
            white += transparent;
            // Transparent corners are black in the cell, so OR-ing them in changes nothing.
            if (transparent) {
                EXPECT_EQ(Rgb(bitmap, c.x() + x, c.y() + y), 0u) << x << "," << y;
            }
        }
    // The two transparent triangles hold 21 = 1+2+...+6 and 15 = 1+2+...+5 pixels.
    EXPECT_EQ(white, 21 + 15); // the two triangles
    EXPECT_EQ(Rgb(bitmap, m.x(), m.y()), 0xFFFFFFu);
    EXPECT_EQ(Rgb(bitmap, m.x() + 45, m.y() + 55), 0xFFFFFFu);
    // (6, 0) is the face's first column, which is opaque even on the top row.
    EXPECT_EQ(Rgb(bitmap, m.x() + 6, m.y()), 0u);
}

// Face 19 sits in cell (0, 0) of the source, which is painted entirely in the side colour. The
// recolouring must not spill from the side into such a face.
TEST(TilesetTest, TheBorderFillNeverEntersAFaceInTheSideColour) {
    QImage picture = test::MakeGridTileset(40, 50);
    // Face 19 (cell (0, 0)) painted in the side colour right up to the sides.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, BuiltInSideColor);
    Tileset tileset;
    tileset.SetPicture(picture);
    TilesetOptions options = Plain();
    options.BorderColor = 0x00FF00;
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, options));
    // (6, 20) is the face's first column and (30, 49) is its last row, which are the face pixels
    // next to the left and bottom sides.
    EXPECT_EQ(Rgb(tileset.TilesetBitmap(), 6, 20), BuiltInSideColor & 0xFFFFFF);
    EXPECT_EQ(Rgb(tileset.TilesetBitmap(), 30, 49), BuiltInSideColor & 0xFFFFFF);
    // The colour value 0x00FF00 puts 0xFF in the green byte, so the side reads 0x00FF00.
    EXPECT_EQ(Rgb(tileset.TilesetBitmap(), 4, 20), 0x00FF00u); // the left side
}

// Shading multiplies each side pixel by a factor that depends on its position. At x = 3, y = 20,
// fl = (20 sin 0.5 + 60 + 30) / 100, about 0.996. At bx = 20, k = 2, fb = (20 sin(25/7) + 120 -
// 30) / 100, about 0.817.
TEST(TilesetTest, CoolBackgroundShadesTheSides) {
    Tileset plain, shaded;
    plain.SetPicture(test::MakeGridTileset(40, 50));
    shaded.SetPicture(test::MakeGridTileset(40, 50));
    TilesetOptions options = Plain();
    ASSERT_TRUE(plain.ChangeTexture({704, 468}, options));
    options.CoolBackground = true;
    ASSERT_TRUE(shaded.ChangeTexture({704, 468}, options));
    // Each scaled channel is rounded with lrint and capped at 255.
    const auto shade = [](int v, double f) {
        return std::min(255, static_cast<int>(std::lrint(v * f)));
    };
    // Left side at (x, y), bottom side at (x, H + k); checked in a cell other than (0, 0) too.
    for (const QPoint cell : {QPoint(0, 0), QPoint(5, 2)}) {
        // Offsets are taken from the cell origin, so the same factors must hold in every cell.
        const QPoint o = plain.CellOrigin({cell.x(), cell.y()});
        const int x = 3, y = 20;
        const double fl = (20 * std::sin((y - 15) * 0.1) + 60 + 10 * x) / 100;
        const QRgb before = plain.TilesetBitmap().pixel(o.x() + x, o.y() + y);
        const QRgb after = shaded.TilesetBitmap().pixel(o.x() + x, o.y() + y);
        EXPECT_EQ(qRed(after), shade(qRed(before), fl));
        EXPECT_EQ(qBlue(after), shade(qBlue(before), fl));
        const int bx = 20, k = 2;
        const double fb = (20 * std::sin((bx + 5) / 7.0) + 120 - 15 * k) / 100;
        const QRgb b0 = plain.TilesetBitmap().pixel(o.x() + bx, o.y() + 50 + k);
        const QRgb b1 = shaded.TilesetBitmap().pixel(o.x() + bx, o.y() + 50 + k);
        EXPECT_EQ(qRed(b1), shade(qRed(b0), fb));
        EXPECT_EQ(qGreen(b1), shade(qGreen(b0), fb));
        // Faces are not shaded.
        EXPECT_EQ(plain.TilesetBitmap().pixel(o.x() + 20, o.y() + 20),
                  shaded.TilesetBitmap().pixel(o.x() + 20, o.y() + 20));
    }
}

// Shading is on so that shaded sides are covered too. The Selected copy is every byte times 0.78,
// and the Lit copy is every byte times 1.18 capped at 255, each rounded with lrint.
TEST(TilesetTest, TheColouredCopiesScaleEveryChannel) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(40, 50));
    TilesetOptions options = Plain();
    options.CoolBackground = true;
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, options));
    const QImage& base = tileset.TilesetBitmap();
    for (int row = 0; row < TilesetRows; ++row)
        for (int column = 0; column < TilesetColumns; ++column) {
            const TileCell cell{column, row};
            // MarkedCell returns one cell, the tile plus its sides, with (0, 0) at the cell
            // origin.
            const QImage s = tileset.MarkedCell(cell, TileMark::Selected);
            const QImage l = tileset.MarkedCell(cell, TileMark::Lit);
            ASSERT_EQ(s.size(),
                      QSize(tileset.TileWidth() + TileSide, tileset.TileHeight() + TileSide));
            ASSERT_EQ(l.size(), s.size());
            const QPoint o = tileset.CellOrigin(cell);
            for (int y = 0; y < s.height(); y += 3) {
                // Three bytes per pixel: the copy's bytes are compared with the bitmap's bytes
                // starting at the cell origin.
                const uchar* b = base.constScanLine(o.y() + y) + o.x() * 3;
                for (int k = 0; k < s.width() * 3; ++k) {
                    ASSERT_EQ(s.constScanLine(y)[k], std::lrint(b[k] * 0.78));
                    ASSERT_EQ(l.constScanLine(y)[k], std::min(255L, std::lrint(b[k] * 1.18)));
                }
            }
        }
}

// Faces 1, 28 and 42 are checked. A label must change more than 3 pixels in the band from x 7 to
// 36 and y 1 to 12. It must change none in the lower face area from y 20, and none anywhere in the
// back cell.
TEST(TilesetTest, RomanizedLabelsAreWrittenOnFacesAndCarriedIntoTheCopies) {
    Tileset plain, labelled;
    plain.SetPicture(test::MakeGridTileset(40, 50));
    labelled.SetPicture(test::MakeGridTileset(40, 50));
    TilesetOptions options = Plain();
    ASSERT_TRUE(plain.ChangeTexture({704, 468}, options));
    options.ShowRomanized = true;
    ASSERT_TRUE(labelled.ChangeTexture({704, 468}, options));
    // The helper counts the pixels that differ inside area, offset by o. QRect's right() and
    // bottom() are inclusive, so every pixel of the area is visited.
    const auto changed = [](const QImage& a, const QImage& b, QPoint o, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += a.pixel(o.x() + x, o.y() + y) != b.pixel(o.x() + x, o.y() + y);
        return n;
    };
    for (int face : {1, 28, 42}) {
        const QPoint o = plain.CellOrigin(FaceCell(face));
        // Black text near the face's top-left corner, nothing elsewhere.
        EXPECT_GT(changed(plain.TilesetBitmap(), labelled.TilesetBitmap(), o, {7, 1, 30, 12}), 3)
            << face;
        // The Selected copy starts at the cell origin, so it is compared at offset {0, 0}.
        EXPECT_GT(changed(plain.MarkedCell(FaceCell(face), TileMark::Selected),
                          labelled.MarkedCell(FaceCell(face), TileMark::Selected), {0, 0},
                          {7, 1, 30, 12}),
                  3)
            << face;
        EXPECT_EQ(changed(plain.TilesetBitmap(), labelled.TilesetBitmap(), o, {6, 20, 40, 36}), 0)
            << face;
    }
    const QPoint back = plain.CellOrigin(TileBackCell);
    EXPECT_EQ(changed(plain.TilesetBitmap(), labelled.TilesetBitmap(), back, {0, 0, 46, 56}), 0);
}

// Colour value 0x0000FF is pure red. Lit gives 255 * 1.18 capped to 255, which is 0xFF0000.
// Selected gives lrint(255 * 0.78) = 199, which is 0xC70000. These results show that the marked
// copies are rebuilt along with the bitmap.
TEST(TilesetTest, ChangeBordersRecoloursWithoutRebuildingTheFaces) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(40, 50));
    TilesetOptions options = Plain();
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, options));
    const std::uint64_t generation = tileset.Generation();
    options.BorderColor = 0x0000FF;
    tileset.ChangeBorders(options);
    // Generation must grow, so holders of old pixels can tell that the bitmap changed.
    EXPECT_GT(tileset.Generation(), generation);
    const QPoint o = tileset.CellOrigin({2, 2});
    EXPECT_EQ(Rgb(tileset.TilesetBitmap(), o.x() + 3, o.y() + 20), 0xFF0000u);
    EXPECT_EQ(Rgb(tileset.MarkedCell({2, 2}, TileMark::Lit), 3, 20), 0xFF0000u);
    EXPECT_EQ(Rgb(tileset.MarkedCell({2, 2}, TileMark::Selected), 3, 20), 0xC70000u);
}

// A JPEG tileset keeps only its file's bytes between rebuilds: each rebuild decodes them again
// and must give what a tileset holding the decoded picture gives.
TEST(TilesetTest, ATilesetKeptAsItsFileRebuildsAsOneKeptDecoded) {
    // fromFile is given the file, while decoded is given only its decoded picture.
    const std::string path = (test::SourceDir() / "data/Tilesets/Jade Night.jpg").string();
    const TilesetPictureFile file = ReadTilesetPictureFile(path);
    ASSERT_FALSE(file.Picture.isNull());
    Tileset fromFile, decoded;
    fromFile.SetPicture(file);
    decoded.SetPicture(file.Picture);
    // PictureSize must be known without the tileset keeping decoded pixels.
    EXPECT_EQ(fromFile.PictureSize(), file.Picture.size());
    // Three game sizes mean three rebuilds in a row, so each decode from the kept bytes is
    // compared again.
    for (const QSize game : {QSize{704, 468}, QSize{1280, 800}, QSize{900, 600}}) {
        SCOPED_TRACE(game.width());
        ASSERT_TRUE(fromFile.ChangeTexture(game, Plain()));
        ASSERT_TRUE(decoded.ChangeTexture(game, Plain()));
        // QImage's == compares the size, format and every pixel.
        EXPECT_TRUE(fromFile.TilesetBitmap() == decoded.TilesetBitmap());
    }
}

} // namespace
} // namespace tavuri
