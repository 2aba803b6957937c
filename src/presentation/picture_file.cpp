// Picture files to 24-bit QImages.
#include "presentation/picture_file.h"

#include "platform/files.h"
#include "platform/jpeg_decoder.h"
#include "presentation/picture_types.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace tavuri {
namespace {

QImage Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return {};
}

bool NamesJpeg(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return path.find(".jpg") != std::string::npos;
}

std::uint32_t Read16(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

std::uint32_t Read32(const std::string& b, std::size_t at) {
    return Read16(b, at) | Read16(b, at + 2) << 16;
}

// The toolkit's bitmap reader accepts a file cut short (and even pixel data said to lie beyond
// its end) and fills the missing part with whatever it likes: check that the pixels the
// header announces are all there. Compressed bitmaps cannot be measured this way.
std::string CheckBitmapLength(const std::string& b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return "not a Windows bitmap";
    const std::uint64_t offset = Read32(b, 10);
    const std::uint32_t infoSize = Read32(b, 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (infoSize == 12) {
        width = Read16(b, 18);
        height = Read16(b, 20);
        bits = Read16(b, 24);
    } else if (infoSize >= 40 && b.size() >= 34) {
        width = std::int32_t(Read32(b, 18));
        height = std::int32_t(Read32(b, 22));
        bits = Read16(b, 28);
        compression = Read32(b, 30);
    } else {
        return "damaged bitmap header";
    }
    if (compression != 0 && compression != 3) return {}; // run-length and others
    const std::uint64_t stride = (std::uint64_t(width < 0 ? -width : width) * bits + 31) / 32 * 4;
    const std::uint64_t rows = std::uint64_t(height < 0 ? -height : height);
    if (offset > b.size()) return "the file is cut short";
    // offset + stride * rows > size, without overflow.
    if (stride != 0 && rows > (b.size() - offset) / stride) return "the file is cut short";
    return {};
}

} // namespace

QImage PictureFromRgb(const RgbPicture& rgb) {
    QImage picture(rgb.Width, rgb.Height, PictureFormat);
    if (picture.isNull()) return picture;
    const std::size_t stride = std::size_t(rgb.Width) * 3;
    for (int y = 0; y < rgb.Height; ++y) {
        std::memcpy(picture.scanLine(y), rgb.Pixels.data() + stride * std::size_t(y), stride);
    }
    return picture;
}

QImage PictureFromJpeg(const std::uint8_t* data, std::size_t size, std::string* error) {
    const auto rgb = DecodeJpeg(data, size, error);
    if (!rgb) return {};
    QImage picture = PictureFromRgb(*rgb);
    if (picture.isNull()) return Fail(error, "Not enough memory for the picture");
    return picture;
}

QImage LoadPictureFile(const std::string& path, std::string* error) {
    if (NamesJpeg(path)) {
        std::string fault;
        const auto rgb = DecodeJpegFile(path, &fault);
        // The decoder's reason alone ("Premature end of JPEG file") would not say which file.
        if (!rgb)
            return Fail(error, fault.starts_with("Cannot read ")
                                   ? fault
                                   : "Cannot read " + path + ": " + fault);
        QImage picture = PictureFromRgb(*rgb);
        if (picture.isNull()) return Fail(error, "Not enough memory for " + path);
        return picture;
    }
    // The name decides the type, as it always has: whatever is not JPEG must be a bitmap.
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return Fail(error, "Cannot read " + path);
    std::string fault;
    QImage picture = PictureFromBitmap(*bytes, &fault);
    if (picture.isNull()) return Fail(error, "Cannot read " + path + ": " + fault);
    return picture;
}

QImage PictureFromBitmap(const std::string& bytes, std::string* error) {
    if (const std::string fault = CheckBitmapLength(bytes); !fault.empty()) {
        return Fail(error, fault);
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage picture = reader.read();
    if (picture.isNull()) return Fail(error, reader.errorString().toStdString());
    if (picture.format() != PictureFormat) picture.convertTo(PictureFormat);
    return picture;
}

} // namespace tavuri
