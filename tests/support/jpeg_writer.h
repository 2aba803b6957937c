// Test helper: encodes pixels as JPEG in memory with libjpeg, in RGB, grey or CMYK.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace tavuri::test {

struct JpegOptions {
    J_COLOR_SPACE Space = JCS_RGB; // JCS_RGB, JCS_GRAYSCALE or JCS_CMYK (components per pixel)
    int Quality = 90;
    bool Progressive = false;
};

// pixels: width x height x components bytes, rows top to bottom.
inline std::string EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& pixels,
                              const JpegOptions& options = {}) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components =
        options.Space == JCS_GRAYSCALE ? 1 : (options.Space == JCS_CMYK ? 4 : 3);
    info.in_color_space = options.Space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.Quality, TRUE);
    if (options.Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(width) * std::size_t(info.input_components);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(pixels.data()) + stride * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

} // namespace tavuri::test
