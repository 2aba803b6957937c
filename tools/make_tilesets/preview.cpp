// Preview sheets built the way the game builds its working tileset and paints its board.
#include "preview.h"

#include "faces.h"
#include "tileset_files.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tavuri::art {
namespace {

// The side and mask pictures, top row first: K black, O outline, S side colour, W white.
const char* const kTop[] = {"KKKKKK", "KKKKKO", "KKKKOS", "KKKOSS", "KKOSSS", "KOSSSS", "OSSSSS"};
const char* const kLeft[] = {"OSSSSS", "OSSSSS"};
const char* const kCorner[] = {"OSSSSOO", "OSSSOOS", "OSSOOSS", "OSOOSSS", "OOOSSSS", "OOOOOOO"};
const char* const kBottom[] = {"SS", "SS", "SS", "SS", "SS", "OO"};
const char* const kEnd[] = {"SSSSSO", "SSSSOK", "SSSOKK", "SSOKKK", "SOKKKK", "OKKKKK"};
const char* const kMaskTop[] = {"WWWWWW", "WWWWWK", "WWWWKK", "WWWKKK", "WWKKKK", "WKKKKK"};
const char* const kMaskEnd[] = {"KKKKW", "KKKWW", "KKWWW", "KWWWW", "WWWWW"};

const QRgb kBorder = qRgb(0xDC, 0x9E, 0x3C); // the game's default border colour

template <std::size_t N> QImage Picture(const char* const (&rows)[N]) {
    QImage img(int(std::strlen(rows[0])), int(N), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            char k = rows[y][x];
            img.setPixel(x, y,
                         k == 'K'   ? qRgb(0, 0, 0)
                         : k == 'W' ? qRgb(255, 255, 255)
                         : k == 'O' ? qRgb(0x63, 0x63, 0x31)
                                    : kBorder);
        }
    }
    return img;
}

const char* const kLabels[] = {
    "",    "1",   "2",   "3",   "4",   "5",   "6",  "7",  "8",  "9", "1", "2", "3", "4",   "5",
    "6",   "7",   "8",   "9",   "1",   "2",   "3",  "4",  "5",  "6", "7", "8", "9", "BAM", "PLUM",
    "MUM", "ORC", "WIN", "SPR", "SUM", "AUT", "D1", "D2", "D3", "N", "S", "E", "W", ""};

struct Working {
    QImage cells;
    int w, h;
    QRect Cell(QPoint c) const { return {c.x() * (w + 6), c.y() * (h + 6), w + 6, h + 6}; }
};

Working BuildWorking(const std::array<QImage, 44>& faces, int w, int h, bool labels) {
    Working wk{QImage(9 * (w + 6), 5 * (h + 6), QImage::Format_RGB32), w, h};
    wk.cells.fill(Qt::black);
    QPainter p(&wk.cells);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont small("Liberation Sans");
    small.setPixelSize(w < 40 ? 7 : 8);
    small.setStyleStrategy(QFont::NoAntialias);
    p.setFont(small);
    for (int face = 1; face <= kBackFace; ++face) {
        QRect cell = wk.Cell(FaceCell(face));
        QImage scaled = faces[face].scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(cell.topLeft() + QPoint(6, 0), scaled);
        if (labels && kLabels[face][0]) {
            p.setPen(Qt::black);
            p.drawText(QRect(cell.x() + 7, cell.y() + 1, w, h), Qt::AlignLeft | Qt::AlignTop,
                       kLabels[face]);
        }
    }
    // Sides in cell (0, 0), then copied into every cell but the mask cell.
    p.drawImage(0, 0, Picture(kTop));
    p.drawImage(QRect(0, 7, 6, h - 7), Picture(kLeft));
    p.drawImage(0, h, Picture(kCorner));
    p.drawImage(QRect(7, h, w - 7, 6), Picture(kBottom));
    p.drawImage(w, h, Picture(kEnd));
    QImage left = wk.cells.copy(0, 0, 6, h + 6), bottom = wk.cells.copy(0, h, w + 6, 6);
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 9; ++i) {
            if (i == 8 && j == 4) continue;
            QRect c = wk.Cell({i, j});
            p.drawImage(c.topLeft(), left);
            p.drawImage(c.topLeft() + QPoint(0, h), bottom);
        }
    }
    QRect mask = wk.Cell({8, 4});
    p.fillRect(mask, Qt::black);
    p.drawImage(mask.topLeft(), Picture(kMaskTop));
    p.drawImage(mask.bottomRight() - QPoint(4, 4), Picture(kMaskEnd));
    return wk;
}

