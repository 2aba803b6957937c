// The resampler: its filters, contributor lists, rounding, clamping and failures.
#include <gtest/gtest.h>

#include "presentation/picture_types.h"
#include "presentation/resample.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace tavuri {
namespace {

// Tests ResampleBitmap, ContributorLists and FilterTable on 24-bit pictures. ReferenceResample
// restates the two passes as plain loops: horizontal into a dw x sh work picture, then vertical,
// each sum rounded by Reference. The main test demands byte-equal output from ResampleBitmap for
// every filter and several sizes. Other tests pin filter values, contributor lists at the edges
// and when reducing, clamping of overshoot, flat pictures staying flat, and errors that leave the
// destination untouched. Picture fills every byte from a seeded mt19937, so each case repeats
// exactly.
QImage Picture(int width, int height, std::uint32_t seed) {
    QImage picture(width, height, PictureFormat);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* line = picture.scanLine(y);
        // Only the 3 * width pixel bytes of each row are filled; scanline padding is left alone.
        for (int x = 0; x < 3 * width; ++x)
            line[x] = std::uint8_t(random());
    }
    return picture;
}

// Clamps first, then rounds: 15.5 becomes 16 and 16.5 also becomes 16.
std::uint8_t Reference(float v) {
    if (v > 255.0f) return 255;
    if (v < 0.0f) return 0;
    return std::uint8_t(std::nearbyint(v)); // ties to even in the default rounding mode
}

// Both passes written out plainly from the contributor lists.
QImage ReferenceResample(const QImage& source, int dw, int dh, ResampleFilter filter,
                         float support) {
    const int sw = source.width(), sh = source.height();
    const auto columns = ContributorLists(sw, dw, filter, support);
    const auto rows = ContributorLists(sh, dh, filter, support);
    // The first pass keeps the source height. Its sums are rounded to bytes before the second pass
    // reads them, as the centre check in TwoByTwoToThreeByThreeWithTriangle needs.
    QImage work(dw, sh, PictureFormat);
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < dw; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                float sum = 0.0f;
                for (const auto& c : columns[x]) {
                    sum += c.Weight * float(source.constScanLine(y)[3 * c.Index + ch]);
                }
                work.scanLine(y)[3 * x + ch] = Reference(sum);
            }
        }
    }
    QImage out(dw, dh, PictureFormat);
    for (int y = 0; y < dh; ++y) {
        // The row lists weight whole rows, so the second pass runs over all 3 * dw bytes at once
        // with no separate channel loop.
        for (int x = 0; x < 3 * dw; ++x) {
            float sum = 0.0f;
            for (const auto& c : rows[y])
                sum += c.Weight * float(work.constScanLine(c.Index)[x]);
            out.scanLine(y)[x] = Reference(sum);
        }
    }
    return out;
}

TEST(Resample, FilterTableInOrder) {
    const char* names[] = {"Box",      "Triangle", "Hermite", "Bell",
                           "B-Spline", "Lanczos3", "Mitchell"};
    const float supports[] = {0.5f, 1.0f, 1.0f, 1.5f, 2.0f, 3.0f, 2.0f};
    for (std::size_t i = 0; i < FilterTable.size(); ++i) {
        EXPECT_STREQ(FilterTable[i].Name, names[i]);
        EXPECT_EQ(FilterTable[i].Support, supports[i]);
        // Each function must be exactly 0 just past its support.
        EXPECT_EQ(FilterTable[i].Function(supports[i] + 0.01f), 0.0f) << names[i];
    }
}

TEST(Resample, FilterValues) {
    struct Case {
        ResampleFilter filter;
        float x, value;
    };
    const Case cases[] = {
        {ResampleFilter::Box, 0.5f, 1.0f},
        {ResampleFilter::Box, -0.5f, 0.0f},
        {ResampleFilter::Triangle, -0.25f, 0.75f},
        {ResampleFilter::Hermite, 0.5f, 0.5f},
        {ResampleFilter::Bell, 0.0f, 0.75f},
        {ResampleFilter::Bell, 1.0f, 0.125f},
        {ResampleFilter::BSpline, 0.0f, 2.0f / 3},
        {ResampleFilter::BSpline, 1.0f, 1.0f / 6},
        {ResampleFilter::Lanczos3, 0.0f, 1.0f},
        {ResampleFilter::Lanczos3, 1.0f, 0.0f},
        {ResampleFilter::Lanczos3, 0.5f, 0.6079271f},
        {ResampleFilter::Mitchell, 0.0f, 8.0f / 9},
        {ResampleFilter::Mitchell, 1.0f, 1.0f / 18},
        {ResampleFilter::Mitchell, -1.5f, -0.0347222f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FilterTable[std::size_t(c.filter)].Function(c.x), c.value, 1e-5f)
            << FilterTable[std::size_t(c.filter)].Name << " at " << c.x;
    }
}

