// The welcome screen's pictures of Rivers, Memory, Clicks, Slider and Hashira (150 x 100): a
// small scene of each game's board showing what the player does in it.
#include "art.h"
#include "art_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace tavuri::art {

namespace {

constexpr int Width = 150;
constexpr int Height = 100;
// Tiles sit on a grid of TileW + 3 by TileH + 3 by default. TileDepth is the depth passed to
// DrawTile in Rivers, Memory and Clicks, and Glow always pads by it. Slider and Hashira pass their
// own smaller depths.
constexpr double TileW = 14, TileH = 19, TileDepth = 2.5;

// Fills the whole picture with a vertical gradient from top to bottom, then lays the wave pattern
// over it at 18% opacity. Opacity goes back to 1 afterwards, or every later shape would be drawn
// faint too.
void Backdrop(QPainter& p, const QColor& top, const QColor& bottom, const QColor& waves) {
    QLinearGradient g(0, 0, 0, Height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, Width, Height), g);
    p.setOpacity(0.18);
    DrawWaves(p, QRectF(0, 0, Width, Height), 16, waves, QColor(0, 0, 0, 0));
    p.setOpacity(1);
}

// The 0.5 offset centres the 1-pixel pen on the outermost pixel row and column, so the line stays
// crisp. Each picture calls this last so the border lies over everything.
void Frame(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));
}

// The ring sits 2 pixels outside the tile's rectangle and reaches a further TileDepth to the right
// and below. The padding stays 2.5 even where a picture draws its tiles with depth 2.
void Glow(QPainter& p, const QRectF& r, const QColor& colour) {
    p.setPen(QPen(colour, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-2, -2, 2 + TileDepth, 2 + TileDepth), 3, 3);
}

// Turns a column and row into a tile rectangle. For example, column 2 with left 15 and the default
// step of 17 gives x = 15 + 2 * 17 = 49.
QRectF Cell(double left, double top, int column, int row, double stepX = TileW + 3,
            double stepY = TileH + 3) {
    return QRectF(left + column * stepX, top + row * stepY, TileW, TileH);
}

