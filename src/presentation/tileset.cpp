// Building the working tileset: tile size, faces, labels, sides, mask and coloured copies.
#include "presentation/tileset.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "presentation/picture_types.h"
#include "presentation/resample.h"
#include "presentation/tile_sides.h"

namespace tavuri {
namespace {

// Face 1..43 in face order: dots, bamboos and characters fill rows 0..2 from the bottom of the
// face numbering up, the honours share rows 3 and 4 with the back and the mask.
constexpr std::array<TileCell, BackFace + 1> MakeFaceCells() {
    std::array<TileCell, BackFace + 1> cells{};
    for (int k = 0; k < 9; ++k) {
        cells[1 + k] = {k, 2};  // characters
        cells[10 + k] = {k, 1}; // bamboos
        cells[19 + k] = {k, 0}; // dots
    }
    for (int k = 0; k < 4; ++k) {
        cells[28 + k] = {k, 4};     // flowers
        cells[32 + k] = {k, 3};     // seasons
        cells[39 + k] = {4 + k, 3}; // winds
    }
    for (int k = 0; k < 3; ++k)
        cells[36 + k] = {4 + k, 4}; // dragons
    cells[BackFace] = TileBackCell;
    return cells;
}
constexpr std::array<TileCell, BackFace + 1> FaceCells = MakeFaceCells();

constexpr std::array<const char*, 16> HonourLabels{"BAM", "PLUM", "MUM", "ORC", "WIN", "SPR",
                                                   "SUM", "AUT",  "D1",  "D2",  "D3",  "N",
                                                   "S",   "E",    "W",   ""};

// The composite picture: 40 x 50 faces on a 41 x 51 grid, their masks 312 pixels lower, and
// the plain tile body used under every face.
constexpr int CompositeFaceWidth = 40, CompositeFaceHeight = 50;
constexpr int CompositeMaskOffset = 312;
constexpr QPoint CompositeBody{6, 256};

QRgb FromColorRef(std::uint32_t c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Copies a rectangle of src at (sx, sy) to dst at (dx, dy), cut to both pictures.
void CopyRect(const QImage& src, int sx, int sy, int w, int h, QImage& dst, int dx, int dy) {
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0) return;
    for (int y = 0; y < h; ++y)
        std::memcpy(dst.scanLine(dy + y) + dx * 3, src.constScanLine(sy + y) + sx * 3,
                    static_cast<size_t>(w) * 3);
}

void SetPixelClipped(QImage& image, int x, int y, QRgb color) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, color);
}

// Draws a picture at (x, y), or stretched nearest-neighbour over w x h pixels.
void DrawPicture(QImage& target, const QImage& picture, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            SetPixelClipped(target, x + i, y + j,
                            picture.pixel(i * picture.width() / w, j * picture.height() / h));
}
void DrawPicture(QImage& target, const QImage& picture, int x, int y) {
    DrawPicture(target, picture, x, y, picture.width(), picture.height());
}

// Replaces the 4-connected area of the colour found at (x, y) by fill, without leaving the
// region that inside() accepts (the side strips), so a face that happens to use the side colour
// next to a side is never painted over.
template <typename Inside> void FloodFill(QImage& image, int x, int y, QRgb fill, Inside&& inside) {
    if (!inside(x, y) || x >= image.width() || y >= image.height()) return;
    const QRgb target = image.pixel(x, y) | 0xFF000000;
    fill |= 0xFF000000;
    if (target == fill) return;
    std::vector<QPoint> stack{{x, y}};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= image.width() || p.y() >= image.height() ||
            !inside(p.x(), p.y()) || (image.pixel(p) | 0xFF000000) != target)
            continue;
        image.setPixel(p, fill);
        stack.push_back({p.x() + 1, p.y()});
        stack.push_back({p.x() - 1, p.y()});
        stack.push_back({p.x(), p.y() + 1});
        stack.push_back({p.x(), p.y() - 1});
    }
}

// Multiplies a pixel's channels by f, rounding half to even and capping at 255.
void Shade(QImage& image, int x, int y, double f) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    uchar* p = image.scanLine(y) + x * 3;
    for (int k = 0; k < 3; ++k)
        p[k] = static_cast<uchar>(std::min<long>(255, std::max<long>(0, std::lrint(p[k] * f))));
}

std::array<uchar, 256> ScaleTable(double factor) {
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<uchar>(std::min<long>(255, std::lrint(v * factor)));
    return table;
}

} // namespace

TileCell FaceCell(int face) {
    return face >= 1 && face <= BackFace ? FaceCells[face] : TileBackCell;
}

const char* RomanizedLabel(int face) {
    static constexpr std::array<const char*, 9> Numbers{"1", "2", "3", "4", "5",
                                                        "6", "7", "8", "9"};
    if (face >= 1 && face <= 27) return Numbers[(face - 1) % 9];
    if (face >= 28 && face <= 42) return HonourLabels[face - 28];
    return "";
}

