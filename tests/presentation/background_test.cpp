// Backgrounds: pictures stretched, tiled or cut, the solid colour's gradient, and the files.
#include <gtest/gtest.h>

#include "presentation/background.h"
#include "presentation/picture_fixtures.h"
#include "presentation/picture_types.h"
#include "presentation/resample.h"
#include "support/jpeg_writer.h"
#include "support/test_paths.h"

#include <QBuffer>

namespace tavuri {
namespace {

using test::BmpBytes;
using test::JpegBytes;

const QSize GameSize(704, 468);

// Every pixel different from its neighbours, so a shifted copy shows.
QImage Pattern(int width, int height) {
    QImage picture(width, height, PictureFormat);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each channel keeps only its low eight bits, so pixels 256 columns or 256 rows apart
            // are equal, because x * 7 moves by a multiple of 256 too.
            picture.setPixelColor(x, y, QColor(x & 0xFF, y & 0xFF, (x * 7 + y * 3) & 0xFF));
        }
    }
    return picture;
}



// A flat picture in which every channel is value, so a resampled and JPEG-compressed copy can be
// checked against one number.
QImage Grey(int width, int height, int value) {
    QImage picture(width, height, PictureFormat);
    picture.fill(QColor(value, value, value));
    return picture;
}

TEST(Background, SmallerPicturesAreTiledFromTheTopLeft) {
    struct Case {
        int width, height;
    };
    // 100 x 100 on 704 x 468: 8 copies across and 5 down, the last ones cut at the edges. A
    // picture wider than the game picture but lower is repeated downwards only.
    for (const Case c : {Case{100, 100}, Case{800, 50}, Case{30, 468}}) {
        const QImage picture = Pattern(c.width, c.height);
        // The false asks for no stretching, so a smaller picture is tiled rather than resampled.
        const QImage background = FitBackground(picture, GameSize, false);
        ASSERT_EQ(background.size(), GameSize);
        ASSERT_EQ(background.format(), PictureFormat);
        int wrong = 0;
        for (int y = 0; y < GameSize.height(); ++y) {
            for (int x = 0; x < GameSize.width(); ++x) {
                // The expected source pixel wraps with the modulo: for 800 x 50, x % 800 is x
                // because 704 < 800, and row 467 comes from row 17; for 30 x 468, column 690 comes
                // from column 0.
                wrong += background.pixel(x, y) != picture.pixel(x % c.width, y % c.height);
            }
        }
        EXPECT_EQ(wrong, 0) << c.width << " x " << c.height;
    }
}

TEST(Background, LargerPicturesShowTheirTopLeftPart) {
    for (const QSize size : {GameSize, QSize(1000, 600)}) {
        const QImage picture = Pattern(size.width(), size.height());
        // The 704 x 468 picture comes back unchanged, and the 1000 x 600 one is cut to its first
        // 704 columns and 468 rows with nothing scaled.
        EXPECT_EQ(FitBackground(picture, GameSize, false), picture.copy(0, 0, 704, 468));
    }
}

TEST(Background, StretchingUsesTheTriangleFilter) {
    QImage picture = Pattern(100, 60);
    QImage expected(GameSize, PictureFormat);
    // The expected picture is the same pattern resampled straight into a game-size image with the
    // triangle filter and a factor of 1.0, so stretching must match it pixel for pixel.
    ASSERT_TRUE(ResampleBitmap(picture, expected, ResampleFilter::Triangle, 1.0f));
    EXPECT_EQ(FitBackground(Pattern(100, 60), GameSize, true), expected);
    // A picture the resampler refuses leaves the new background black, and nobody is told.
    const QImage flat = FitBackground(Pattern(100, 1), GameSize, true);
    // The rejected 100 x 1 picture still yields a picture of the game size.
    ASSERT_EQ(flat.size(), GameSize);
    EXPECT_EQ(flat.pixel(350, 200), qRgb(0, 0, 0));
}

// Gives the row's colour without alpha when every pixel equals the first, else 0xDEADBEEF, which
// cannot equal any masked colour because those never exceed 0xFFFFFF.
QRgb RowColour(const QImage& picture, int y) {
    const QRgb first = picture.pixel(0, y);
    for (int x = 1; x < picture.width(); ++x) {
        if (picture.pixel(x, y) != first) return 0xDEADBEEF;
    }
    return first & 0xFFFFFF;
}

