// Pictures made in code for the painting tests.
#include "presentation/picture_fixtures.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "presentation/picture_types.h"
#include "support/jpeg_writer.h"
#include "support/test_paths.h"

namespace tavuri::test {

// Builds the pictures the painting tests draw with. These are a grid tileset of 9 x 5 coloured
// faces, a composite tileset with face, mask and body areas, and a background whose colour changes
// from pixel to pixel. It also writes pictures as BMP and JPEG bytes and lists the shipped tileset
// files. The colours are masked to 24 bits, so they compare directly with pixels read through Rgb.
QRgb GridFaceColor(int column, int row) {
    return qRgb(40 + column * 24, 60 + row * 36, 200 - column * 10 - row * 12) & 0xFFFFFF;
}

QImage MakeGridTileset(int faceWidth, int faceHeight) {
    // Nine columns by five rows of faces, so each face's colour is GridFaceColor(i, j).
    QImage picture(9 * faceWidth, 5 * faceHeight, PictureFormat);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 9; ++i) {
            const QColor color = QColor::fromRgb(GridFaceColor(i, j));
            const QRect cell(i * faceWidth, j * faceHeight, faceWidth, faceHeight);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    // The frame is the cell's outermost pixel on each side, drawn 1.5 times
                    // darker.
                    const bool frame = x == cell.left() || x == cell.right() || y == cell.top() ||
                                       y == cell.bottom();
                    picture.setPixel(x, y, (frame ? color.darker(150) : color).rgb());
                }
            // The dark centre dot makes any offset or scaling error in a face visible.
            picture.setPixel(cell.center(), qRgb(10, 10, 10));
        }
    return picture;
}

QImage MakeCompositeTileset() {
    // Faces are 40 x 50 with one-pixel grid lines: the ninth face ends at 41 * 8 + 1 + 40 = 369,
    // giving width 370. The faces end at row 255 and the masks start at 312 + 1 = 313 and end at
    // 567, giving height 568. The body at rows 256 to 305 fits between them.
    QImage picture(370, 568, PictureFormat);
    picture.fill(qRgb(90, 90, 90)); // the grid lines
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(6 + x, 256 + y, CompositeBodyColor);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 9; ++i) {
            const int fx = 41 * i + 1, fy = 51 * j + 1;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 40; ++x) {
                    // The drawn square is x 10 to 29 and y 10 to 39 of each face; the mask is
                    // black there and white elsewhere.
                    const bool drawn = x >= 10 && x < 30 && y >= 10 && y < 40;
                    picture.setPixel(fx + x, fy + y, drawn ? GridFaceColor(i, j) : qRgb(0, 0, 0));
                    picture.setPixel(fx + x, fy + 312 + y,
                                     drawn ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                }
        }
    return picture;
}

QImage MakeBackground(int width, int height) {
    QImage picture(width, height, PictureFormat);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x + y) * 3) & 0xFF));
    return picture;
}

std::string BmpBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt's own BMP writer produces the file bytes.
    picture.save(&buffer, "BMP");
    return bytes.toStdString();
}

std::string JpegBytes(const QImage& picture, int quality) {
    const QImage rgb = picture.convertToFormat(PictureFormat);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        // Only 3 * width bytes are taken per row, because QImage pads each scanline to a 32-bit
        // boundary.
        pixels.insert(pixels.end(), line, line + 3 * rgb.width());
    }
    return EncodeJpeg(rgb.width(), rgb.height(), pixels, {JCS_RGB, quality});
}

std::vector<std::filesystem::path> ShippedTilesets() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(SourceDir() / "data" / "Tilesets")) {
        std::string ext = entry.path().extension().string();
        // The extension is lower-cased, so ".BMP" and ".JPG" files count too.
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (entry.is_regular_file() && (ext == ".bmp" || ext == ".jpg"))
            files.push_back(entry.path());
    }
    // Directory iteration order is unspecified, so the list is sorted to give the same order on
    // every run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace tavuri::test
