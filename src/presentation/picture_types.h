// Shared picture helpers of the presentation layer.
#pragma once

#include <QImage>

namespace tavuri {

// Every off-screen picture the program composes is 24-bit RGB.
inline constexpr QImage::Format PictureFormat = QImage::Format_RGB888;

} // namespace tavuri
