// Noise, vignette and the conversion to an 8-bit picture.
#include "canvas.h"

namespace tavuri::art {

// Mixes both coordinates and the seed with multiplies and xor-shifts in wrapping unsigned
// arithmetic, so negative coordinates hash too, and the same inputs give the same value on every
// run.
float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, and divides by their maximum, so the result runs
    // from 0 to 1 inclusive.
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    // Quintic fade 6t^5 - 15t^4 + 10t^3, flat in slope and curvature at 0 and 1, so no creases
    // appear along lattice lines; t = 0.5 gives 0.125 * (0.5 * -12 + 10) = 0.5.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    // Four corner values of the cell are blended bilinearly with the faded weights, so the result
    // stays within 0..1.
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return Mix(Mix(a, b, tx), Mix(c, d, tx), ty);
}

float Fbm(float x, float y, int octaves, std::uint32_t seed, float gain) {
    float sum = 0, amplitude = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, 101 apart, so the layers are not copies of one another.
        sum += amplitude * ValueNoise(x, y, seed + std::uint32_t(o) * 101u);
        total += amplitude;
        amplitude *= gain;
        // Rotate a little between octaves so the lattice does not show.
        const float nx = 1.6f * x + 1.2f * y + 3.1f;
        y = -1.2f * x + 1.6f * y + 7.7f;
        x = nx;
    }
    // Dividing by the summed amplitudes keeps 0..1; with gain 0.5 and 3 octaves, total is 1.75.
    return sum / total;
}

void Canvas::Vignette(float strength) {
    const float cx = width_ / 2.0f, cy = height_ / 2.0f;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float dx = (x - cx) / cx, dy = (y - cy) / cy;
            // Edges sit at d = sqrt(0.7) = 0.84 and corners at sqrt(1.4) = 1.18, so corners get
            // about 0.91 of the SmoothStep ramp and the centre stays untouched.
            const float d = std::sqrt(dx * dx * 0.7f + dy * dy * 0.7f);
            At(x, y) = At(x, y) * (1 - strength * SmoothStep(0.5f, 1.25f, d));
        }
    }
}

QImage Canvas::ToImage(std::uint32_t seed) const {
    QImage image(width_, height_, QImage::Format_RGB888);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* line = image.scanLine(y);
        for (int x = 0; x < width_; ++x) {
            const Colour& c = At(x, y);
            // Triangular dither of one level.
            const float d = Hash(x, y, seed) + Hash(x, y, seed + 7) - 1.0f;
            const float v[3] = {c.R, c.G, c.B};
            for (int ch = 0; ch < 3; ++ch) {
                const float level = Clamp01(v[ch]) * 255.0f + d;
                // Clamps and rounds to the nearest level; RGB888 stores three bytes per pixel in
                // R, G, B order.
                line[3 * x + ch] = std::uint8_t(level < 0 ? 0 : (level > 255 ? 255 : level + 0.5f));
            }
        }
    }
    return image;
}

} // namespace tavuri::art
