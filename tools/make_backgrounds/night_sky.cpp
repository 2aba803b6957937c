// "Night Sky": stars and the band of the galaxy over a line of dark hills.
#include "scenes.h"

namespace tavuri::art {
namespace {

constexpr std::uint32_t Seed = 37;

// A star as a small blurred point of light.
void PaintStar(Canvas& canvas, float x, float y, float brightness, float sigma, Colour colour) {
    const int reach = int(std::ceil(sigma * 3));
    for (int py = int(y) - reach; py <= int(y) + reach; ++py) {
        for (int px = int(x) - reach; px <= int(x) + reach; ++px) {
            const float dx = float(px) + 0.5f - x, dy = float(py) + 0.5f - y;
            const float fall = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
            canvas.Add(px, py, colour * (brightness * fall));
        }
    }
}

Colour StarColour(float t) {
    if (t < 0.25f) return Hex(0xaec6ff);
    if (t < 0.8f) return Hex(0xf4f1ff);
    return Hex(0xffd9b0);
}

} // namespace

Canvas PaintNightSky(int width, int height) {
    Canvas canvas(width, height);
    // The galaxy runs from the lower left to the upper right.
    const float ax = width * 0.05f, ay = height * 1.05f, bx = width * 0.95f, by = -height * 0.1f;
    const float lx = bx - ax, ly = by - ay, length = std::sqrt(lx * lx + ly * ly);
    auto bandAt = [&](float x, float y) {
        const float d = ((x - ax) * ly - (y - ay) * lx) / length; // distance from the axis
        const float wander = 60.0f * (Fbm(x / 500.0f, y / 500.0f, 3, Seed + 1) - 0.5f);
        return std::exp(-((d + wander) * (d + wander)) / (2 * 130.0f * 130.0f));
    };
    auto ridge = [&](float x, float base, float rough, std::uint32_t seed) {
        return height * (base - rough * Fbm(x / 420.0f, 0.5f, 5, seed));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float fx = float(x), fy = float(y), t = fy / height;
            Colour c = Mix(Hex(0x060a1c), Hex(0x17204a), std::pow(t, 1.3f));
            c = Mix(c, Hex(0x3a2e5e), SmoothStep(0.55f, 1.0f, t) * 0.8f); // dusk below
            const float band = bandAt(fx, fy);
            const float cloud = Fbm(fx / 220.0f, fy / 220.0f, 6, Seed + 2);
            const float dust =
                SmoothStep(0.5f, 0.7f, Fbm(fx / 110.0f + 9, fy / 110.0f, 5, Seed + 3));
            const float glow = band * (0.35f + 0.65f * cloud) * (1 - 0.7f * dust * band);
            c = c + Mix(Hex(0x6c6fa8), Hex(0xb39a8c), band * band) * (0.3f * glow);
            // Faint airglow along the horizon.
            c = c + Hex(0x2d3a5e) * (0.4f * SmoothStep(0.6f, 0.9f, t));
            // Two lines of hills: the far one bluish, the near one almost black.
            const float far = ridge(fx, 0.9f, 0.16f, Seed + 4);
            const float near = ridge(fx + 3000, 0.99f, 0.12f, Seed + 5);
            c = Mix(c, Hex(0x101530), Clamp01(fy - far));
            c = Mix(c, Hex(0x05070f), Clamp01(fy - near));
            canvas.At(x, y) = c;
        }
    }
    // Stars: many faint ones, more of them in the galaxy, and a few bright ones.
    for (int n = 0; n < 9000; ++n) {
        const float x = Hash(n, 1, Seed) * width, y = Hash(n, 2, Seed) * height;
        if (y > ridge(x, 0.9f, 0.16f, Seed + 4) - 2) continue;
        const float band = bandAt(x, y);
        if (n >= 3500 && Hash(n, 3, Seed) > band) continue; // the extra ones follow the band
        const float b = std::pow(Hash(n, 4, Seed), 7.0f);
        const float fade = 1 - SmoothStep(0.55f, 0.85f, y / height);
        PaintStar(canvas, x, y, (0.12f + 1.1f * b) * fade, 0.55f + 0.5f * b,
                  StarColour(Hash(n, 5, Seed)));
    }
    for (int n = 0; n < 26; ++n) {
        const float x = Hash(n, 6, Seed) * width, y = Hash(n, 7, Seed) * height * 0.7f;
        const Colour colour = StarColour(Hash(n, 8, Seed));
        PaintStar(canvas, x, y, 0.9f, 1.0f, colour);
        PaintStar(canvas, x, y, 0.06f, 5.0f, colour);
    }
    canvas.Vignette(0.25f);
    return canvas;
}

} // namespace tavuri::art
