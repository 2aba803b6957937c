// The "View Tileset" picture of the help window: every face of the working tileset at a fixed
// place over the backdrop, with the names of the tile kinds.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

namespace tavuri {

class Tileset;

inline constexpr QSize TilesetPageSize{589, 349};
inline constexpr QSize TilesetPageFace{40, 50};

// The kinds' headings in this order (translated by the caller): craks, bamboos, dots,
// flowers, seasons, winds, dragons.
inline constexpr std::array<const char*, 7> TilesetPageHeadings = {
    "Craks (4 times each)",  "Bamboos (4 times each)", "Dots (4 times each)",
    "Flowers (once each)",   "Seasons (once each)",    "Winds (4 times each)",
    "Dragons (4 times each)"};

// The top-left corner of face 1..42 on the page.
QPoint TilesetPageFacePlace(int face);

// The page: the backdrop stretched to the page, each face of the tileset's cells scaled to
// 40 x 50 at its place, the headings in black in font, and the divider between the suits and
// the honours. Without a ready tileset the faces are left out.
// The width a heading (0..6, in the order of TilesetPageHeadings) may take on the page; a longer
// one is drawn in a smaller font.
int TilesetHeadingRoom(int heading);
// The font in which a heading's text fits its room: font itself when it fits.
QFont TilesetHeadingFont(const QString& text, int heading, const QFont& font);
QImage PaintTilesetPage(const Tileset& tileset, const QImage& backdrop,
                        const std::array<QString, 7>& headings, const QFont& font);

} // namespace tavuri
