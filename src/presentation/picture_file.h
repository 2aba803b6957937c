// Reading the pictures a player may put beside the program (tilesets, backgrounds): JPEG
// through our own decoder, Windows bitmaps through QImage.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavuri {

struct RgbPicture;

// A file whose lower-cased path contains ".jpg" anywhere is decoded as JPEG, any other as a
// Windows bitmap. Returns a 24-bit picture, or a null one with a message in error.
QImage LoadPictureFile(const std::string& path, std::string* error = nullptr);

// JPEG bytes held in memory (the built-in pictures). A null picture with a message on failure.
QImage PictureFromJpeg(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

// Windows bitmap bytes held in memory. A null picture with a message on failure.
QImage PictureFromBitmap(const std::string& bytes, std::string* error = nullptr);

// The decoder's plain pixels as a 24-bit picture.
QImage PictureFromRgb(const RgbPicture& rgb);

} // namespace tavuri
