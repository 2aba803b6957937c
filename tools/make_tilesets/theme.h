// The look of one tileset: its colours, the finish of its tiles and how it is stored.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace tavuri::art {

// How the tile body and back are finished.
enum class Finish { Ivory, Jade, Candy };

// Which of the two picture layouts the game reads the tileset from.
enum class StoredAs { Composite, Grid };

struct Theme {
    QString name; // file name without extension: the menu caption
    Finish finish;
    StoredAs storedAs;
    int cellWidth; // grid layout: face size in pixels (composite: always 40 x 50)
    int cellHeight;
    int jpegQuality; // grid layout: written as JPEG with this quality; composite: BMP

    // Tile body.
    QColor bodyTop, bodyBottom, edge, highlight, shade;
    // Candy: the face is a panel inset on the body, the body itself is the back.
    QColor panelTop, panelBottom, panelEdge;
    // Back of a tile.
    QColor backTop, backBottom, backAccent;

    // The three suit colours shared by dots, bamboos and honours.
    QColor blue, green, red;
    QColor dotRing;               // inner ring of a coin
    QColor stickLight, stickDark; // bamboo highlight and outline (body is green)
    QColor numeral, wan, wind, whiteDragon;
    QColor flowerIndex, seasonIndex, flowerPanel, seasonPanel;
    QColor petal, branch, orchid, mum, mumCentre, leaf, leafDark, sun, maple, snow;
    QColor bird, birdWing, birdTail;
    qreal glyphBold; // extra stroke around glyphs, in face units (a face is 40 x 50 units)
};

std::vector<Theme> AllThemes();

} // namespace tavuri::art
