// The shared piece pictures: their shape matches the geometry the games draw them with, and
// the seven read as seven different pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "presentation/clicko.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

ClickoList Shipped() {
    return LoadClicko(QString::fromStdString((test::SourceDir() / "resources/clicko").string()));
}

TEST(Clicko, SevenPiecesOfThirtyEightPixels) {
    const ClickoList pieces = Shipped();
    for (const QImage& piece : pieces) {
        ASSERT_FALSE(piece.isNull());
        EXPECT_EQ(piece.size(), QSize(ClickoSize, ClickoSize));
        EXPECT_TRUE(piece.hasAlphaChannel());
    }
}

// Where a piece must cover its cell and where it must let the neighbours show: the face (but
// for its rounded corners) and both sides are opaque; the corner above the left side and the
// one right of the bottom side are see-through, as on a tile.
TEST(Clicko, FaceAndEdgeWhereTheGeometryPutsThem) {
    struct Point {
        int x, y;
        bool opaque;
    };
    const Point points[] = {
        {8, 1, true},    {35, 1, true},   {35, 30, true}, {21, 16, true}, // the face
        {6, 1, true},    {6, 16, true},   {6, 31, true},  {20, 31, true}, // the seams
        {36, 31, true},                                                   // face over bottom
        {0, 8, true},    {2, 30, true},                                   // left side
        {8, 37, true},   {30, 35, true},                                  // bottom side
        {0, 0, false},   {2, 1, false},                                   // above the left side
        {37, 37, false}, {36, 35, false},                                 // right of the bottom
    };
    const ClickoList pieces = Shipped();
    for (size_t i = 0; i < pieces.size(); ++i)
        for (const Point& p : points)
            EXPECT_EQ(qAlpha(pieces[i].pixel(p.x, p.y)) == 255, p.opaque)
                << "piece " << i << " at " << p.x << "," << p.y;
}

TEST(Clicko, FacesDifferInColour) {
    const ClickoList pieces = Shipped();
    std::array<std::array<double, 3>, ClickoCount> mean{};
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (int y = 0; y < 32; ++y)
            for (int x = 6; x < 38; ++x) {
                const QRgb c = pieces[i].pixel(x, y);
                mean[i][0] += qRed(c) / 1024.0;
                mean[i][1] += qGreen(c) / 1024.0;
                mean[i][2] += qBlue(c) / 1024.0;
            }
    }
    for (size_t a = 0; a < mean.size(); ++a)
        for (size_t b = a + 1; b < mean.size(); ++b) {
            const double d = std::hypot(mean[a][0] - mean[b][0], mean[a][1] - mean[b][1],
                                        mean[a][2] - mean[b][2]);
            EXPECT_GT(d, 50.0) << "pieces " << a << " and " << b;
        }
}

TEST(Clicko, MissingPicturesStayNull) {
    test::ScratchDir empty;
    for (const QImage& piece : LoadClicko(QString::fromStdString(empty.Path().string())))
        EXPECT_TRUE(piece.isNull());
}

} // namespace
} // namespace tavuri
