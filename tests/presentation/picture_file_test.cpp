// Reading picture files: JPEG and BMP, good and damaged.
#include <gtest/gtest.h>

#include "presentation/picture_file.h"
#include "presentation/picture_fixtures.h"
#include "presentation/picture_types.h"
#include "support/jpeg_writer.h"
#include "support/test_paths.h"

#include <QBuffer>

namespace tavuri {
namespace {

using test::BmpBytes;
using test::JpegBytes;

// Tests LoadPictureFile and PictureFromJpeg on pictures built in code and written to a scratch
// directory. Good bitmaps and JPEGs come back in PictureFormat, and the file name picks the
// reader. Damaged, cut or missing files give a null picture and an error message. Pattern gives
// each pixel a colour from its coordinates, so a swapped row or column changes the picture.
// PutInt32 patches 32-bit header fields in bitmap bytes.
QImage Pattern(int width, int height) {
    QImage picture(width, height, PictureFormat);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor((x * 9) & 0xFF, (y * 13) & 0xFF, 77));
    }
    return picture;
}

void PutInt32(std::string& bytes, std::size_t at, std::int32_t value) {
    // Little-endian, low byte first: 200000 is 0x00030D40 and is written as 40 0D 03 00.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((std::uint32_t(value) >> (8 * i)) & 0xFF);
}

TEST(PictureFile, ReadsBitmapsAndJpegsAsTwentyFourBits) {
    test::ScratchDir dir;
    const QImage pattern = Pattern(21, 13);
    std::string error;
    const QImage bmp = LoadPictureFile(dir.Write("a.bmp", BmpBytes(pattern)), &error);
    ASSERT_FALSE(bmp.isNull()) << error;
    EXPECT_EQ(bmp.format(), PictureFormat);
    // The bitmap round trip is exact.
    EXPECT_EQ(bmp, pattern);

    const QImage jpeg = LoadPictureFile(dir.Write("b.jpg", JpegBytes(pattern, 100)), &error);
    ASSERT_FALSE(jpeg.isNull()) << error;
    EXPECT_EQ(jpeg.format(), PictureFormat);
    EXPECT_EQ(jpeg.size(), pattern.size());
    // JPEG is lossy, so only the size and one channel within 8 levels are checked, even at quality
    // 100.
    EXPECT_LE(std::abs(jpeg.pixelColor(10, 6).red() - pattern.pixelColor(10, 6).red()), 8);
}

TEST(PictureFile, TheNameDecidesTheType) {
    test::ScratchDir dir;
    const QImage pattern = Pattern(8, 8);
    // ".jpg" anywhere in the lower-cased path means JPEG; everything else is read as a bitmap.
    EXPECT_FALSE(LoadPictureFile(dir.Write("x.JPG.old", JpegBytes(pattern, 100))).isNull());
    EXPECT_FALSE(LoadPictureFile(dir.Write("y.Bmp", BmpBytes(pattern))).isNull());
    std::string error;
    // ".jpeg" does not contain ".jpg", so these JPEG bytes go to the bitmap reader and fail.
    EXPECT_TRUE(LoadPictureFile(dir.Write("z.jpeg", JpegBytes(pattern, 100)), &error).isNull());
    EXPECT_FALSE(error.empty());
    // Bitmap bytes under a ".jpg" name go to the JPEG reader and fail.
    EXPECT_TRUE(LoadPictureFile(dir.Write("w.jpg", BmpBytes(pattern)), &error).isNull());
    EXPECT_FALSE(error.empty());
}

TEST(PictureFile, DamagedFilesGiveAMessage) {
    test::ScratchDir dir;
    const std::string bmp = BmpBytes(Pattern(30, 20));
    const std::string jpeg = JpegBytes(Pattern(30, 20), 100);
    std::string hugeBmp = bmp;
    // In a BMP header, offset 10 holds the pixel data offset, 18 and 22 the width and height, and
    // 28 the bits per pixel; here a 200000 x 200000 picture is announced.
    PutInt32(hugeBmp, 18, 200000);
    PutInt32(hugeBmp, 22, 200000);
    std::string overflow = bmp; // the announced size overflows 64 bits
    PutInt32(overflow, 18, 0x7FFFFFFF);
    PutInt32(overflow, 22, -0x7FFFFFFF);
    overflow[28] = 32;
    std::string negativeWidth = bmp;
    PutInt32(negativeWidth, 18, -30);
    std::string badDepth = bmp;
    // 7 is not a bit depth the BMP format defines.
    badDepth[28] = 7;
    std::string badOffset = bmp;
    PutInt32(badOffset, 10, 0x7FFFFFF0);
    // 16 x 16 pixels of four CMYK bytes each; the case expects a CMYK JPEG to be refused.
    std::vector<std::uint8_t> cmyk(16 * 16 * 4, 100);

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.bmp", ""},
        {"empty.jpg", ""},
        {"header.bmp", bmp.substr(0, 10)},
        {"info.bmp", bmp.substr(0, 40)},
        {"huge.bmp", hugeBmp},
        {"overflow.bmp", overflow},
        {"negative.bmp", negativeWidth},
        {"depth.bmp", badDepth},
        {"offset.bmp", badOffset},
        {"text.bmp", "this is no picture at all"},
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2)},
        {"cmyk.jpg", test::EncodeJpeg(16, 16, cmyk, {JCS_CMYK})},
        {"garbage.jpg", std::string(500, '\xFF')},
    };
    // Every case must give a null picture and a message containing the file's full path.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(LoadPictureFile(dir.Write(c.name, c.bytes), &error).isNull()) << c.name;
        // The message names the file, whichever reader gave up.
        EXPECT_NE(error.find(dir.File(c.name)), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // For a file that does not exist, only a non-empty message is required.
    EXPECT_TRUE(LoadPictureFile(dir.File("missing.bmp"), &error).isNull());
    EXPECT_FALSE(error.empty());
}

TEST(PictureFile, EveryCutOfABitmapIsAnError) {
    test::ScratchDir dir;
    // The 8-bit indexed copy makes the bitmap carry a palette, so cuts inside the palette are
    // tried as well.
    for (const QImage& pattern :
         {Pattern(9, 7), Pattern(9, 7).convertToFormat(QImage::Format_Indexed8)}) {
        const std::string bmp = BmpBytes(pattern);
        // Every length from 0 to 63 covers the headers byte by byte, then every fifth length runs
        // through the pixel data: 64, 69, 74 and so on.
        for (std::size_t length = 0; length < bmp.size(); length += length < 64 ? 1 : 5) {
            std::string error;
            EXPECT_TRUE(
                LoadPictureFile(dir.Write("cut.bmp", bmp.substr(0, length)), &error).isNull())
                << length;
            EXPECT_FALSE(error.empty()) << length;
        }
        // The uncut file must still read, so the errors above come only from the cuts.
        EXPECT_FALSE(LoadPictureFile(dir.Write("whole.bmp", bmp)).isNull());
    }
}

TEST(PictureFile, JpegFromMemory) {
    const std::string jpeg = JpegBytes(Pattern(12, 10), 100);
    const auto* data = reinterpret_cast<const std::uint8_t*>(jpeg.data());
    EXPECT_EQ(PictureFromJpeg(data, jpeg.size()).size(), QSize(12, 10));
    std::string error;
    // Twenty bytes are far short of a whole JPEG.
    EXPECT_TRUE(PictureFromJpeg(data, 20, &error).isNull());
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace tavuri