// destination := (destination AND mask) OR cell, as the game paints a tile.
// `gain` shows the darkened (selected) or brightened (lit) copy.
void PaintTile(QImage& board, const Working& wk, int face, int x, int y, double gain = 1) {
    QRect cell = wk.Cell(FaceCell(face)), mask = wk.Cell({8, 4});
    for (int dy = 0; dy < cell.height(); ++dy) {
        int by = y + dy;
        if (by < 0 || by >= board.height()) continue;
        for (int dx = 0; dx < cell.width(); ++dx) {
            int bx = x - 6 + dx;
            if (bx < 0 || bx >= board.width()) continue;
            QRgb d = board.pixel(bx, by);
            QRgb m = wk.cells.pixel(mask.x() + dx, mask.y() + dy);
            QRgb c = wk.cells.pixel(cell.x() + dx, cell.y() + dy);
            if (gain != 1) {
                auto ch = [&](int v) { return std::min(255, int(std::lround(v * gain))); };
                c = qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
            }
            board.setPixel(bx, by, ((d & m) | c) | 0xFF000000u);
        }
    }
}

QImage Backdrop(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0x3B, 0x7A, 0x8C));
    g.setColorAt(1, QColor(0x1C, 0x45, 0x55));
    p.fillRect(img.rect(), g);
    return img;
}

// The 43 faces in their tileset places with a gap, then a small stacked board.
QImage Sheet(const Working& wk) {
    const int w = wk.w, h = wk.h, gap = 6;
    const int sheetW = 9 * (w + 6 + gap) + 2 * gap, sheetH = 5 * (h + 6 + gap);
    const int boardRows = 4, boardCols = 12;
    QImage img = Backdrop(std::max(sheetW, boardCols * w + 40), sheetH + boardRows * h + 60);
    for (int i = 8; i >= 0; --i) {
        for (int j = 0; j < 5; ++j) {
            for (int face = 1; face <= kBackFace; ++face) {
                if (FaceCell(face) != QPoint(i, j)) continue;
                PaintTile(img, wk, face, gap + 6 + i * (w + 6 + gap), gap + j * (h + 6 + gap));
            }
        }
    }
    // A little pyramid, painted level by level, right-hand columns first, as the game does.
    struct Place {
        int c, r, l;
    };
    std::vector<Place> places;
    for (int r = 0; r < boardRows; ++r)
        for (int c = 0; c < boardCols; ++c)
            places.push_back({2 * c, 2 * r, 0});
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            places.push_back({2 * c + 6, 2 * r + 2, 1});
    for (int c = 0; c < 2; ++c)
        places.push_back({2 * c + 10, 3, 2});
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.l != b.l) return a.l < b.l;
        if (a.c != b.c) return a.c > b.c;
        return a.r < b.r;
    });
    const int ox = 24, oy = sheetH + 30;
    int k = 0;
    for (const Place& pl : places) {
        int face = 1 + (k * 17) % 42;
        double gain = k == 3 || k == 9 ? 0.78 : k == 30 ? 1.18 : 1; // two selected, one lit
        ++k;
        PaintTile(img, wk, face, ox + pl.c * (w / 2) + 6 * pl.l, oy + pl.r * (h / 2) - 6 * pl.l,
                  gain);
    }
    return img;
}

QImage Stack(const std::vector<QImage>& parts, bool sideBySide) {
    int width = 0, height = 0;
    for (const QImage& p : parts) {
        width = sideBySide ? width + p.width() : std::max(width, p.width());
        height = sideBySide ? std::max(height, p.height()) : height + p.height();
    }
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    int at = 0;
    for (const QImage& p : parts) {
        painter.drawImage(sideBySide ? QPoint(at, 0) : QPoint(0, at), p);
        at += sideBySide ? p.width() : p.height();
    }
    return out;
}

} // namespace

bool WritePreviews(const std::vector<Theme>& themes, const QString& tilesetDir,
                   const QString& outDir) {
    QDir().mkpath(outDir);
    std::vector<QImage> small, large, labelled;
    for (const Theme& t : themes) {
        QString file =
            QDir(tilesetDir).filePath(t.name + (t.storedAs == StoredAs::Grid ? ".jpg" : ".bmp"));
        QImage picture(file);
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return false;
        }
        std::array<QImage, 44> faces = CutTileset(picture);
        small.push_back(Sheet(BuildWorking(faces, 40, 50, false)));
        labelled.push_back(Sheet(BuildWorking(faces, 36, 46, true)));
        large.push_back(Sheet(BuildWorking(faces, 80, 100, false)));
        picture.save(QDir(outDir).filePath("full_" + QString(t.name).replace(' ', '_') + ".png"));
    }
    bool ok = true;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        QString stem = QString(themes[i].name).replace(' ', '_');
        ok = ok && small[i].save(QDir(outDir).filePath("p40_" + stem + ".png")) &&
             large[i].save(QDir(outDir).filePath("p80_" + stem + ".png")) &&
             labelled[i].save(QDir(outDir).filePath("plabels_" + stem + ".png")) &&
             small[i]
                 .copy(0, 0, small[i].width(), 5 * 62)
                 .scaled(2 * small[i].width(), 2 * 5 * 62)
                 .save(QDir(outDir).filePath("zoom40_" + stem + ".png"));
    }
    return ok && Stack(small, true).save(QDir(outDir).filePath("preview_40x50.png")) &&
           Stack(labelled, true).save(QDir(outDir).filePath("preview_labels.png")) &&
           Stack(large, false).save(QDir(outDir).filePath("preview_80x100.png"));
}

} // namespace tavuri::art
