// Filtered picture scaling: the filters, the contributor lists and the two passes.
#include "presentation/resample.h"

#include "presentation/picture_types.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavuri {
namespace {

float BoxFilter(float x) {
    return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f;
}

float TriangleFilter(float x) {
    x = std::fabs(x);
    return x < 1.0f ? 1.0f - x : 0.0f;
}

float HermiteFilter(float x) {
    x = std::fabs(x);
    return x < 1.0f ? (2.0f * x - 3.0f) * x * x + 1.0f : 0.0f;
}

float BellFilter(float x) {
    x = std::fabs(x);
    if (x < 0.5f) return 0.75f - x * x;
    if (x < 1.5f) {
        const float t = x - 1.5f;
        return 0.5f * t * t;
    }
    return 0.0f;
}

float BSplineFilter(float x) {
    x = std::fabs(x);
    if (x < 1.0f) {
        const float x2 = x * x;
        return 0.5f * x2 * x - x2 + 2.0f / 3.0f;
    }
    if (x < 2.0f) {
        const float t = 2.0f - x;
        return t * t * t / 6.0f;
    }
    return 0.0f;
}

float Sinc(float x) {
    if (x == 0.0f) return 1.0f;
    x *= std::numbers::pi_v<float>;
    return std::sin(x) / x;
}

float Lanczos3Filter(float x) {
    x = std::fabs(x);
    return x < 3.0f ? Sinc(x) * Sinc(x / 3.0f) : 0.0f;
}

float MitchellFilter(float x) {
    constexpr float b = 1.0f / 3.0f;
    constexpr float c = 1.0f / 3.0f;
    x = std::fabs(x);
    const float x2 = x * x;
    if (x < 1.0f) {
        return ((12.0f - 9.0f * b - 6.0f * c) * (x * x2) + (-18.0f + 12.0f * b + 6.0f * c) * x2 +
                (6.0f - 2.0f * b)) /
               6.0f;
    }
    if (x < 2.0f) {
        return ((-b - 6.0f * c) * (x * x2) + (6.0f * b + 30.0f * c) * x2 +
                (-12.0f * b - 48.0f * c) * x + (8.0f * b + 24.0f * c)) /
               6.0f;
    }
    return 0.0f;
}

// Every destination column's (or row's) contributors, one flat array for speed: the
// contributors of pixel i are Index/Weight[First[i] .. First[i + 1]).
struct FlatContributors {
    std::vector<int> First;
    std::vector<int> Index;
    std::vector<float> Weight;
};

// False when the sizes give no usable scale (a one-pixel destination from a larger source).
bool BuildContributors(int sourceSize, int destinationSize, float (*filter)(float), float support,
                       FlatContributors& out) {
    const float scale = sourceSize == 1 ? float(destinationSize) / float(sourceSize)
                                        : float(destinationSize - 1) / float(sourceSize - 1);
    if (!(scale > 0.0f) || !std::isfinite(support)) return false;
    const bool reducing = scale < 1.0f;
    const float width = reducing ? support / scale : support;
    const float factor = 1.0f / scale;
    out.First.assign(1, 0);
    out.Index.clear();
    out.Weight.clear();
    out.Index.reserve(std::size_t(destinationSize) * std::size_t(2.0f * width + 1.0f));
    out.Weight.reserve(out.Index.capacity());
    for (int i = 0; i < destinationSize; ++i) {
        const float center = float(i) / scale;
        const int left = int(std::floor(center - width));
        const int right = int(std::ceil(center + width));
        for (int j = left; j <= right; ++j) {
            const float weight = reducing ? filter((center - float(j)) / factor) / factor
                                          : filter(center - float(j));
            if (weight == 0.0f) continue;
            int n = j < 0 ? -j : (j >= sourceSize ? 2 * sourceSize - j - 1 : j);
            // A very small source can mirror past its other edge: stay inside the picture.
            n = n < 0 ? 0 : (n >= sourceSize ? sourceSize - 1 : n);
            out.Index.push_back(n);
            out.Weight.push_back(weight);
        }
        // Reducing, the stretched filter's weights sum to anywhere between about 0.9 and 1.1
        // depending on where the pixel falls between source pixels, which paints a visible
        // grid over flat areas; scaled to sum to 1, a flat picture stays flat.
        if (reducing) {
            float sum = 0.0f;
            for (std::size_t k = std::size_t(out.First.back()); k < out.Weight.size(); ++k)
                sum += out.Weight[k];
            if (sum != 0.0f)
                for (std::size_t k = std::size_t(out.First.back()); k < out.Weight.size(); ++k)
                    out.Weight[k] /= sum;
        }
        out.First.push_back(int(out.Index.size()));
    }
    return true;
}

// Clamps to 0..255 and rounds to the nearest integer, ties to even (the float magic number
// rounds in the processor's default mode, which is exactly that).
inline std::uint8_t ToByte(float v) {
    constexpr float magic = 12582912.0f; // 1.5 * 2^23
    v = v > 255.0f ? 255.0f : v;
    v = v < 0.0f ? 0.0f : v;
    return std::uint8_t(int((v + magic) - magic));
}

// One source row (width pixels of three bytes) through the column contributors into one
// intermediate row.
void HorizontalRow(const std::uint8_t* in, int width, const FlatContributors& columns,
                   std::uint8_t* out) {
    const int count = int(columns.First.size()) - 1;
#if defined(__SSE2__)
    // Each pixel as four floats, so a contributor is one multiply and one add for all channels.
    thread_local std::vector<float> pixels;
    pixels.resize(std::size_t(width) * 4);
    for (int x = 0; x < width; ++x) {
        pixels[4 * x] = float(in[3 * x]);
        pixels[4 * x + 1] = float(in[3 * x + 1]);
        pixels[4 * x + 2] = float(in[3 * x + 2]);
        pixels[4 * x + 3] = 0.0f;
    }
    const __m128 low = _mm_setzero_ps();
    const __m128 high = _mm_set1_ps(255.0f);
    for (int i = 0; i < count; ++i) {
        __m128 sum = _mm_setzero_ps();
        for (int k = columns.First[i]; k < columns.First[i + 1]; ++k) {
            const __m128 p = _mm_loadu_ps(pixels.data() + 4 * columns.Index[k]);
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(columns.Weight[k]), p));
        }
        // Clamped, then rounded in the default mode: to nearest, ties to even.
        const __m128i v = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(sum, low), high));
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(v, v), v);
        const int packed = _mm_cvtsi128_si32(bytes);
        std::memcpy(out + 3 * i, &packed, 4); // the fourth byte is overwritten next
    }
