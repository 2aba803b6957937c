// "Seashore": a calm sea under a soft evening sky, foam running up a sandy beach.
#include "scenes.h"

namespace tavuri::art {
namespace {

constexpr std::uint32_t Seed = 11;

float ShoreLine(float x, float height) {
    const float wander = Fbm(x / 520.0f, 3.5f, 4, Seed + 1) - 0.5f;
    return height * (0.66f + 0.07f * wander) + 14.0f * std::sin(x / 260.0f);
}

} // namespace

Canvas PaintSeashore(int width, int height) {
    Canvas canvas(width, height);
    const float horizon = height * 0.38f;
    const float sunX = width * 0.68f;
    const float sunY = horizon - height * 0.06f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float fx = float(x), fy = float(y);
            const float shore = ShoreLine(fx, float(height));
            const float sunDx = (fx - sunX) / width;
            Colour c;
            if (fy < horizon) {
                // Sky: steel blue above, warm haze near the horizon, thin drifting clouds.
                const float t = fy / horizon;
                c = Mix(Hex(0x6f8eae), Hex(0xe3c7ad), std::pow(t, 1.8f));
                const float sunDy = (fy - sunY) / height;
                const float glow = std::exp(-(sunDx * sunDx * 9 + sunDy * sunDy * 30));
                c = c + Hex(0xffd9a8) * (0.35f * glow);
                const float cloud = Fbm(fx / 520.0f, fy / 90.0f, 6, Seed + 2);
                const float mask = SmoothStep(0.48f, 0.72f, cloud) * (0.35f + 0.65f * t);
                const float lit = Fbm(fx / 200.0f, fy / 60.0f + 4, 4, Seed + 3);
                const Colour cloudColour = Mix(Hex(0xb9a6a6), Hex(0xf3e3d6), lit);
                c = Mix(c, cloudColour + Hex(0x402a10) * glow, 0.55f * mask);
            } else if (fy < shore) {
                // Sea: darker at the horizon, clearer and greener in the shallows.
                const float s = Clamp01((fy - horizon) / (shore - horizon));
                c = Mix(Hex(0x4a6f86), Hex(0x5f9e9c), std::pow(s, 0.8f));
                c = Mix(c, Hex(0xb8b4ad), 0.35f * std::exp(-(fy - horizon) / 6.0f)); // haze
                const float scale = 0.15f + s;
                const float swell =
                    Fbm(fx / (380.0f * scale), fy / (4.0f + 26.0f * s), 5, Seed + 4);
                c = c * (0.9f + 0.2f * swell);
                // Sand showing through the last few metres of water.
                const float shallow = SmoothStep(0.75f, 1.0f, s);
                c = Mix(c, Hex(0xa7b79b), 0.45f * shallow);
                // The sun's path on the water.
                const float path = std::exp(-sunDx * sunDx * 140 / (0.3f + s));
                const float glint = std::pow(ValueNoise(fx / 2.5f, fy / 1.2f, Seed + 5), 6.0f);
                c = c + Hex(0xfff0d0) * (path * (1 - s) * (0.12f + 1.6f * glint));
                // Long crests of foam far out and a wide one just before the beach.
                for (float crest : {0.32f, 0.62f, 0.86f}) {
                    const float wobble = 0.04f * (Fbm(fx / 300.0f, crest * 9, 3, Seed + 6) - 0.5f);
                    const float d = (s - crest - wobble) * (18.0f + 30.0f * crest);
                    const float lace =
                        SmoothStep(0.35f, 0.7f, Fbm(fx / 45.0f, fy / 8.0f, 4, Seed + 7));
                    c = Mix(c, Hex(0xe8efe9), 0.5f * std::exp(-d * d) * lace * crest);
                }
            } else {
                // Beach: dark wet sand at the water's edge, dry sand with ripples beyond.
                const float d = fy - shore;
                const float wetEdge = 70.0f + 50.0f * Fbm(fx / 160.0f, 1.5f, 3, Seed + 13);
                const float wet = 1 - SmoothStep(wetEdge * 0.6f, wetEdge, d);
                const Colour dry = Mix(Hex(0xb89d76), Hex(0xc8b08a), Clamp01((d - 60) / 300));
                c = Mix(dry, Hex(0x7f735f), 0.7f * wet);
                // Wind ripples: long, bent, and fading where the sand is wet.
                const float warp = 120.0f * Fbm(fx / 340.0f, fy / 220.0f, 4, Seed + 8);
                const float ripples = std::sin((fy * 1.0f + fx * 0.18f + warp) / 6.5f);
                c = c * (0.965f + 0.035f * ripples * (1 - wet) * Clamp01(d / 120));
                c = c * (0.94f + 0.12f * Fbm(fx / 90.0f, fy / 60.0f, 4, Seed + 9));
                c = c * (0.97f + 0.06f * (Hash(x, y, Seed + 10) - 0.5f));
                // The reflecting film of the last wave.
                c = Mix(c, Hex(0xb9c4bc), 0.35f * std::exp(-d / 12.0f));
                // Lace left behind by the wave before.
                const float backwash =
                    std::exp(-(d - wetEdge * 0.55f) * (d - wetEdge * 0.55f) / 30);
                const float lace =
                    SmoothStep(0.55f, 0.75f, Fbm(fx / 25.0f, fy / 7.0f, 4, Seed + 14));
                c = Mix(c, Hex(0xdcdcd2), 0.5f * backwash * lace);
            }
            // The foam edge itself.
            const float edge = fy - shore;
            const float foam = std::exp(-edge * edge / 40.0f) *
                               (0.55f + 0.45f * Fbm(fx / 30.0f, fy / 6.0f, 4, Seed + 12));
            c = Mix(c, Hex(0xf2f3ee), 0.85f * foam);
            canvas.At(x, y) = c * 0.9f;
        }
    }
    canvas.Vignette(0.3f);
    return canvas;
}

} // namespace tavuri::art