std::optional<TileSize> ComputeTileSize(QSize tilesetPicture, QSize gamePicture,
                                        const TilesetOptions& options) {
    int p = tilesetPicture.width() / TilesetColumns;
    int q = tilesetPicture.height() / TilesetRows;
    if (p <= 0 || q <= 0) return std::nullopt;
    if (tilesetPicture == CompositeTilesetSize) {
        p = CompositeFaceWidth;
        q = CompositeFaceHeight;
    }
    TileSize size{p, q};
    if (options.StretchTileset) {
        size.Width = std::max(0, gamePicture.width()) / 17;
        size.Height = std::max(0, gamePicture.height()) / 10;
        if (options.KeepRatio) {
            // W/H > p/q, compared without division.
            if (static_cast<double>(size.Width) * q > static_cast<double>(size.Height) * p)
                size.Width = static_cast<int>(static_cast<double>(size.Height) / q * p);
            else
                size.Height = static_cast<int>(static_cast<double>(size.Width) / p * q);
        }
    }
    if (size.Width % 2 != 0) ++size.Width;
    return size;
}

void Tileset::SetPicture(const QImage& picture) {
    picture_ = picture.format() == PictureFormat ? picture : picture.convertToFormat(PictureFormat);
    pictureSize_ = picture_.size();
    fileBytes_.clear();
}

void Tileset::SetPicture(const TilesetPictureFile& file) {
    SetPicture(file.Picture);
    // A bitmap file is about as large as the picture: then the picture is kept.
    if (!picture_.isNull() &&
        static_cast<qsizetype>(file.Bytes.size()) * 2 < picture_.sizeInBytes()) {
        fileBytes_ = file.Bytes;
        fileJpeg_ = file.Jpeg;
    }
}

void Tileset::BuildFace(const QImage& picture, int face, bool stretch, uchar* bits,
                        qsizetype bytesPerLine) const {
    const TileCell cell = FaceCell(face);
    const int p = picture.width() / TilesetColumns, q = picture.height() / TilesetRows;
    QImage work;
    if (picture.size() == CompositeTilesetSize) {
        work = picture.copy(CompositeBody.x(), CompositeBody.y(), CompositeFaceWidth,
                            CompositeFaceHeight);
        if (face != BackFace) {
            const int fx = 41 * cell.Column + 1, fy = 51 * cell.Row + 1;
            for (int y = 0; y < CompositeFaceHeight; ++y) {
                uchar* w = work.scanLine(y);
                const uchar* f = picture.constScanLine(fy + y) + fx * 3;
                const uchar* m = picture.constScanLine(fy + CompositeMaskOffset + y) + fx * 3;
                for (int k = 0; k < CompositeFaceWidth * 3; ++k)
                    w[k] = (w[k] & m[k]) | f[k];
            }
        }
    } else {
        // The source cell, read in place.
        work = QImage(picture.constScanLine(q * cell.Row) + p * cell.Column * 3, p, q,
                      picture.bytesPerLine(), PictureFormat);
    }
    const int w = size_.Width, h = size_.Height;
    if (w <= 0 || h <= 0) return;
    QImage scaled(w, h, PictureFormat);
    if (scaled.isNull()) return;
    scaled.fill(Qt::black);
    if (stretch) {
        ResampleBitmap(work, scaled, ResampleFilter::Lanczos3, 3.0f); // a failure leaves black
    } else {
        CopyRect(work, 0, 0, work.width(), work.height(), scaled, 0, 0);
        // The column added to make the width even repeats the face's last column.
        for (int x = work.width(); x < w && work.width() > 0; ++x)
            CopyRect(work, work.width() - 1, 0, 1, work.height(), scaled, x, 0);
    }
    const QPoint origin = CellOrigin(cell);
    for (int y = 0; y < h; ++y)
        std::memcpy(bits + (origin.y() + y) * bytesPerLine + (origin.x() + TileSide) * 3,
                    scaled.constScanLine(y), static_cast<size_t>(w) * 3);
}

bool Tileset::ChangeTexture(QSize gamePicture, const TilesetOptions& options,
                            const Progress& progress) {
    const std::optional<TileSize> size = ComputeTileSize(pictureSize_, gamePicture, options);
    if (!size) return false;
    QImage picture = picture_;
    if (picture.isNull() && !fileBytes_.empty()) {
        picture = DecodeTilesetPicture(fileBytes_, fileJpeg_);
        if (picture.format() != PictureFormat) picture = picture.convertToFormat(PictureFormat);
    }
    if (picture.size() != pictureSize_) return false;
    const QSize cells((size->Width + TileSide) * TilesetColumns,
                      (size->Height + TileSide) * TilesetRows);
    QImage bitmap(cells, PictureFormat);
    if (bitmap.isNull()) return false;
    bitmap.fill(Qt::black);
    size_ = *size;
    bitmap_ = bitmap;

    // The faces are independent and each lands in its own cell: two threads share them. Only
    // this thread reports progress.
    uchar* const bits = bitmap_.bits();
    const qsizetype bytesPerLine = bitmap_.bytesPerLine();
    std::atomic<int> next{1}, done{0};
    const auto work = [&](bool report) {
        for (int face = next++; face <= BackFace; face = next++) {
            BuildFace(picture, face, options.StretchTileset, bits, bytesPerLine);
            const int count = ++done;
            if (report && progress) progress(count);
        }
    };
    {
        std::optional<std::jthread> helper;
        if (std::thread::hardware_concurrency() > 1) helper.emplace(work, false);
        work(true);
    }
    if (progress) progress(BackFace);
    if (!fileBytes_.empty()) picture_ = QImage();
    DrawLabels(options);
    ChangeBorders(options);
    return true;
}