#else
    for (int i = 0; i < count; ++i) {
        float c0 = 0.0f, c1 = 0.0f, c2 = 0.0f;
        for (int k = columns.First[i]; k < columns.First[i + 1]; ++k) {
            const float w = columns.Weight[k];
            const std::uint8_t* p = in + 3 * columns.Index[k];
            c0 += w * float(p[0]);
            c1 += w * float(p[1]);
            c2 += w * float(p[2]);
        }
        out[3 * i] = ToByte(c0);
        out[3 * i + 1] = ToByte(c1);
        out[3 * i + 2] = ToByte(c2);
    }
    (void)width;
#endif
}

// One destination row: the weighted sum of whole intermediate rows, byte by byte.
void VerticalRow(const std::uint8_t* const* lines, const float* weights, int count,
                 std::size_t bytes, std::uint8_t* out) {
    std::size_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128 low = _mm_setzero_ps();
    const __m128 high = _mm_set1_ps(255.0f);
    for (; x + 16 <= bytes; x += 16) {
        __m128 s0 = _mm_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
        for (int k = 0; k < count; ++k) {
            const __m128 w = _mm_set1_ps(weights[k]);
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lines[k] + x));
            const __m128i lo = _mm_unpacklo_epi8(v, zero);
            const __m128i hi = _mm_unpackhi_epi8(v, zero);
            s0 = _mm_add_ps(s0, _mm_mul_ps(w, _mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, zero))));
            s1 = _mm_add_ps(s1, _mm_mul_ps(w, _mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, zero))));
            s2 = _mm_add_ps(s2, _mm_mul_ps(w, _mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, zero))));
            s3 = _mm_add_ps(s3, _mm_mul_ps(w, _mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, zero))));
        }
        auto round = [&](__m128 s) {
            return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(s, low), high));
        };
        const __m128i a = _mm_packs_epi32(round(s0), round(s1));
        const __m128i b = _mm_packs_epi32(round(s2), round(s3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(a, b));
    }
