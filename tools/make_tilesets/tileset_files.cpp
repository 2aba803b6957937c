// Tileset pictures in the grid and the composite layout.
#include "tileset_files.h"

#include "faces.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>

namespace tavuri::art {
namespace {

// Composite layout: 40 x 50 faces behind 1-pixel lines, the masks 312 pixels lower, and the
// plain tile body at (6, 256).
constexpr int kCompositeW = 370, kCompositeH = 568, kMaskOffset = 312;
// The body sits below the last face row (row 4 ends at y = 255) and above the mask block, which
// starts at 1 + 312 = 313.
const QPoint kBodyAt(6, 256);
// The whole composite is filled with this grey first, so whatever faces, masks and body leave
// uncovered stays as the 1-pixel lines and margins.
const QRgb kLineColour = qRgb(96, 96, 96);

// Each cell is 40 x 50 plus a 1-pixel line, so the stride is 41 x 51 after a 1-pixel border: cell
// (8, 4) starts at (329, 205) and ends at x 368, y 254, and its mask runs from y 517 to 566,
// inside 370 x 568.
QPoint CompositeFaceAt(QPoint cell) {
    return {41 * cell.x() + 1, 51 * cell.y() + 1};
}

// Source mode copies the src pixels over dst without blending; the painter ends when it goes out
// of scope, so each copy is finished before the next one starts.
void Blit(QImage& dst, const QImage& src, QPoint at) {
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, src);
}

// Faces are rendered at the theme's cell size and placed at column × w, row × h of a 9 x 5 grid,
// with black behind everything.
QImage BuildGrid(const Theme& t) {
    const int w = t.cellWidth, h = t.cellHeight;
    QImage out(9 * w, 5 * h, QImage::Format_RGB32);
    out.fill(Qt::black);
    for (int face = 1; face <= kBackFace; ++face) {
        QPoint c = FaceCell(face);
        Blit(out, RenderFace(t, face, w, h), QPoint(c.x() * w, c.y() * h));
    }
    // The unused cell and the ignored mask cell hold a blank tile, so the sheet reads well.
    QImage blank(w, h, QImage::Format_RGB32);
    {
        QPainter p(&blank);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(w / kFaceW, h / kFaceH);
        PaintBody(p, t, 0);
        PaintEdge(p, t);
    }
    // (8, 3) and (8, 4) are the two cells FaceCell never returns.
    Blit(out, blank, QPoint(8 * w, 3 * h));
    Blit(out, blank, QPoint(8 * w, 4 * h));
    return out;
}

// The body is painted once and used three ways: as the plain body at kBodyAt, as the back face,
// and as the reference each face is compared against for its mask.
QImage BuildComposite(const Theme& t) {
    QImage out(kCompositeW, kCompositeH, QImage::Format_RGB32);
    out.fill(kLineColour);
    QImage body(40, 50, QImage::Format_RGB32);
    body.fill(Qt::black);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        PaintCompositeBody(p, t);
    }
    Blit(out, body, kBodyAt);
    for (int face = 1; face <= kBackFace; ++face) {
        QPoint at = CompositeFaceAt(FaceCell(face));
        QImage full = face == kBackFace ? body : RenderFace(t, face, 40, 50);
        // Where the finished face shows the body, the mask is white and the face black.
        QImage pic(40, 50, QImage::Format_RGB32), mask(40, 50, QImage::Format_RGB32);
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Only RGB is compared, with the alpha byte masked off. A face pixel that happens
                // to equal the body there is marked as body, which loses nothing, since CutTileset
                // rebuilds that pixel from the body.
                bool bodyShows = (full.pixel(x, y) & 0xFFFFFF) == (body.pixel(x, y) & 0xFFFFFF);
                pic.setPixel(x, y, bodyShows ? qRgb(0, 0, 0) : full.pixel(x, y));
                mask.setPixel(x, y, bodyShows ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            }
        }
        // The back face is the body itself, and its mask comes out all white because every pixel
        // matched.
        Blit(out, face == kBackFace ? body : pic, at);
        Blit(out, mask, at + QPoint(0, kMaskOffset));
    }
    return out;
}

} // namespace

