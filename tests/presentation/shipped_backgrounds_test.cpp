// The backgrounds we ship: readable, large enough for a big screen, and quiet enough behind
// ivory tiles.
#include <gtest/gtest.h>

#include "presentation/picture_file.h"
#include "support/test_paths.h"

#include <cmath>
#include <filesystem>

namespace tavuri {
namespace {

TEST(ShippedBackgrounds, AllReadWellAndStayBehindTheTiles) {
    const auto dir = test::SourceDir() / "data" / "Backgrounds";
    ASSERT_TRUE(std::filesystem::exists(dir / "Seashore.jpg")) << "the default background";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        std::string error;
        const QImage picture = LoadPictureFile(entry.path().string(), &error);
        ASSERT_FALSE(picture.isNull()) << name << ": " << error;
        EXPECT_EQ(entry.path().extension(), ".jpg") << name;
        EXPECT_GE(picture.width(), 1920) << name;
        EXPECT_GE(picture.height(), 1080) << name;
        // Mean brightness well below the tiles' ivory, and no harsh contrast over the middle
        // where the board lies.
        double sum = 0, squares = 0;
        int samples = 0;
        for (int y = picture.height() / 6; y < picture.height() * 5 / 6; y += 3) {
            for (int x = picture.width() / 6; x < picture.width() * 5 / 6; x += 3) {
                const double luma = qGray(picture.pixel(x, y)) / 255.0;
                sum += luma;
                squares += luma * luma;
                ++samples;
            }
        }
        const double mean = sum / samples;
        const double deviation = std::sqrt(squares / samples - mean * mean);
        EXPECT_LT(mean, 0.65) << name;
        EXPECT_LT(deviation, 0.2) << name;
        ++count;
    }
    EXPECT_GE(count, 4);
}

} // namespace
} // namespace tavuri
