// JPEG decoding through libjpeg into plain 24-bit RGB, from a file or from bytes in memory.
// Every fault (corrupt or cut-off data, an unsupported colour space, an absurd size) is an error
// with a message, never an exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavuri {

// Rows from top to bottom, three bytes per pixel in the order red, green, blue, no padding.
struct RgbPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

// Larger pictures are refused as soon as their header is read, before anything is allocated.
inline constexpr std::int64_t MaxJpegPixels = std::int64_t(64) * 1024 * 1024;

// Grey, YCbCr and RGB pictures decode; CMYK and YCCK do not. A warning from the library (a file
// cut off in the middle of the picture, for example) counts as an error.
std::optional<RgbPicture> DecodeJpeg(const std::uint8_t* data, std::size_t size,
                                     std::string* error = nullptr);
std::optional<RgbPicture> DecodeJpegFile(const std::string& path, std::string* error = nullptr);

} // namespace tavuri