TEST(Resample, TwoByTwoToThreeByThreeWithTriangle) {
    QImage source(2, 2, PictureFormat);
    const std::uint8_t corners[2][2][3] = {{{10, 0, 200}, {21, 100, 255}},
                                           {{23, 50, 0}, {40, 255, 7}}};
    for (int y = 0; y < 2; ++y)
        std::memcpy(source.scanLine(y), corners[y], 6);
    QImage destination(3, 3, PictureFormat);
    ASSERT_TRUE(ResampleBitmap(source, destination, ResampleFilter::Triangle, 1.0f));
    // Channel 0 is red (shift 16), 1 green (shift 8), 2 blue (shift 0).
    auto at = [&](int x, int y, int ch) {
        return int(destination.pixelColor(x, y).rgb() >> (16 - 8 * ch) & 0xff);
    };
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_EQ(at(0, 0, ch), corners[0][0][ch]);
        EXPECT_EQ(at(2, 0, ch), corners[0][1][ch]);
        EXPECT_EQ(at(0, 2, ch), corners[1][0][ch]);
        EXPECT_EQ(at(2, 2, ch), corners[1][1][ch]);
    }
    // Halves go to the even neighbour: (10 + 21) / 2 = 15.5 -> 16, (10 + 23) / 2 = 16.5 -> 16.
    EXPECT_EQ(at(1, 0, 0), 16);
    EXPECT_EQ(at(0, 1, 0), 16);
    // Green: (0 + 100) / 2 = 50.
    EXPECT_EQ(at(1, 0, 1), 50);
    EXPECT_EQ(at(1, 0, 2), 228); // 227.5
    EXPECT_EQ(at(1, 2, 0), 32);  // 31.5
    // The centre averages the rounded middle of the top and bottom rows: (16 + 32) / 2.
    EXPECT_EQ(at(1, 1, 0), 24);
}

TEST(Resample, SameSizeIsAnExactCopyForTheInterpolatingFilters) {
    // These four filters are 1 at 0 and 0 at every other whole number. Bell, B-Spline and Mitchell
    // are left out: at 0 they give 0.75, 2/3 and 8/9, so they soften a picture even at the same
    // size.
    for (auto filter : {ResampleFilter::Box, ResampleFilter::Triangle, ResampleFilter::Hermite,
                        ResampleFilter::Lanczos3}) {
        QImage source = Picture(37, 11, 5);
        QImage destination(37, 11, PictureFormat);
        ASSERT_TRUE(ResampleBitmap(source, destination, filter, FilterTable[int(filter)].Support));
        EXPECT_EQ(destination, source) << FilterTable[int(filter)].Name;
    }
}

TEST(Resample, PassesMatchThePlainSumsForEveryFilter) {
    struct Size {
        int sw, sh, dw, dh;
    };
    // Enlarging, reducing, mixed, odd widths (rows that are not a multiple of 16 bytes), and a
    // one-pixel-wide source.
    const Size sizes[] = {{13, 9, 40, 31}, {50, 41, 17, 12}, {20, 7, 7, 20}, {1, 5, 6, 9}};
    for (std::size_t f = 0; f < FilterTable.size(); ++f) {
        for (const auto& s : sizes) {
            // The seed differs for each filter and size, so no two cases share a picture.
            QImage source = Picture(s.sw, s.sh, std::uint32_t(f * 100 + s.sw));
            QImage destination(s.dw, s.dh, PictureFormat);
            const auto filter = ResampleFilter(f);
            ASSERT_TRUE(ResampleBitmap(source, destination, filter, FilterTable[f].Support));
            EXPECT_EQ(destination,
                      ReferenceResample(source, s.dw, s.dh, filter, FilterTable[f].Support))
                << FilterTable[f].Name << " " << s.sw << "x" << s.sh << " -> " << s.dw << "x"
                << s.dh;
        }
    }
}