TEST(Background, GradientBands) {
    const QImage red = SolidBackground(GameSize, QColor(255, 0, 0), true);
    ASSERT_EQ(red.size(), GameSize);
    EXPECT_EQ(RowColour(red, 0), 0xFF0000u) << "the top band is the colour itself";
    EXPECT_EQ(RowColour(red, 1), 0xFF0000u) << "band 0 covers rows 0 and 1";
    // Row 2 is band 1: 255 - 255 / 254 = 253.996, which rounds to 254, or 0xFE.
    EXPECT_EQ(RowColour(red, 2), 0xFE0000u);
    // Band 127 covers rows 233 and 234: 255 - 127 * 255 / 254 = 255 - 127.5, the half going
    // away from zero, gives 127.
    EXPECT_EQ(RowColour(red, 232), 0x810000u); // band 126: 255 - 126.496

    EXPECT_EQ(RowColour(red, 233), 0x7F0000u);
    EXPECT_EQ(RowColour(red, 234), 0x7F0000u);
    // Band 254 (rows 466 and 467) is the last visible one, and black.
    EXPECT_EQ(RowColour(red, 465), 0x010000u);
    // Row 465 held 0x01, 255 - 253 * 255 / 254 rounded, so the bands are not all two rows high.
    EXPECT_EQ(RowColour(red, 466), 0u);
    EXPECT_EQ(RowColour(red, 467), 0u);

    // With 255 rows each band gets exactly one row, and row 254 is band 254, which is black.
    const QImage mixed = SolidBackground(QSize(5, 255), QColor(10, 200, 255), true);
    EXPECT_EQ(RowColour(mixed, 0), 0x0AC8FFu);
    EXPECT_EQ(RowColour(mixed, 254), 0u);
    // One band a row: band 100 has 10 - 3.94, 200 - 78.74 and 255 - 100.39.
    EXPECT_EQ(RowColour(mixed, 100), qRgb(6, 121, 155) & 0xFFFFFFu);

    // Without the gradient every row is the colour itself, and 12, 34, 56 is 0x0C2238.
    const QImage plain = SolidBackground(GameSize, QColor(12, 34, 56), false);
    for (int y : {0, 200, 467})
        EXPECT_EQ(RowColour(plain, y), 0x0C2238u) << y;
}

TEST(Background, GradientOnAFewRowsFillsEveryRow) {
    // With fewer rows than bands most bands are empty: on two rows, row 0 is band 63
    // (200 - 49.6, 100 - 24.8, 50 - 12.4) and band 254 falls below the picture.
    const QImage two = SolidBackground(QSize(4, 2), QColor(200, 100, 50), true);
    EXPECT_EQ(RowColour(two, 0), 0x964B26u);
    // With 2, 3 and 7 rows, every row must come out as one colour, which RowColour reports by not
    // returning its mixed-row marker.
    for (int height : {2, 3, 7}) {
        const QImage g = SolidBackground(QSize(4, height), QColor(200, 100, 50), true);
        for (int y = 0; y < height; ++y)
            EXPECT_NE(RowColour(g, y), 0xDEADBEEFu) << height;
    }
}

// The files hold only "x", because just their names are looked at: a JPEG wins over a BMP of the
// same caption, the caption matches the name in any case, and a missing caption or directory gives
// an empty path.
TEST(Background, EntryFilesPreferJpegAndIgnoreCase) {
    test::ScratchDir dir;
    const std::string d = dir.Path().string();
    dir.Write("Both.jpg", "x");
    dir.Write("Both.bmp", "x");
    dir.Write("Only.bmp", "x");
    dir.Write("SHOUT.JPG", "x");
    EXPECT_EQ(BackgroundEntryFile(d, "Both"), dir.File("Both.jpg"));
    EXPECT_EQ(BackgroundEntryFile(d, "Only"), dir.File("Only.bmp"));
    EXPECT_EQ(BackgroundEntryFile(d, "Shout"), dir.File("SHOUT.JPG"));
    EXPECT_EQ(BackgroundEntryFile(d, "None"), "");
    EXPECT_EQ(BackgroundEntryFile(dir.File("no such directory"), "Both"), "");
}