void Tileset::DrawLabels(const TilesetOptions& options) {
    // Text needs the application's font machinery; without it the labels are left out.
    if (!options.ShowRomanized ||
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QPainter painter(&bitmap_);
    QFont font;
    font.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(size_.Width < 40 ? 7 : 8);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int face = 1; face < BackFace; ++face) {
        const QPoint origin = CellOrigin(FaceCell(face));
        const QRect faceRect(origin.x() + TileSide, origin.y(), size_.Width, size_.Height);
        painter.setClipRect(faceRect);
        painter.drawText(faceRect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(RomanizedLabel(face)));
    }
}

void Tileset::DrawSides(const TilesetOptions& options) {
    const int w = size_.Width, h = size_.Height;
    DrawPicture(bitmap_, SidePicture(112), 0, 0);
    DrawPicture(bitmap_, SidePicture(113), 0, 7, TileSide, h - 7);
    DrawPicture(bitmap_, SidePicture(114), 0, h);
    DrawPicture(bitmap_, SidePicture(115), 7, h, w - 7, TileSide);
    DrawPicture(bitmap_, SidePicture(116), w, h);

    // The player's colour replaces the side colour on the left side, then on the bottom side.
    const auto inSides = [w, h](int x, int y) {
        return x >= 0 && y >= 0 &&
               ((x < TileSide && y < h + TileSide) ||
                (y >= h && y < h + TileSide && x < w + TileSide));
    };
    const QRgb border = FromColorRef(options.BorderColor);
    FloodFill(bitmap_, 5, 5, border, inSides);
    FloodFill(bitmap_, w + 1, h + 1, border, inSides);

    if (options.CoolBackground) {
        for (int y = 0; y <= h + 5; ++y)
            for (int x = std::max(0, 5 - y); x <= std::min(5, h + 5 - y); ++x)
                Shade(bitmap_, x, y, (20 * std::sin((y - 15) * 0.1) + 60 + 10 * x) / 100);
        for (int k = 0; k < TileSide; ++k)
            for (int x = 6 - k; x <= std::min(w + 6 - k, w + 5); ++x)
                Shade(bitmap_, x, h + k, (20 * std::sin((x + 5) / 7.0) + 120 - 15 * k) / 100);
    }
}

void Tileset::ChangeBorders(const TilesetOptions& options) {
    if (bitmap_.isNull()) return;
    const int w = size_.Width, h = size_.Height;
    DrawSides(options);

    // Every cell but the mask gets the sides of cell (0, 0).
    for (int j = 0; j < TilesetRows; ++j)
        for (int i = 0; i < TilesetColumns; ++i) {
            const TileCell cell{i, j};
            if (cell == MaskCell || (i == 0 && j == 0)) continue;
            const QPoint o = CellOrigin(cell);
            CopyRect(bitmap_, 0, 0, TileSide, h + TileSide, bitmap_, o.x(), o.y());
            CopyRect(bitmap_, 0, h, w + TileSide, TileSide, bitmap_, o.x(), o.y() + h);
        }

    // The mask: black where the tile is opaque, white in the two cut corners.
    const QPoint m = CellOrigin(MaskCell);
    for (int y = 0; y < h + TileSide; ++y)
        std::memset(bitmap_.scanLine(m.y() + y) + m.x() * 3, 0,
                    static_cast<size_t>(w + TileSide) * 3);
    DrawPicture(bitmap_, SidePicture(110), m.x(), m.y());
    DrawPicture(bitmap_, SidePicture(111), m.x() + w + 1, m.y() + h + 1);

    ++generation_;
}

QImage Tileset::MarkedCell(TileCell cell, TileMark mark) const {
    static const std::array<uchar, 256> Selected = ScaleTable(0.78);
    static const std::array<uchar, 256> Lit = ScaleTable(1.18);
    const std::array<uchar, 256>& table = mark == TileMark::Selected ? Selected : Lit;
    const QPoint o = CellOrigin(cell);
    QImage marked = bitmap_.copy(o.x(), o.y(), size_.Width + TileSide, size_.Height + TileSide);
    const int bytes = marked.width() * 3;
    for (int y = 0; y < marked.height(); ++y) {
        uchar* p = marked.scanLine(y);
        for (int k = 0; k < bytes; ++k)
            p[k] = table[p[k]];
    }
    return marked;
}

} // namespace tavuri