QPoint FaceCell(int face) {
    // Rows from the top are dots 0, bamboos 1, characters 2, seasons and winds 3, flowers and
    // dragons 4. For example, face 37 is a dragon at (37 − 36 + 4, 4) = (5, 4). Any face above 42
    // maps to the back cell (7, 4), and face 0 or less gives a negative column.
    if (face <= 9) return {face - 1, 2};       // characters
    if (face <= 18) return {face - 10, 1};     // bamboos
    if (face <= 27) return {face - 19, 0};     // dots
    if (face <= 31) return {face - 28, 4};     // flowers
    if (face <= 35) return {face - 32, 3};     // seasons
    if (face <= 38) return {face - 36 + 4, 4}; // dragons
    if (face <= 42) return {face - 39 + 4, 3}; // winds
    return {7, 4};                             // back
}

QImage RenderFace(const Theme& t, int face, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // Black lies under the painting, and the scale maps the 40 x 50 face units onto w x h pixels.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(w / kFaceW, h / kFaceH);
    PaintFace(p, t, face);
    return img;
}

QImage BuildTilesetPicture(const Theme& t) {
    return t.storedAs == StoredAs::Grid ? BuildGrid(t) : BuildComposite(t);
}

QString WriteTileset(const Theme& t, const QString& dir) {
    // The picture is converted to 24-bit RGB before writing, so neither the JPEG nor the BMP
    // carries an alpha channel.
    QImage picture = BuildTilesetPicture(t).convertToFormat(QImage::Format_RGB888);
    bool grid = t.storedAs == StoredAs::Grid;
    QString path = QDir(dir).filePath(t.name + (grid ? ".jpg" : ".bmp"));
    QImageWriter writer(path, grid ? "jpeg" : "bmp");
    if (grid) {
        writer.setQuality(t.jpegQuality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(picture)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return {};
    }
    return path;
}

// Returns 44 slots, and slot 0 stays a null QImage.
std::array<QImage, 44> CutTileset(const QImage& source) {
    std::array<QImage, 44> faces;
    QImage picture = source.convertToFormat(QImage::Format_RGB32);
    // The layout is told apart by size alone: exactly 370 x 568 is cut as composite, any other
    // size as a grid.
    if (picture.width() == kCompositeW && picture.height() == kCompositeH) {
        QImage body = picture.copy(QRect(kBodyAt, QSize(40, 50)));
        for (int face = 1; face <= kBackFace; ++face) {
            if (face == kBackFace) {
                faces[face] = body;
                continue;
            }
            QPoint at = CompositeFaceAt(FaceCell(face));
            QImage pic = picture.copy(QRect(at, QSize(40, 50)));
            QImage mask = picture.copy(QRect(at + QPoint(0, kMaskOffset), QSize(40, 50)));
            QImage work(40, 50, QImage::Format_RGB32);
            // Rebuilds each pixel as (body AND mask) OR pic. Where the mask is white, pic is black
            // and the body shows; where the mask is black, the body is zeroed and pic shows. The
            // top byte is set so every pixel is opaque.
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 40; ++x)
                    work.setPixel(x, y,
                                  ((body.pixel(x, y) & mask.pixel(x, y)) | pic.pixel(x, y)) |
                                      0xFF000000u);
            faces[face] = work;
        }
    } else {
        // Cell size comes from integer division, so a 1441-pixel-wide picture gives w = 160 and
        // its leftover column is never read.
        const int w = picture.width() / 9, h = picture.height() / 5;
        for (int face = 1; face <= kBackFace; ++face) {
            QPoint c = FaceCell(face);
            faces[face] = picture.copy(c.x() * w, c.y() * h, w, h);
        }
    }
    return faces;
}

} // namespace tavuri::art
