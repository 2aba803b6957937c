// A floating-point picture to paint on, and the noise and blending helpers the scenes share.
#pragma once

#include <QImage>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tavuri::art {

struct Colour {
    float R = 0, G = 0, B = 0;
};

inline Colour operator+(Colour a, Colour b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B};
}
inline Colour operator*(Colour a, float k) {
    return {a.R * k, a.G * k, a.B * k};
}
inline Colour operator*(Colour a, Colour b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B};
}

// From a 0xRRGGBB value.
inline Colour Hex(std::uint32_t rgb) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f};
}

inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Colour Mix(Colour a, Colour b, float t) {
    return {Mix(a.R, b.R, t), Mix(a.G, b.G, t), Mix(a.B, b.B, t)};
}
inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float SmoothStep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A hash of integer coordinates to 0..1, the same on every machine.
float Hash(int x, int y, std::uint32_t seed);
// Smooth value noise in 0..1 with features about one unit apart.
float ValueNoise(float x, float y, std::uint32_t seed);
// Fractal sum of octaves, in 0..1.
float Fbm(float x, float y, int octaves, std::uint32_t seed, float gain = 0.5f);

class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour& At(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Colour& At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    // Paints colour over (x, y) with coverage alpha.
    void Blend(int x, int y, Colour colour, float alpha) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
        Colour& p = At(x, y);
        p = Mix(p, colour, Clamp01(alpha));
    }
    // Adds light (for stars and glows).
    void Add(int x, int y, Colour light) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        At(x, y) = At(x, y) + light;
    }
    // Darkens the corners softly; strength 0 leaves the picture alone.
    void Vignette(float strength);
    // 8-bit picture, dithered so that slow gradients show no bands.
    QImage ToImage(std::uint32_t seed) const;

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

} // namespace tavuri::art
