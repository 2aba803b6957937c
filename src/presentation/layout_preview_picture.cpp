// Drawing the chooser's layout previews.
#include "presentation/layout_preview_picture.h"

#include <QPainter>

namespace tavuri {

QImage LoadMinusTile(const QString& path) {
    QImage picture(path);
    if (picture.isNull()) return picture;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == 0) line[x] = 0;
    }
    return picture;
}

QImage PreviewBackground(const QImage& backgroundBitmap, bool withBackground) {
    QImage image(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
    if (!withBackground || backgroundBitmap.isNull()) {
        // Without a background the preview is filled with purple.
        image.fill(QColor(128, 0, 128));
        return image;
    }
    QPainter painter(&image);
    // No smoothing is used, so the background is scaled by taking nearest pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(image.rect(), backgroundBitmap);
    return image;
}

QImage ComposePreview(const QImage& background, const PreviewGrid& grid, const QImage& minus) {
    QImage buffer = background.convertToFormat(QImage::Format_RGB32);
    if (minus.isNull()) return buffer;
    QPainter painter(&buffer);
    for (int level = 0; level < PreviewGrid::Levels; ++level)
        for (int column = PreviewGrid::Columns - 1; column >= 0; --column)
            for (int row = 0; row < PreviewGrid::Rows; ++row) {
                const int v = grid.At(column, row, level);
                // Only values 1..154 count as places.
                if (v < 1 || v > 154) continue;
                // Example: column 2, row 3, level 1 draws at x 10 + 3 + 14 = 27, y 18 - 3 + 8 =
                // 23.
                painter.drawImage(5 * column + 3 * level + 14, 6 * row - 3 * level + 8, minus);
            }
    return buffer;
}

} // namespace tavuri

namespace tavuri {

std::vector<QImage> ComposeLayoutPreviews(const std::vector<std::string>& paths, PreviewGrid grid,
                                          const QImage& background, const QImage& minus) {
    std::vector<QImage> pictures;
    pictures.reserve(paths.size());
    for (const std::string& path : paths) {
        // `grid` is a copy taken by value, so reading files into it leaves the caller's grid
        // unchanged.
        ReadPreview(path, grid, false);
        pictures.push_back(ComposePreview(background, grid, minus));
    }
    return pictures;
}

} // namespace tavuri