TEST(Resample, LanczosOvershootIsClampedNotWrapped) {
    // Hard black and white stripes ring below 0 and above 255 when reduced with Lanczos3.
    QImage source(60, 4, PictureFormat);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 60; ++x) {
            // Stripes four pixels wide, alternately black and white.
            const std::uint8_t v = (x / 4) % 2 ? 255 : 0;
            std::memset(source.scanLine(y) + 3 * x, v, 3);
        }
    }
    // The plain first-pass sum of each column shows where ringing leaves 0 to 255; only those
    // columns are checked, and both directions must occur.
    const auto columns = ContributorLists(60, 25, ResampleFilter::Lanczos3, 3.0f);
    int below = 0, above = 0;
    QImage destination(25, 4, PictureFormat);
    ASSERT_TRUE(ResampleBitmap(source, destination, ResampleFilter::Lanczos3, 3.0f));
    for (int x = 0; x < 25; ++x) {
        float sum = 0.0f;
        for (const auto& c : columns[x])
            sum += c.Weight * float(source.constScanLine(0)[3 * c.Index]);
        const int got = destination.constScanLine(2)[3 * x];
        if (sum < 0.0f) {
            ++below;
            EXPECT_EQ(got, 0) << "column " << x;
        } else if (sum > 255.0f) {
            ++above;
            EXPECT_EQ(got, 255) << "column " << x;
        }
    }
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

TEST(Resample, ContributorsMirrorAtTheEdges) {
    // 5 -> 9 pixels: scale 2, destination pixel 1 sits at source position 0.5, where Lanczos3
    // reaches pixels 1 and 2 once mirrored and once at their own place.
    const auto lists = ContributorLists(5, 9, ResampleFilter::Lanczos3, 3.0f);
    ASSERT_EQ(lists.size(), 9u);
    const auto& l = lists[1];
    // Source positions -2 and -1 mirror to 2 and 1, followed by 0 to 3 at their own places.
    const int expected[] = {2, 1, 0, 1, 2, 3};
    ASSERT_EQ(l.size(), 6u);
    const auto lanczos = FilterTable[int(ResampleFilter::Lanczos3)].Function;
    for (std::size_t k = 0; k < l.size(); ++k) {
        EXPECT_EQ(l[k].Index, expected[k]) << k;
        // Entry k lies 0.5 - (k - 2) from the sample point, so k = 0 weighs lanczos(2.5). The
        // exact equality means a mirrored entry keeps its unmirrored weight and nothing is
        // renormalised here.
        EXPECT_EQ(l[k].Weight, lanczos(0.5f - (float(k) - 2.0f))) << k;
    }
    // At the right edge j = 5 mirrors to 4 and j = 6 to 3.
    const auto& last = lists[8];
    ASSERT_FALSE(last.empty());
    for (const auto& c : last)
        EXPECT_LT(c.Index, 5);
}

TEST(Resample, ReducingWidensTheFilterAndScalesTheWeights) {
    // 5 -> 3: scale 0.5, so Triangle reaches two source pixels each way at half height.
    const auto lists = ContributorLists(5, 3, ResampleFilter::Triangle, 1.0f);
    ASSERT_EQ(lists.size(), 3u);
    ASSERT_EQ(lists[1].size(), 3u);
    // Destination pixel 1 sits on source pixel 2. Neighbours 1 and 3 are one pixel away, which
    // scales to 0.5 in the filter, weighing triangle(0.5) * 0.5 = 0.25. The centre weighs 1 * 0.5
    // = 0.5, and pixels 0 and 4 fall at distance 2, where the triangle is 0.
    EXPECT_EQ(lists[1][0].Index, 1);
    EXPECT_FLOAT_EQ(lists[1][0].Weight, 0.25f);
    EXPECT_FLOAT_EQ(lists[1][1].Weight, 0.5f);
    EXPECT_FLOAT_EQ(lists[1][2].Weight, 0.25f);
    // At the left edge pixel 1 counts twice (once mirrored from -1).
    ASSERT_EQ(lists[0].size(), 3u);
    // Destination pixel 0 sits on source pixel 0; position -1 mirrors to 1.
    EXPECT_EQ(lists[0][0].Index, 1);
    EXPECT_EQ(lists[0][1].Index, 0);
    EXPECT_EQ(lists[0][2].Index, 1);
}

