// "Bamboo Grove": stalks of bamboo fading into green mist, leaves drifting across the top.
#include "scenes.h"

#include <numbers>

namespace tavuri::art {
namespace {

constexpr std::uint32_t Seed = 23;

struct Layer {
    int Stalks;
    float MinWidth, MaxWidth;
    float Softness; // edge blur in pixels: far layers are out of focus
    Colour Dark, Light;
    float Mist; // how much of the mist colour covers the layer
};

// Coverage of an edge at signed distance d (negative inside), blurred over soft pixels.
float Coverage(float d, float soft) {
    return Clamp01(0.5f - d / soft);
}

void PaintStalk(Canvas& canvas, const Layer& layer, Colour mist, std::uint32_t id) {
    const int width = canvas.Width(), height = canvas.Height();
    const float w = Mix(layer.MinWidth, layer.MaxWidth, Hash(int(id), 1, Seed));
    const float x0 = Mix(-60.0f, float(width) + 60.0f, Hash(int(id), 2, Seed));
    const float lean = (Hash(int(id), 3, Seed) - 0.5f) * 0.06f;
    const float segment = Mix(5.0f, 8.0f, Hash(int(id), 4, Seed)) * w + 60.0f;
    const float phase = Hash(int(id), 5, Seed) * segment;
    const float tint = Hash(int(id), 6, Seed);
    for (int y = 0; y < height; ++y) {
        const float fy = float(y);
        const float centre = x0 + lean * (fy - height) + 5.0f * std::sin(fy / 380.0f + float(id));
        const float half = w * 0.5f;
        const int left = int(std::floor(centre - half - layer.Softness - 1));
        const int right = int(std::ceil(centre + half + layer.Softness + 1));
        // Position within the segment: the node is a dark groove with a pale ridge below it.
        float along = std::fmod(fy + phase, segment);
        if (along < 0) along += segment;
        const float groove = std::exp(-along * along / 5.0f) +
                             std::exp(-(segment - along) * (segment - along) / 5.0f);
        const float ridge = std::exp(-(along - 5) * (along - 5) / 8.0f);
        for (int x = left; x <= right; ++x) {
            const float p = (float(x) - centre) / half; // -1 .. 1 across the stalk
            const float cover = Coverage(std::fabs(float(x) - centre) - half, layer.Softness);
            if (cover <= 0) continue;
            // Round stalk lit from the upper left.
            const float round = std::sqrt(Clamp01(1 - p * p));
            const float light = Clamp01(0.25f + 0.75f * round * (0.75f - 0.45f * p));
            Colour c = Mix(layer.Dark, layer.Light, light);
            c = Mix(c, Hex(0x9a9a52), 0.25f * tint); // some stalks older and yellower
            const float streak = Fbm(float(x) / 3.0f, fy / 90.0f, 3, Seed + id);
            c = c * (0.92f + 0.12f * streak);
            c = c * (1 - 0.45f * groove) + Hex(0xe0e8c0) * (0.18f * ridge * round);
            const float highlight = std::exp(-(p + 0.45f) * (p + 0.45f) * 40);
            c = c + Hex(0xd8e6b8) * (0.12f * highlight);
            c = Mix(c, mist, layer.Mist);
            canvas.Blend(x, y, c, cover);
        }
    }
}

// A narrow pointed leaf from (x, y) in direction angle.
void PaintLeaf(Canvas& canvas, float x, float y, float angle, float length, float width,
               Colour colour, float soft) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    const float reach = length + width + soft;
    for (int py = int(y - reach); py <= int(y + reach); ++py) {
        for (int px = int(x - reach); px <= int(x + reach); ++px) {
            const float dx = float(px) - x, dy = float(py) - y;
            const float u = (dx * ca + dy * sa) / length; // 0 at the stem, 1 at the tip
            if (u < 0 || u > 1) continue;
            const float bend = 0.12f * length * u * u; // leaves droop towards the tip
            const float v = -dx * sa + dy * ca - bend;
            const float half =
                0.5f * width *
                std::pow(std::sin(std::numbers::pi_v<float> * std::pow(u, 0.7f)), 0.8f);
            const float cover = Coverage(std::fabs(v) - half, soft);
            if (cover <= 0) continue;
            const float vein = std::exp(-v * v / 1.5f);
            canvas.Blend(px, py,
                         colour * (0.9f + 0.2f * (v > 0 ? 0.3f : 1.0f)) +
                             Hex(0x203010) * (0.3f * vein),
                         cover);
        }
    }
}

} // namespace

Canvas PaintBambooGrove(int width, int height) {
    Canvas canvas(width, height);
    const Colour mist = Hex(0x9db59a);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float t = float(y) / height;
            Colour c = Mix(Hex(0xb3c7a6), Hex(0x3f5a3f), std::pow(t, 0.9f));
            const float haze = Fbm(float(x) / 400.0f, float(y) / 260.0f, 5, Seed + 1);
            c = c * (0.85f + 0.3f * haze);
            canvas.At(x, y) = c;
        }
    }
    const Layer layers[] = {
        {26, 10, 18, 6.0f, Hex(0x5f7a5a), Hex(0x9fb592), 0.55f},
        {16, 18, 30, 3.5f, Hex(0x41603a), Hex(0x86a36c), 0.35f},
        {12, 30, 46, 2.0f, Hex(0x2e4a26), Hex(0x79984f), 0.15f},
        {5, 52, 74, 1.2f, Hex(0x1f3519), Hex(0x6f8c44), 0.0f},
    };
    std::uint32_t id = 0;
    for (std::size_t l = 0; l < std::size(layers); ++l) {
        const Layer& layer = layers[l];
        for (int s = 0; s < layer.Stalks; ++s)
            PaintStalk(canvas, layer, mist, id++);
        // Sprays of leaves hanging from the top, in the same focus as the layer.
        const int sprays = 4 + int(l) * 2;
        for (int s = 0; s < sprays; ++s) {
            const float sx = Hash(s, int(l), Seed + 50) * width;
            const float sy = Hash(s, int(l), Seed + 51) * height * 0.28f - 30;
            const int leaves = 4 + int(Hash(s, int(l), Seed + 52) * 5);
            for (int k = 0; k < leaves; ++k) {
                const float angle = 0.6f + 2.0f * Hash(s * 10 + k, int(l), Seed + 53);
                const float length =
                    (70.0f + 50.0f * Hash(s * 10 + k, int(l), Seed + 54)) * (0.6f + 0.25f * l);
                PaintLeaf(canvas, sx, sy, angle, length, length * 0.16f,
                          Mix(Mix(layer.Dark, layer.Light, 0.45f), mist, layer.Mist),
                          layer.Softness);
            }
        }
    }
    canvas.Vignette(0.4f);
    return canvas;
}

} // namespace tavuri::art
