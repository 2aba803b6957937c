// "Silk": a length of crimson silk lying in soft folds, with a sheen along the ridges.
#include "scenes.h"

namespace tavuri::art {
namespace {

constexpr std::uint32_t Seed = 53;

// Height of the cloth: broad diagonal folds, bent by slow noise.
float Fold(float x, float y) {
    const float wx = x + 260.0f * Fbm(x / 900.0f, y / 900.0f, 3, Seed + 1);
    const float wy = y + 260.0f * Fbm(x / 900.0f + 5, y / 900.0f, 3, Seed + 2);
    const float along = wx * 0.83f + wy * 0.56f;
    const float across = -wx * 0.56f + wy * 0.83f;
    return 1.0f * std::sin(across / 120.0f + 1.3f * std::sin(along / 520.0f)) +
           0.45f * std::sin(across / 53.0f + along / 700.0f + 2.0f) +
           0.25f * std::sin(along / 210.0f - across / 400.0f);
}

} // namespace

Canvas PaintSilk(int width, int height) {
    Canvas canvas(width, height);
    const Colour shadow = Hex(0x2e060d), base = Hex(0x7c1424), sheen = Hex(0xe27a84);
    // Light from the upper left, a little above the cloth.
    const float lx = -0.45f, ly = -0.55f, lz = 0.70f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float fx = float(x), fy = float(y);
            const float h = Fold(fx, fy);
            const float dx = (Fold(fx + 1.5f, fy) - Fold(fx - 1.5f, fy)) / 3.0f;
            const float dy = (Fold(fx, fy + 1.5f) - Fold(fx, fy - 1.5f)) / 3.0f;
            // Normal of the surface z = 55 h.
            float nx = -55.0f * dx, ny = -55.0f * dy, nz = 1.0f;
            const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= len, ny /= len, nz /= len;
            const float diffuse = Clamp01(nx * lx + ny * ly + nz * lz);
            // Silk shines in a broad soft band where the fold turns towards the light.
            const float hx = lx, hy = ly, hz = lz + 1.0f;
            const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
            const float specular = std::pow(Clamp01((nx * hx + ny * hy + nz * hz) / hl), 28.0f);
            Colour c = Mix(shadow, base, std::pow(diffuse, 1.4f));
            c = c + sheen * (0.6f * specular);
            // Valleys of the folds lie in their own shade.
            c = c * (0.82f + 0.18f * SmoothStep(-1.6f, 1.2f, h));
            // The fine weave.
            const float weave = 0.5f * (std::sin(fx * 2.1f) + std::sin(fy * 2.1f));
            c = c * (0.985f + 0.015f * weave);
            canvas.At(x, y) = c;
        }
    }
    canvas.Vignette(0.35f);
    return canvas;
}

} // namespace tavuri::art
