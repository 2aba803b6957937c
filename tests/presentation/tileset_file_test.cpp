// Reading tileset pictures: the name's last four characters choose the decoder, and damaged
// files are refused with a message while the working tileset stays as it was.
#include <gtest/gtest.h>

#include <QBuffer>

#include "presentation/picture_fixtures.h"
#include "presentation/picture_types.h"
#include "presentation/tileset.h"
#include "support/jpeg_writer.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

using test::BmpBytes;
using test::JpegBytes;

TEST(TilesetFileTest, TheEndOfTheNameChoosesTheDecoder) {
    test::ScratchDir dir;
    const QImage grid = test::MakeGridTileset(20, 25);
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
    };
    const Case cases[] = {
        {"Ivory.bmp", BmpBytes(grid), true},
        {"Ivory.jpg", JpegBytes(grid), true},
        {"IVORY.JPG", JpegBytes(grid), true},
        // ".jpg" inside the name does not make a JPEG: only the last four characters count.
        {"old.jpg.bmp", BmpBytes(grid), true},
        {"photo.jpg.bmp", JpegBytes(grid), false},
        {"named.jpg", BmpBytes(grid), false},
        {"Empty.bmp", "", false},
        {"Cut.bmp", BmpBytes(grid).substr(0, 2000), false},
        {"Cut.jpg", JpegBytes(grid).substr(0, 300), false},
        {"Noise.bmp", std::string(5000, '\x5A'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const QImage picture = LoadTilesetPicture(dir.Write(c.name, c.bytes), &error);
        EXPECT_EQ(!picture.isNull(), c.readable) << error;
        if (c.readable) {
            EXPECT_EQ(picture.size(), grid.size());
            EXPECT_EQ(picture.format(), PictureFormat);
        } else {
            EXPECT_NE(error.find(c.name), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_TRUE(LoadTilesetPicture(dir.File("missing.bmp"), &error).isNull());
    EXPECT_FALSE(error.empty());
}

// A picture without a pixel for each of the 9 x 5 faces is refused as it is read, with a
// message, so the tileset in use stays; 9 x 5 pixels are enough.
TEST(TilesetFileTest, APictureSmallerThanItsFacesIsRefusedAndSaid) {
    test::ScratchDir dir;
    const std::pair<QSize, bool> cases[] = {
        {{8, 5}, false}, {{9, 4}, false}, {{1, 1}, false}, {{9, 5}, true}, {{370, 4}, false}};
    for (const auto& [size, readable] : cases) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        QImage picture(size, QImage::Format_RGB888);
        picture.fill(Qt::darkGreen);
        for (const char* name : {"Tiny.bmp", "Tiny.jpg"}) {
            const std::string bytes =
                std::string(name).ends_with(".bmp") ? BmpBytes(picture) : JpegBytes(picture);
            std::string error;
            const TilesetPictureFile file = ReadTilesetPictureFile(dir.Write(name, bytes), &error);
            EXPECT_EQ(!file.Picture.isNull(), readable) << name;
            if (readable) continue;
            EXPECT_NE(error.find(dir.File(name)), std::string::npos) << error;
            EXPECT_NE(error.find(std::to_string(size.width()) + " x " +
                                 std::to_string(size.height()) + " pixels"),
                      std::string::npos)
                << error;
        }
    }
}

TEST(TilesetFileTest, CmykPicturesAreRefused) {
    std::string error;
    const QImage picture =
        LoadTilesetPicture((test::SourceDir() / "fuzz/corpus/jpeg/cmyk.jpg").string(), &error);
    EXPECT_TRUE(picture.isNull());
    EXPECT_FALSE(error.empty());
}

TEST(TilesetFileTest, AFailedLoadKeepsTheWorkingTileset) {
    Tileset tileset;
    tileset.SetPicture(test::MakeGridTileset(40, 50));
    ASSERT_TRUE(tileset.ChangeTexture({704, 468}, TilesetOptions{}));
    const QImage before = tileset.TilesetBitmap().copy();
    const QImage unreadable = LoadTilesetPicture("/nonexistent/Tileset.bmp");
    tileset.SetPicture(unreadable);
    EXPECT_FALSE(tileset.ChangeTexture({704, 468}, TilesetOptions{}));
    EXPECT_EQ(tileset.TilesetBitmap(), before);
    EXPECT_EQ(tileset.Size(), (TileSize{36, 46}));
}

} // namespace
} // namespace tavuri