TEST(Background, NouveauFondReadsTheFileOrKeepsTheOldBackground) {
    test::ScratchDir dir;
    const QImage old = SolidBackground(GameSize, Qt::blue, false);
    QImage background = old;
    std::string error;

    // A missing file asks for another one, and an unreadable one fails with error text, and in
    // both cases the old background stays.
    EXPECT_EQ(NouveauFond(dir.File("gone.jpg"), GameSize, true, background, &error),
              BackgroundResult::AskForFile);
    EXPECT_EQ(background, old);
    EXPECT_EQ(
        NouveauFond(dir.Write("bad.jpg", "not a picture"), GameSize, true, background, &error),
        BackgroundResult::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(background, old);

    // The 40 x 30 grey picture is stretched to the game size, and its far corner stays within 2 of
    // 128 to allow for JPEG loss.
    EXPECT_EQ(
        NouveauFond(dir.Write("grey.jpg", JpegBytes(Grey(40, 30, 128))), GameSize, true, background),
        BackgroundResult::Done);
    ASSERT_EQ(background.size(), GameSize);
    EXPECT_NEAR(qRed(background.pixel(700, 460)), 128, 2);

    const QImage tile = Pattern(50, 40);
    EXPECT_EQ(NouveauFond(dir.Write("tile.bmp", BmpBytes(tile)), GameSize, false, background),
              BackgroundResult::Done);
    // Tiled 50 x 40, pixel (123, 456) comes from (123 % 50, 456 % 40) = (23, 16).
    EXPECT_EQ(background.pixel(123, 456), tile.pixel(23, 16));
}

// An Entry choice looks its caption up as a file in Path, a FromDisk choice reads Path itself, and
// a Solid choice builds the colour or gradient.
TEST(Background, ReloadFollowsTheCheckedEntry) {
    test::ScratchDir dir;
    dir.Write("Calm.bmp", BmpBytes(Pattern(10, 10)));
    QImage background;
    BackgroundChoice choice;
    choice.Source = BackgroundSource::Entry;
    choice.Path = dir.Path().string();
    choice.Caption = "Calm";
    choice.Stretch = false;
    EXPECT_EQ(ReloadBackground(choice, GameSize, background), BackgroundResult::Done);
    // With a 10 x 10 tile, (15, 12) comes from (5, 2).
    EXPECT_EQ(background.pixel(15, 12), Pattern(10, 10).pixel(5, 2));

    choice.Caption = "Missing";
    EXPECT_EQ(ReloadBackground(choice, GameSize, background), BackgroundResult::AskForFile);

    choice.Source = BackgroundSource::FromDisk;
    choice.Path = "";
    EXPECT_EQ(ReloadBackground(choice, GameSize, background), BackgroundResult::AskForFile);
    choice.Path = dir.File("Calm.bmp");
    // The size passed in, not the game size, sets the new background's size.
    EXPECT_EQ(ReloadBackground(choice, QSize(20, 20), background), BackgroundResult::Done);
    EXPECT_EQ(background.size(), QSize(20, 20));

    choice.Source = BackgroundSource::Solid;
    choice.Colour = QColor(255, 0, 0);
    choice.Gradient = true;
    EXPECT_EQ(ReloadBackground(choice, GameSize, background), BackgroundResult::Done);
    EXPECT_EQ(background, SolidBackground(GameSize, QColor(255, 0, 0), true));
}

// ShowFond returns false and leaves the board alone while closing, and otherwise copies the
// background and returns true.
TEST(Background, ShowFondCopiesExceptWhileClosing) {
    const QImage background = Pattern(704, 468);
    QImage board(GameSize, PictureFormat);
    board.fill(Qt::white);
    EXPECT_FALSE(ShowFond(background, board, GameMode::Closing));
    EXPECT_EQ(board.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_TRUE(ShowFond(background, board, GameMode::Solitaire));
    EXPECT_EQ(board, background);
    // A board of another size (a resize on its way) takes what overlaps.
    QImage small(100, 50, PictureFormat);
    EXPECT_TRUE(ShowFond(background, small, GameMode::Welcome));
    EXPECT_EQ(small, background.copy(0, 0, 100, 50));
}

} // namespace
} // namespace tavuri
