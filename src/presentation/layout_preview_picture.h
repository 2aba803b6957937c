// The chooser's miniature pictures of layouts: 206 x 138, a 13 x 15 miniature tile per place
// over the background or a purple fill.
#pragma once

#include <QImage>

#include <string>
#include <vector>

#include "layouts/layout_preview.h"

namespace tavuri {

inline constexpr int PreviewWidth = 206;
inline constexpr int PreviewHeight = 138;

// The miniature tile (built-in bitmap 2) with its black pixels made transparent; a null
// picture when the resource is missing.
QImage LoadMinusTile(const QString& path = QStringLiteral(":/2.bmp"));

// What the previews are drawn over: the background stretched over 206 x 138, or purple
// (RGB 128, 0, 128) without it or when there is no background picture.
QImage PreviewBackground(const QImage& backgroundBitmap, bool withBackground);

// The preview: the background, then the miniature tile at x = 5 column + 3 level + 14,
// y = 6 row - 3 level + 8 for every place, levels upwards, columns from the right, rows
// downwards (the board's painting order).
QImage ComposePreview(const QImage& background, const PreviewGrid& grid, const QImage& minus);

} // namespace tavuri

namespace tavuri {

// Every file's preview in turn, as the enlarged view shows them: each file is read into the
// one grid (a file that cannot be read, or has another tag, shows the places before it).
std::vector<QImage> ComposeLayoutPreviews(const std::vector<std::string>& paths, PreviewGrid grid,
                                          const QImage& background, const QImage& minus);

} // namespace tavuri