TEST(Resample, ReducingAFlatPictureKeepsItFlat) {
    // A 1920-wide background shown 1280 wide: the stretched filter's weights must not paint a
    // grid of lighter and darker pixels over a flat sky.
    struct Case {
        int sw, dw;
    };
    // A 2:3 reduction, an exact 4:1 one, and an uneven one.
    for (const Case c : {Case{1920, 1280}, Case{160, 40}, Case{300, 211}}) {
        for (const auto filter : {ResampleFilter::Triangle, ResampleFilter::Lanczos3,
                                  ResampleFilter::Mitchell, ResampleFilter::Box}) {
            QImage source(c.sw, 6, PictureFormat);
            source.fill(QColor(90, 120, 150));
            QImage destination(c.dw, 6, PictureFormat);
            ASSERT_TRUE(ResampleBitmap(source, destination, filter,
                                       FilterTable[int(filter)].Support));
            // Only the middle row is checked; every column must keep the fill colour exactly.
            for (int x = 0; x < c.dw; ++x)
                ASSERT_EQ(destination.pixelColor(x, 3), QColor(90, 120, 150))
                    << FilterTable[int(filter)].Name << " " << c.sw << " -> " << c.dw << " at " << x;
        }
    }
}

TEST(Resample, TinySourcesNeverReachOutside) {
    // Lanczos3 on two pixels mirrors past the far edge; every index stays in the picture.
    for (int dw : {2, 3, 9}) {
        for (const auto& list : ContributorLists(2, dw, ResampleFilter::Lanczos3, 3.0f)) {
            for (const auto& c : list) {
                EXPECT_GE(c.Index, 0);
                EXPECT_LT(c.Index, 2);
            }
        }
    }
    QImage source = Picture(2, 2, 1);
    QImage destination(9, 9, PictureFormat);
    // The lists stay inside the picture, so the full resample of a 2 x 2 source succeeds.
    EXPECT_TRUE(ResampleBitmap(source, destination, ResampleFilter::Lanczos3, 3.0f));
}

TEST(Resample, FailuresLeaveTheDestinationAlone) {
    struct Case {
        int sw, sh, dw, dh;
        const char* message;
    };
    // Each case breaks one size rule, and the message names which one.
    const Case cases[] = {
        {0, 0, 10, 10, "Source bitmap too small"},
        {1, 0, 10, 10, "Source bitmap too small"},
        {10, 1, 10, 10, "Bitmap only one pixel high"},
        {10, 10, 10, 1, "Bitmap only one pixel high"},
        {10, 10, 1, 10, "Destination bitmap too small"},
        {10, 10, 0, 0, "Destination bitmap too small"},
    };
    QImage source = Picture(5, 5, 1);
    QImage destination = Picture(7, 7, 2);
    const QImage before = destination;
    std::string error;
    // A NaN support is refused before anything is written.
    EXPECT_FALSE(
        ResampleBitmap(source, destination, ResampleFilter::Lanczos3, std::nanf(""), &error));
    EXPECT_EQ(error, "Invalid filter support");
    EXPECT_EQ(destination, before);
    for (const auto& c : cases) {
        // A zero size becomes a null QImage. Destinations are RGB32, so the format check below
        // shows a failed call does not convert them.
        QImage source = c.sw && c.sh ? Picture(c.sw, c.sh, 3) : QImage();
        QImage destination =
            c.dw && c.dh ? Picture(c.dw, c.dh, 4).convertToFormat(QImage::Format_RGB32) : QImage();
        const QImage before = destination;
        std::string error;
        EXPECT_FALSE(ResampleBitmap(source, destination, ResampleFilter::Triangle, 1.0f, &error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(destination, before);
        EXPECT_EQ(destination.format(), before.format());
    }
}

TEST(Resample, SourceBecomesTwentyFourBitsAndDestinationKeepsItsSize) {
    // On success the source is converted in place to PictureFormat, and the destination is
    // converted while keeping its 12 x 5 size.
    QImage source(8, 6, QImage::Format_ARGB32);
    source.fill(QColor(10, 20, 30));
    QImage destination(12, 5, QImage::Format_RGB32);
    ASSERT_TRUE(ResampleBitmap(source, destination, ResampleFilter::Mitchell, 2.0f));
    EXPECT_EQ(source.format(), PictureFormat);
    EXPECT_EQ(destination.format(), PictureFormat);
    EXPECT_EQ(destination.size(), QSize(12, 5));
    EXPECT_EQ(destination.pixelColor(6, 2), QColor(10, 20, 30));
}

} // namespace
} // namespace tavuri