#endif
    for (; x < bytes; ++x) {
        float sum = 0.0f;
        for (int k = 0; k < count; ++k)
            sum += weights[k] * float(lines[k][x]);
        out[x] = ToByte(sum);
    }
}

} // namespace

const std::array<FilterEntry, 7> FilterTable = {{
    {"Box", BoxFilter, 0.5f},
    {"Triangle", TriangleFilter, 1.0f},
    {"Hermite", HermiteFilter, 1.0f},
    {"Bell", BellFilter, 1.5f},
    {"B-Spline", BSplineFilter, 2.0f},
    {"Lanczos3", Lanczos3Filter, 3.0f},
    {"Mitchell", MitchellFilter, 2.0f},
}};

std::vector<std::vector<Contributor>> ContributorLists(int sourceSize, int destinationSize,
                                                       ResampleFilter filter, float support) {
    std::vector<std::vector<Contributor>> lists;
    if (sourceSize < 1 || destinationSize < 1) return lists;
    FlatContributors flat;
    if (!BuildContributors(sourceSize, destinationSize, FilterTable[std::size_t(filter)].Function,
                           support, flat)) {
        return lists;
    }
    lists.resize(std::size_t(destinationSize));
    for (int i = 0; i < destinationSize; ++i) {
        for (int k = flat.First[i]; k < flat.First[i + 1]; ++k) {
            lists[std::size_t(i)].push_back({flat.Index[k], flat.Weight[k]});
        }
    }
    return lists;
}

bool ResampleBitmap(QImage& source, QImage& destination, ResampleFilter filter, float support,
                    std::string* error) {
    auto fail = [error](const char* message) {
        if (error) *error = message;
        return false;
    };
    const int sw = source.width();
    const int sh = source.height();
    const int dw = destination.width();
    const int dh = destination.height();
    if (sw < 1 || sh < 1) return fail("Source bitmap too small");
    if (source.format() != PictureFormat) source.convertTo(PictureFormat);
    if (dw < 1 || dh < 1) return fail("Destination bitmap too small");
    if (!std::isfinite(support)) return fail("Invalid filter support");
    // The vertical pass needs two rows on both sides.
    if (sh == 1 || dh == 1) return fail("Bitmap only one pixel high");

    const auto function = FilterTable[std::size_t(filter)].Function;
    FlatContributors columns;
    FlatContributors rows;
    if (!BuildContributors(sw, dw, function, support, columns) ||
        !BuildContributors(sh, dh, function, support, rows)) {
        return fail("Destination bitmap too small");
    }

    // Horizontal pass: source rows into an intermediate picture of dw x sh (one spare byte so
    // that a pixel can be stored as four bytes).
    const std::size_t workStride = std::size_t(dw) * 3;
    std::vector<std::uint8_t> work(workStride * std::size_t(sh) + 1);
    for (int y = 0; y < sh; ++y) {
        HorizontalRow(source.constScanLine(y), sw, columns,
                      work.data() + workStride * std::size_t(y));
    }
    // Vertical pass: whole intermediate rows, weighted and summed into each destination row.
    if (destination.format() != PictureFormat) destination = QImage(dw, dh, PictureFormat);
    std::vector<const std::uint8_t*> lines;
    for (int y = 0; y < dh; ++y) {
        lines.clear();
        for (int k = rows.First[y]; k < rows.First[y + 1]; ++k) {
            lines.push_back(work.data() + workStride * std::size_t(rows.Index[k]));
        }
        VerticalRow(lines.data(), rows.Weight.data() + rows.First[y], int(lines.size()), workStride,
                    destination.scanLine(y));
    }
    return true;
}

} // namespace tavuri
