// The golden pictures: Traditional dealt with a fixed seed and painted in every shipped tileset
// must match the committed pictures in tests/presentation/golden/ (within a small tolerance for
// font rendering). After an intended change of the painting or the art, regenerate them with
//   TAVURI_UPDATE_GOLDEN=1 build/dev/tavuri_presentation_tests --gtest_filter='Golden*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "presentation/picture_fixtures.h"
#include "support/test_paths.h"
#include "tool/commands.h"
#include "tool/render_command.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

constexpr const char* GoldenSeed = "1";
constexpr const char* GoldenSolid = "008080";

struct Difference {
    int Loud = 0;      // pixels with a channel off by more than 8
    double Mean = 0.0; // mean absolute channel difference
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    std::int64_t sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q)), dg = std::abs(qGreen(p) - qGreen(q)),
                      db = std::abs(qBlue(p) - qBlue(q));
            sum += dr + dg + db;
            d.Loud += std::max({dr, dg, db}) > 8;
        }
    d.Mean = static_cast<double>(sum) / (3.0 * a.width() * a.height());
    return d;
}

TEST(GoldenPictureTest, TraditionalInEveryShippedTileset) {
    const std::vector<fs::path> tilesets = test::ShippedTilesets();
    ASSERT_GE(tilesets.size(), 3u);
    const bool update = std::getenv("TAVURI_UPDATE_GOLDEN") != nullptr;
    const fs::path goldenDir = test::SourceDir() / "tests" / "presentation" / "golden";
    test::ScratchDir scratch;
    for (const fs::path& tileset : tilesets) {
        const std::string name = tileset.stem().string();
        SCOPED_TRACE(name);
        const std::string rendered = scratch.File(name + ".png");
        std::ostringstream out, err;
        ASSERT_EQ(tool::Run({"render", test::ShippedLayout("Traditional"), "--seed", GoldenSeed,
                             "--tileset", tileset.string(), "--solid", GoldenSolid, "-o", rendered},
                            out, err, tool::RenderCommand),
                  0)
            << err.str();
        const fs::path golden = goldenDir / (name + ".png");
        if (update) {
            fs::create_directories(goldenDir);
            fs::copy_file(rendered, golden, fs::copy_options::overwrite_existing);
            std::cout << "golden picture written: " << golden << "\n";
            continue;
        }
        const QImage expected(QString::fromStdString(golden.string()));
        ASSERT_FALSE(expected.isNull())
            << "no golden picture " << golden << "; make it with TAVURI_UPDATE_GOLDEN=1";
        const QImage actual(QString::fromStdString(rendered));
        ASSERT_EQ(actual.size(), expected.size());
        const Difference d = Compare(actual, expected);
        EXPECT_LE(d.Loud, actual.width() * actual.height() / 500) << "mean " << d.Mean;
        EXPECT_LT(d.Mean, 0.5) << "loud pixels " << d.Loud;
    }
}

} // namespace
} // namespace tavuri
