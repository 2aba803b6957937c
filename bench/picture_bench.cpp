// The picture layer's speed goals: stretching a background with the Triangle filter.
#include <benchmark/benchmark.h>

#include "presentation/background.h"
#include "presentation/picture_types.h"
#include "presentation/resample.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace tavuri;

// A picture with detail everywhere, so no pass can shortcut flat areas.
QImage TestPicture(int width, int height) {
    // Each pixel takes three bytes of its scan line, one per channel, so the picture is filled
    // without a call per pixel.
    QImage picture(width, height, PictureFormat);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* line = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // For example, at x = 10, y = 0 the first channel is 70 and the second is 50; the sine
            // channel stays between 1 and 255.
            line[3 * x] = std::uint8_t(x * 7 + y * 3);
            line[3 * x + 1] = std::uint8_t((x ^ y) * 5);
            line[3 * x + 2] = std::uint8_t(128 + 127 * std::sin(x * 0.05 + y * 0.02));
        }
    }
    return picture;
}

void BM_ResampleTriangle1024x768To1920x1080(benchmark::State& state) {
    // Both pictures are made once and the same destination is written on every iteration, so only
    // the resampling is timed.
    QImage source = TestPicture(1024, 768);
    QImage destination(1920, 1080, PictureFormat);
    for (auto _ : state) {
        ResampleBitmap(source, destination, ResampleFilter::Triangle, 1.0f);
        benchmark::DoNotOptimize(destination.constBits());
    }
}
BENCHMARK(BM_ResampleTriangle1024x768To1920x1080)->Unit(benchmark::kMillisecond);

// The textbook loop for comparison: weights computed for every pixel, double precision, no
// precomputed lists.
void NaiveResample(const QImage& source, QImage& destination, float (*filter)(float),
                   double support) {
    // Two passes: the horizontal one stretches the rows into work, which is dw wide and sh high,
    // and the vertical one stretches work's columns into the destination.
    const int sw = source.width(), sh = source.height();
    const int dw = destination.width(), dh = destination.height();
    // Maps the first and last pixels onto each other: 1919 / 1023 is about 1.876, so destination x
    // 1919 falls on source 1023. The source must be at least two pixels each way.
    const double sx = double(dw - 1) / (sw - 1), sy = double(dh - 1) / (sh - 1);
    QImage work(dw, sh, PictureFormat);
    auto pass = [&](const QImage& in, QImage& out, bool horizontal, double scale, int size) {
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                // c is the source position of this output pixel: x = 100 gives 100 / 1.876, about
                // 53.31.
                const double c = (horizontal ? x : y) / scale;
                double sum[3] = {0, 0, 0};
                // With support 1 and c = 53.31, the taps run from j = 52 to j = 55, and each
                // weight is the filter at c − j.
                for (int j = int(std::floor(c - support)); j <= int(std::ceil(c + support)); ++j) {
                    const double w = filter(float(c - j));
                    // Indices outside the picture are mirrored: j = −1 reads 1, j = size reads
                    // size − 1 and j = size + 1 reads size − 2.
                    const int n = j < 0 ? -j : (j >= size ? 2 * size - j - 1 : j);
                    // The horizontal pass reads pixel n of row y, and the vertical pass reads row
                    // n at column x.
                    const std::uint8_t* p =
                        horizontal ? in.constScanLine(y) + 3 * n : in.constScanLine(n) + 3 * x;
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += w * p[ch];
                }
                std::uint8_t* o = out.scanLine(y) + 3 * x;
                for (int ch = 0; ch < 3; ++ch) {
                    // The sums are not divided by the total weight; each one is rounded to nearest
                    // and clamped, so 255.6 becomes 255 and −0.4 becomes 0.
                    o[ch] = std::uint8_t(std::clamp(std::lrint(sum[ch]), 0L, 255L));
                }
            }
        }
    };
    pass(source, work, true, sx, sw);
    pass(work, destination, false, sy, sh);
}

void BM_NaiveTriangle1024x768To1920x1080(benchmark::State& state) {
    const QImage source = TestPicture(1024, 768);
    QImage destination(1920, 1080, PictureFormat);
    // Takes the Triangle function from the same table the optimised path uses, so the two
    // benchmarks differ only in the loop and not in the filter.
    const auto triangle = FilterTable[std::size_t(ResampleFilter::Triangle)].Function;
    for (auto _ : state) {
        NaiveResample(source, destination, triangle, 1.0);
        benchmark::DoNotOptimize(destination.constBits());
    }
}
BENCHMARK(BM_NaiveTriangle1024x768To1920x1080)->Unit(benchmark::kMillisecond);

// The default background read from disk and stretched over a full-HD game picture.
void BM_NouveauFondSeashore1920x1080(benchmark::State& state) {
    // Only the path is fixed; NouveauFond runs on every iteration, so reading and decoding the
    // file is timed with the stretch.
    const std::string path = std::string(TAVURI_SOURCE_DIR) + "/data/Backgrounds/Seashore.jpg";
    QImage background;
    for (auto _ : state) {
        NouveauFond(path, QSize(1920, 1080), true, background);
        benchmark::DoNotOptimize(background.constBits());
    }
}
BENCHMARK(BM_NouveauFondSeashore1920x1080)->Unit(benchmark::kMillisecond);

void BM_GradientBackground1920x1080(benchmark::State& state) {
    for (auto _ : state) {
        // The picture is built anew on every iteration, so its allocation is timed along with the
        // fill.
        QImage background = SolidBackground(QSize(1920, 1080), QColor(0, 96, 48), true);
        benchmark::DoNotOptimize(background.constBits());
    }
}
BENCHMARK(BM_GradientBackground1920x1080)->Unit(benchmark::kMillisecond);

} // namespace