QImage Rivers() {
    QImage image = NewPicture(Width, Height, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Backdrop(p, QColor(30, 120, 140), QColor(16, 60, 96), QColor(200, 250, 255));
    // A board of tiles with gaps; the two dragons are joined by a river of three segments.
    const TileFace faces[4][7] = {
        {TileFace::Dot2, TileFace::Bam3, TileFace::Blank, TileFace::Dot5, TileFace::Flower,
         TileFace::Bam2, TileFace::Dot3},
        {TileFace::Bam3, TileFace::Dragon, TileFace::Blank, TileFace::Blank, TileFace::Blank,
         TileFace::Dot2, TileFace::Bam2},
        {TileFace::Dot3, TileFace::Blank, TileFace::Bam2, TileFace::Dot5, TileFace::Blank,
         TileFace::Dragon, TileFace::Flower},
        {TileFace::Flower, TileFace::Dot1, TileFace::Bam3, TileFace::Dot3, TileFace::Bam2,
         TileFace::Dot1, TileFace::Dot2},
    };
    // With 7 columns the last tile ends at 15 + 6 * 17 + 14 = 131. With 4 rows it ends at 8 + 3 *
    // 22 + 19 = 93, so the board fits inside 150 x 100.
    const double left = 15, top = 8;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c)
            if (faces[r][c] != TileFace::Blank)
                DrawTile(p, Cell(left, top, c, r), faces[r][c], TileDepth);
    // These are the two Dragon entries of the faces table: column 1 row 1, and column 5 row 2.
    const QRectF a = Cell(left, top, 1, 1), b = Cell(left, top, 5, 2);
    // Path: right from a along the empty row, down, then right to b: three segments.
    const QPointF p0 = a.center(), p1(Cell(left, top, 4, 1).center()),
                  p2(Cell(left, top, 4, 2).center()), p3 = b.center();
    // The bends, column 4 of rows 1 and 2, are both Blank in the table, as are columns 2 and 3 of
    // row 1. The river therefore crosses only empty cells.
    QPainterPath river(p0);
    river.lineTo(p1);
    river.lineTo(p2);
    river.lineTo(p3);
    // The wide translucent dark stroke goes down first and the 3-pixel bright one over it. This
    // leaves a dark edge of 1.5 pixels on each side.
    p.strokePath(river,
                 QPen(QColor(20, 40, 90, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(river, QPen(QColor(120, 220, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The two ends drawn again on top of the river, lit.
    DrawTile(p, a, TileFace::Dragon, TileDepth);
    DrawTile(p, b, TileFace::Dragon, TileDepth);
    Glow(p, a, QColor(255, 230, 90));
    Glow(p, b, QColor(255, 230, 90));
    // Marks the first bend, lifted by one pixel.
    DrawSparkle(p, QPointF(p1.x(), p1.y() - 1), 4, Qt::white);
    Frame(p);
    p.end();
    return image;
}

QImage Memory() {
    QImage image = NewPicture(Width, Height, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Backdrop(p, QColor(120, 60, 150), QColor(54, 24, 90), QColor(255, 210, 255));
    // Steps of 18 x 22 are passed instead of the default 17 x 22. The last column ends at 13 + 6 *
    // 18 + 14 = 135.
    const double left = 13, top = 9;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 7; ++c) {
            // The two turned-up Flower tiles are the matching pair. Cells marked gone are skipped,
            // leaving holes where tiles were removed.
            const bool up = (r == 1 && c == 1) || (r == 2 && c == 5);
            const bool gone = (r == 3 && (c == 2 || c == 3)) || (r == 0 && c == 6);
            if (gone) continue;
            DrawTile(p, Cell(left, top, c, r, 18, 22), up ? TileFace::Flower : TileFace::Back,
                     TileDepth);
        }
    }
    // These coordinates must equal the two up cells above, or the glow misses the turned tiles.
    for (QRectF r : {Cell(left, top, 1, 1, 18, 22), Cell(left, top, 5, 2, 18, 22)}) {
        Glow(p, r, QColor(255, 160, 210));
        DrawSparkle(p, r.topRight() + QPointF(1, -1), 4, Qt::white);
    }
    Frame(p);
    p.end();
    return image;
}

QImage Clicks() {
    QImage image = NewPicture(Width, Height, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Backdrop(p, QColor(236, 150, 60), QColor(150, 60, 30), QColor(255, 240, 200));
    // Columns settled at the bottom; one group of dots is lit and about to pop.
    const char* columns[] = {"ABBC", "ABCC", "DDB", "DAAB", "CAA", "BB", "CD"};
    const TileFace faces[] = {TileFace::Dot1, TileFace::Bam2, TileFace::Dragon, TileFace::Flower};
    // Row 0 stands at bottom = 100 - 8 - 19 = 73, and each higher row is 21 pixels above.
    const double left = 13, bottom = Height - 8 - TileH;
    for (int c = 0; c < 7; ++c) {
        const std::string col = columns[c];
        for (size_t r = 0; r < col.size(); ++r) {
            const QRectF cell(left + c * (TileW + 3), bottom - r * (TileH + 2), TileW, TileH);
            DrawTile(p, cell, faces[col[r] - 'A'], TileDepth);
        }
    }
    // The group of four dots, lit as one, and sparks over it.
    const QRectF group(left + 3 * (TileW + 3), bottom - 2 * (TileH + 2), 2 * TileW + 3,
                       2 * TileH + 2);
    Glow(p, group, QColor(255, 255, 150));
    // These positions are fixed pixels. The two sparks fall inside the group's rectangle (x
    // 64..95, y 31..71), and the star sits just above it.
    DrawSparkle(p, QPointF(72, 38), 5, Qt::white);
    DrawSparkle(p, QPointF(92, 32), 3.5, QColor(255, 250, 180));
    DrawStar(p, QPointF(84, 24), 5, 2.2, palette::Gold, palette::GoldDark);
    Frame(p);
    p.end();
    return image;
}

QImage Slider() {
    QImage image = NewPicture(Width, Height, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Backdrop(p, QColor(70, 150, 80), QColor(24, 80, 50), QColor(220, 255, 220));
    // A board of 8 x 4 cells with its grid.
    const double left = 7, top = 8, step = 17;
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    // The border starts 2 pixels before the first tile. Its width is 8 * 17 + 2, and its height
    // takes 5 steps, since tiles are placed down to row 4.
    p.drawRect(QRectF(left - 2, top - 2, 8 * step + 2, 5 * step + 2));
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(left - 2 + i * step, top - 2),
                   QPointF(left - 2 + i * step, top + 5 * step));
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(left - 2, top - 2 + i * step),
                   QPointF(left + 8 * step, top - 2 + i * step));
    // Each 13 x 13.5 tile starts 2 pixels inside its grid lines within the 17-pixel step.
    auto cell = [&](int c, int r) { return QRectF(left + c * step, top + r * step, 13, 13.5); };
    const struct {
        int c, r;
        TileFace f;
    } tiles[] = {{0, 0, TileFace::Bam2},   {3, 0, TileFace::Dot3},   {6, 0, TileFace::Dragon},
                 {1, 1, TileFace::Flower}, {5, 1, TileFace::Dot3},   {7, 1, TileFace::Bam3},
                 {0, 3, TileFace::Dot5},   {2, 4, TileFace::Dragon}, {4, 3, TileFace::Bam2},
                 {7, 4, TileFace::Flower}, {6, 3, TileFace::Dot1}};
    for (const auto& t : tiles)
        DrawTile(p, cell(t.c, t.r), t.f, 2);
    // A line of five matching tiles, lit, and the tile that slid in to complete it.
    for (int c = 1; c < 6; ++c)
        DrawTile(p, cell(c, 2), TileFace::Dot1, 2);
    Glow(p, cell(1, 2).united(cell(5, 2)), QColor(255, 240, 120));
    // Cell (3, 4) is empty. The dashed line runs from just below it up to just below cell (3, 2),
    // tracing the slide from row 4 into the line.
    const QPointF from = cell(3, 4).center() + QPointF(0, 4);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5, Qt::DashLine, Qt::RoundCap));
    p.drawLine(from, cell(3, 2).center() + QPointF(0, 9));
    DrawSparkle(p, cell(5, 2).topRight() + QPointF(2, -1), 4.5, Qt::white);
    Frame(p);
    p.end();
    return image;
}

QImage Hashira() {
    QImage image = NewPicture(Width, Height, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Backdrop(p, QColor(40, 40, 110), QColor(14, 14, 46), QColor(180, 190, 255));
    // The well.
    const QRectF well(38, 4, 6 * 13 + 4, Height - 8);
    p.setPen(QPen(QColor(170, 180, 255, 160), 1.5));
    p.setBrush(QColor(0, 0, 20, 150));
    p.drawRect(well);
    // r counts up from the bottom in 15.5-pixel steps, so r = 0 puts the tile's top at 96 - 2 -
    // 15.5 = 78.5. A fractional r places a tile between rows.
    auto cell = [&](int c, double r) {
        return QRectF(well.left() + 2 + c * 13, well.bottom() - 2 - (r + 1) * 15.5, 11, 14);
    };
    // Indexed column first, with r = 0 at the bottom. A Blank ends a column's stack. In column 2
    // the Dragons fill rows 0 to 2, the cells the glow below covers.
    const TileFace stack[6][4] = {
        {TileFace::Dot1, TileFace::Bam2, TileFace::Blank, TileFace::Blank},
        {TileFace::Bam3, TileFace::Dot5, TileFace::Dot1, TileFace::Blank},
        {TileFace::Dragon, TileFace::Dragon, TileFace::Dragon, TileFace::Flower},
        {TileFace::Dot5, TileFace::Flower, TileFace::Blank, TileFace::Blank},
        {TileFace::Bam2, TileFace::Dot1, TileFace::Bam3, TileFace::Blank},
        {TileFace::Flower, TileFace::Blank, TileFace::Blank, TileFace::Blank},
    };
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 4; ++r)
            if (stack[c][r] != TileFace::Blank) DrawTile(p, cell(c, r), stack[c][r], 2);
    // Three dragons in a line: lit, about to vanish.
    Glow(p, cell(2, 0).united(cell(2, 2)), QColor(255, 240, 120));
    DrawSparkle(p, cell(2, 2).topRight() + QPointF(2, -2), 4.5, Qt::white);
    // The falling column of three, with motion lines above it.
    for (int i = 0; i < 3; ++i)
        DrawTile(p, cell(3, 2.9 + i),
                 i == 1   ? TileFace::Bam2
                 : i == 0 ? TileFace::Dot3
                          : TileFace::Flower,
                 2);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The lines are drawn one step above the top falling tile, which is at 4.9.
    for (double x : {-3.0, 3.0})
        p.drawLine(cell(3, 5.9).center() + QPointF(x, -2), cell(3, 5.9).center() + QPointF(x, 5));
    // The next column, in its own box.
    const QRectF next(well.right() + 10, 8, 17, 52);
    p.setPen(QPen(QColor(170, 180, 255, 160), 1.2));
    p.setBrush(QColor(0, 0, 20, 150));
    p.drawRect(next);
    for (int i = 0; i < 3; ++i)
        DrawTile(p, QRectF(next.left() + 3, next.top() + 3 + i * 16, 10.5, 13.5),
                 i == 0   ? TileFace::Dot5
                 : i == 1 ? TileFace::Dragon
                          : TileFace::Dot1,
                 1.8);
    Frame(p);
    p.end();
    return image;
}

} // namespace

std::vector<std::pair<int, QImage>> WelcomePictures() {
    // Each picture is paired with a number from 2 to 6, returned in the order listed.
    return {{2, Rivers()}, {3, Memory()}, {4, Clicks()}, {5, Slider()}, {6, Hashira()}};
}

} // namespace tavuri::art
