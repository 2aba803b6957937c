// Hashira's well picture: where tiles go, the blink of matched tiles, the background strip that
// wraps round, the waving points and the next piece.
#include <gtest/gtest.h>

#include <cmath>

#include "presentation/hashira_picture.h"

namespace tavuri {
namespace {

// Red steps by 30 per picture index while green stays at 200 and blue at 10, so each piece has its
// own colour and none equals a digit's.
QRgb PieceColour(int picture) {
    return qRgb(40 + 30 * picture, 200, 10);
}
// Blue 250 and green 20 per digit keep the digits apart from each other and from the pieces.
QRgb DigitColour(int digit) {
    return qRgb(10, 20 * digit, 250);
}

// Solid pictures, each its own colour, so a pixel tells which one lies there.
WellArt SolidArt() {
    ClickoList clicko;
    for (int i = 0; i < ClickoCount; ++i) {
        clicko[static_cast<size_t>(i)] = QImage(ClickoSize, ClickoSize, QImage::Format_ARGB32);
        clicko[static_cast<size_t>(i)].fill(PieceColour(i));
    }
    DigitList digits;
    for (int d = 0; d < DigitCount; ++d) {
        digits[static_cast<size_t>(d)] = QImage(DigitWidth, DigitHeight, QImage::Format_ARGB32);
        digits[static_cast<size_t>(d)].fill(DigitColour(d));
    }
    return PrepareWellArt(clicko, digits);
}

// Forces alpha to full, so comparisons with qRgb values ignore whatever alpha the painting left.
QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

class WellPictureTest : public ::testing::Test {
protected:
    // The default leaves the background option off and the second option on; WellPoints passes its
    // AnimateChain flag as that second option.
    void Paint(const WellOptions& options = {false, true}) {
        PaintWell(well, state, options, background, art);
    }
    WellArt art = SolidArt();
    HashiraWell state;
    QImage background;
    QImage well;
};

TEST_F(WellPictureTest, TilesSitTwentyTwoPixelsAboveTheirCell) {
    // A tile at row 352 has its top at 352 - 22 = 330. The 38-pixel picture covers 64..101 across
    // and 330..367 down, and the checks probe its corners and one pixel beyond.
    state.Append({64, 352, TileNormal, 3});
    // Row 100.7 is drawn from row 100, with its top at 78, so the fraction never shifts the
    // picture by a pixel.
    state.Append({160, 100.7, TileNormal, 5});
    Paint();
    ASSERT_EQ(well.size(), QSize(WellWidth, WellHeight));
    EXPECT_EQ(At(well, 64, 330), PieceColour(3));
    EXPECT_EQ(At(well, 101, 367), PieceColour(3));
    EXPECT_EQ(At(well, 63, 340), qRgb(0, 0, 0)) << "black without the background option";
    EXPECT_EQ(At(well, 64, 329), qRgb(0, 0, 0));
    EXPECT_EQ(At(well, 170, 100 - 22), PieceColour(5)) << "a falling tile by its whole row";
    EXPECT_EQ(At(well, 170, 100 - 23), qRgb(0, 0, 0));
}

TEST_F(WellPictureTest, TheTileBelowCoversTheEdgeOfTheOneAbove) {
    // The lower tile is appended first, so its showing in the overlap means painting does not
    // follow the order of appending.
    state.Append({32, 320, TileNormal, 1});
    state.Append({32, 288, TileNormal, 2});
    Paint();
    // Rows 320-22 .. 320-22+5 belong to both pictures; the lower tile is drawn last.
    EXPECT_EQ(At(well, 40, 300), PieceColour(1));
    EXPECT_EQ(At(well, 40, 290), PieceColour(2));
}

struct BlinkCase {
    std::int32_t PhaseTicks;
    bool Shown;
};

class WellBlink : public WellPictureTest, public ::testing::WithParamInterface<BlinkCase> {};

// Ticks 0 and 2 show the matched tile and ticks 1 and 29 hide it, while the normal tile beside it
// must stay in every case.
TEST_P(WellBlink, MatchedTilesHideOnOddTicks) {
    state.Append({0, 352, TileMatched, 2});
    state.Append({32, 352, TileNormal, 4});
    state.HashiraPhase = PhaseBlinking;
    state.PhaseTicks = GetParam().PhaseTicks;
    Paint({false, false});
    EXPECT_EQ(At(well, 10, 340), GetParam().Shown ? PieceColour(2) : qRgb(0, 0, 0));
    EXPECT_EQ(At(well, 50, 340), PieceColour(4)) << "a normal tile never blinks";
}

INSTANTIATE_TEST_SUITE_P(Ticks, WellBlink,
                         ::testing::Values(BlinkCase{0, true}, BlinkCase{1, false},
                                           BlinkCase{2, true}, BlinkCase{29, false}));

TEST_F(WellPictureTest, BackgroundStripWrapsRoundItsRightEdge) {
    // Every column of the background its own colour; only 300 rows.
    background = QImage(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            background.setPixel(x, y, qRgb(x % 256, x / 256, y % 256));
    const auto column = [this](int wellX, int y) { return At(well, wellX, y) & 0x00FFFF00u; };
    const auto source = [this](int bgX, int y) { return background.pixel(bgX, y) & 0x00FFFF00u; };
    // With offset 40, well column 0 shows background column 40 and column 197 shows column 237.
    state.BackgroundOffset = 40;
    Paint({true, true});
    EXPECT_EQ(column(0, 5), source(40, 5));
    EXPECT_EQ(column(197, 5), source(237, 5));
    // With offset 200, well column 99 reaches the last background column 299, and column 100
    // starts again at 0, so column 197 shows 97.
    state.BackgroundOffset = 200;
    Paint({true, true});
    EXPECT_EQ(column(0, 5), source(200, 5));
    EXPECT_EQ(column(99, 5), source(299, 5));
    EXPECT_EQ(column(100, 5), source(0, 5)) << "the strip goes on from the left edge";
    EXPECT_EQ(column(197, 5), source(97, 5));
    EXPECT_EQ(At(well, 10, 320), qRgb(0, 0, 0)) << "below the background's bottom";
}

struct PointsCase {
    std::int32_t Points;
    std::int32_t Phase;
    bool AnimateChain;
    std::array<int, 5> Digits; // per position 1..5, -1 for none
};

class WellPoints : public WellPictureTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(WellPoints, DigitsWaveWhileAChainIsShown) {
    const PointsCase& c = GetParam();
    state.ChainPoints = c.Points;
    state.HashiraPhase = c.Phase;
    state.FrameCount = 7;
    state.PhaseTicks = 3;
    Paint({false, c.AnimateChain});
    // Worked for position 1: x = 19 + 34 = 53 and y = trunc(cos(1.75 + 0.5) * 25) + 12 + 62 =
    // trunc(-15.7) + 74 = 59, with frame 7 and phase tick 3 setting the wave.
    for (int k = 1; k <= 5; ++k) {
        const int x = 19 * k + 34;
        const int y = static_cast<int>(std::trunc(std::cos(7 * 0.25 + k * 0.5) * 25)) + 4 * 3 + 62;
        const int digit = c.Digits[static_cast<size_t>(k - 1)];
        // Digits overlap by one pixel; the left part of each is its own.
        EXPECT_EQ(At(well, x + 2, y + 11), digit < 0 ? qRgb(0, 0, 0) : DigitColour(digit))
            << "position " << k;
    }
}

// Three-digit 500 fills positions 2 to 4 and four-digit 1500 fills positions 2 to 5. The last two
// rows show no digit, one with the chain option off and one in the falling phase.
INSTANTIATE_TEST_SUITE_P(
    Points, WellPoints,
    ::testing::Values(PointsCase{500, PhaseBlinking, true, {-1, 5, 0, 0, -1}},
                      PointsCase{1500, PhaseDropping, true, {-1, 1, 5, 0, 0}},
                      PointsCase{10000, PhaseBlinking, true, {1, 0, 0, 0, 0}},
                      PointsCase{120000, PhaseBlinking, true, {1, 2, 0, 0, 0}},
                      PointsCase{500, PhaseBlinking, false, {-1, -1, -1, -1, -1}},
                      PointsCase{500, PhaseFalling, true, {-1, -1, -1, -1, -1}}));

TEST(NextPictureTest, SilverWithTheNextPieceWhenShown) {
    const WellArt art = SolidArt();
    // Pieces 2, 0 and 5 stack top to bottom in a 38 by 102 picture and are probed at heights 10,
    // 50 and 90. When hidden, the same spots are silver (192, 192, 192).
    const QImage shown = NextPicture({2, 0, 5}, true, art.Clicko);
    ASSERT_EQ(shown.size(), QSize(38, 102));
    EXPECT_EQ(At(shown, 20, 10), PieceColour(2));
    EXPECT_EQ(At(shown, 20, 50), PieceColour(0));
    EXPECT_EQ(At(shown, 20, 90), PieceColour(5));
    const QImage hidden = NextPicture({2, 0, 5}, false, art.Clicko);
    for (int y : {10, 50, 90})
        EXPECT_EQ(At(hidden, 20, y), qRgb(192, 192, 192));
}

} // namespace
} // namespace tavuri
