// Board painting: painting order, mask-and-copy, marks, shadows and partial repaints.
#include "presentation/board_renderer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "board/tile_set.h"
#include "presentation/picture_types.h"

namespace tavuri {
namespace {

// The highest value a board cell holds for a tile that is painted.
constexpr int LastPaintedNumber = 154;

// These are the modes in which Redraw paints tiles from the board; the others go to hooks.
bool BoardMode(GameMode mode) {
    return mode == GameMode::Solitaire || mode == GameMode::TwoPlayer || mode == GameMode::Rivers ||
           mode == GameMode::Memory || mode == GameMode::LayoutEditor;
}

// (d AND m) OR s over n bytes, eight at a time where it can.
void MaskCopy(uchar* d, const uchar* m, const uchar* s, int n) {
    // memcpy does the unaligned eight-byte loads and stores; leftover bytes go one at a time.
    // Where the mask byte is 0 the result is the source byte; where it is 0xFF the source is ORed
    // over what is there.
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        std::uint64_t dv, mv, sv;
        std::memcpy(&dv, d + k, 8);
        std::memcpy(&mv, m + k, 8);
        std::memcpy(&sv, s + k, 8);
        dv = (dv & mv) | sv;
        std::memcpy(d + k, &dv, 8);
    }
    for (; k < n; ++k)
        d[k] = static_cast<uchar>((d[k] & m[k]) | s[k]);
}

// Each entry is v minus ShadowDarkening × times, floored at 0, so a pixel darkened twice looks up
// one table instead of two.
constexpr std::array<uchar, 256> MakeDarkening(int times) {
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<uchar>(std::max(0, v - ShadowDarkening * times));
    return table;
}
// A pixel lies in at most five pieces that darken it separately (on the smallest tiles).
constexpr int MostDarkenings = 5;
// Indexed by darkening count; entry 0 leaves bytes unchanged.
constexpr std::array<std::array<uchar, 256>, MostDarkenings + 1> Darkening{
    MakeDarkening(0), MakeDarkening(1), MakeDarkening(2),
    MakeDarkening(3), MakeDarkening(4), MakeDarkening(5)};

} // namespace

BoardRenderer::BoardRenderer(const Board& board, const BoardGeometry& geometry,
                             const Tileset& tileset, const BoardView& view)
    : board_(board), geometry_(geometry), tileset_(tileset), view_(view) {}

// The new bitmap is black until the next redraw; the background is set separately.
void BoardRenderer::Resize(QSize gamePicture) {
    bitmap_ = QImage(gamePicture, PictureFormat);
    bitmap_.fill(Qt::black);
}

// Converting once here lets CopyBackground copy raw rows of three bytes per pixel.
void BoardRenderer::SetBackground(const QImage& backgroundBitmap) {
    background_ = backgroundBitmap.format() == PictureFormat
                      ? backgroundBitmap
                      : backgroundBitmap.convertToFormat(PictureFormat);
}

// With no dirty area, Redraw clips to the whole bitmap.
void BoardRenderer::FullRedraw() {
    dirty_.reset();
    Redraw();
}

void BoardRenderer::RedrawTile(int tile) {
    const TilePosition p = board_.Place(tile);
    // Board places are 1-based and RedrawPlace takes 0-based; a tile off the board repaints
    // nothing.
    if (p.OnBoard()) RedrawPlace(RepaintKind::Tile, p.Column - 1, p.Row - 1, p.Level - 1);
}

void BoardRenderer::HLRedrawTile(int tile) {
    const TilePosition p = board_.Place(tile);
    if (p.OnBoard()) RedrawPlace(RepaintKind::Pointer, p.Column - 1, p.Row - 1, p.Level - 1);
}

void BoardRenderer::RedrawPlace(RepaintKind kind, int column0, int row0, int level0) {
    Repaint(RepaintRect(kind, geometry_.CoordX(column0, level0), geometry_.CoordY(row0, level0)));
}

// The dirty area lasts for this one Redraw, so later Redraw calls paint the whole bitmap again.
void BoardRenderer::Repaint(const QRect& area) {
    dirty_ = area;
    Redraw();
    dirty_.reset();
}

// Both boxes are given by exclusive right and bottom edges. Example for a Tile with x 100, y 50, w
// 40, h 50: hw 20, hh 25, classic edges 74, 30, 160, 126, i.e. QRect from (74, 30) to (159, 125),
// then united with the reach box.
QRect BoardRenderer::RepaintRect(RepaintKind kind, int x, int y) const {
    const int w = tileset_.TileWidth(), h = tileset_.TileHeight(), hw = w / 2, hh = h / 2;
    const int s = std::max(2, h / 4);
    const auto fromEdges = [](int left, int top, int right, int bottom) {
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    };
    QRect classic, reach;
    switch (kind) {
    case RepaintKind::Tile:
        classic = fromEdges(x + hw - 46, y + hh - 45, x + hw + w, y + hh + h + 1);
        break;
    case RepaintKind::Pointer:
        classic = fromEdges(x + hw - 36, y + hh - 45, x + hw + w + 6, y + hh + h - 7);
        break;
    case RepaintKind::Ghost:
        classic = fromEdges(x + hw - 46, y + hh - 43, x + hw + w + 70, y + hh + h - 15);
        break;
    }
    if (kind == RepaintKind::Pointer) {
        // A pointer mark changes only the tile's own pixels.
        reach = fromEdges(x - TileSide, y, x + w, y + h + TileSide);
    } else {
        // A tile that comes or goes changes its box, the bottom side of the tile above-left
        // that it cuts off, and the shadows it casts on the level below.
        reach = fromEdges(x - hw - TileSide, y, std::max(x + w, x + 2 * hw - 5 + s),
                          std::max(y + h + TileSide, y + 2 * hh + 7 + s));
    }
    return classic.united(reach);
}

void BoardRenderer::Redraw() {
    const GameMode mode = view_.Mode;
    // Paused and Inactive modes paint nothing, not even the panel refresh.
    if (mode == GameMode::Paused || mode == GameMode::Inactive) return;
    if (Hooks.RefreshPanel) Hooks.RefreshPanel();
    // A cleared board after some play time is handed to BoardCleared instead of being painted.
    if (board_.TilesLeft == 0 && mode != GameMode::LayoutEditor && view_.ClearedBoardEnds &&
        view_.ElapsedSeconds > 0) {
        if (Hooks.BoardCleared) Hooks.BoardCleared();
        return;
    }
    clip_ = dirty_ ? dirty_->intersected(bitmap_.rect()) : bitmap_.rect();
    // Slider mode neither copies the background nor presents; its hook paints alone.
    if (mode != GameMode::Slider) CopyBackground();
    if (BoardMode(mode)) {
        PaintTiles();
    } else if (mode == GameMode::Clicks) {
        if (Hooks.RedrawClicks) Hooks.RedrawClicks(bitmap_, clip_);
    } else if (mode == GameMode::Slider) {
        if (Hooks.RedrawSlider) Hooks.RedrawSlider();
    }
    if (mode != GameMode::Slider && Hooks.Present && !clip_.isEmpty()) Hooks.Present(clip_);
}

void BoardRenderer::CopyBackground() {
    if (clip_.isEmpty()) return;
    const QRect covered = clip_.intersected(background_.rect());
    const int bytes = clip_.width() * 3;
    // Rows fully covered by the background copy in one go; any other row goes black first, then
    // receives the part the background covers, so a background smaller than the bitmap leaves
    // black beyond it.
    for (int y = clip_.top(); y <= clip_.bottom(); ++y) {
        uchar* row = bitmap_.scanLine(y) + clip_.left() * 3;
        if (y >= covered.top() && y <= covered.bottom() && covered.width() == clip_.width()) {
            std::memcpy(row, background_.constScanLine(y) + clip_.left() * 3,
                        static_cast<size_t>(bytes));
            continue;
        }
        std::memset(row, 0, static_cast<size_t>(bytes));
        if (y >= covered.top() && y <= covered.bottom() && !covered.isEmpty())
            std::memcpy(bitmap_.scanLine(y) + covered.left() * 3,
                        background_.constScanLine(y) + covered.left() * 3,
                        static_cast<size_t>(covered.width()) * 3);
    }
}

bool BoardRenderer::HoldsPaintedTile(int column, int row, int level) const {
    const int v = board_.Cell(column, row, level);
    // Cell value 0 is empty and values above 154 are not painted.
    return v >= 1 && v <= LastPaintedNumber;
}

bool BoardRenderer::IsGhost(int column0, int row0, int level0) const {
    return view_.GhostTile == GhostPlace{column0, row0, level0};
}

void BoardRenderer::PaintTiles() {
    if (!tileset_.Ready() || clip_.isEmpty()) return;
    shadows_.SetTileSize(tileset_.TileWidth(), tileset_.TileHeight());
    UpdateMaskSpans();
    // Cell coordinates are 1-based here and PaintTile's are 0-based; a ghost place is painted with
    // the cell's value even when no painted tile holds it.
    ForEachCellInPaintingOrder([&](int c, int r, int l) {
        if (HoldsPaintedTile(c, r, l) || IsGhost(c - 1, r - 1, l - 1))
            PaintTile(c - 1, r - 1, l - 1, board_.Cell(c, r, l));
    });
}

// ShowIt paints one tile over the current bitmap, without copying the background or presenting,
// clipped by the dirty area if one is set.
void BoardRenderer::ShowIt(int column0, int row0, int level0, int tile) {
    if (!tileset_.Ready()) return;
    clip_ = dirty_ ? dirty_->intersected(bitmap_.rect()) : bitmap_.rect();
    shadows_.SetTileSize(tileset_.TileWidth(), tileset_.TileHeight());
    UpdateMaskSpans();
    PaintTile(column0, row0, level0, tile);
}

void BoardRenderer::PaintTile(int column0, int row0, int level0, int tile) {
    const int w = tileset_.TileWidth(), h = tileset_.TileHeight(), hw = w / 2;
    const int x = geometry_.CoordX(column0, level0), y = geometry_.CoordY(row0, level0);
    // The tile's box reaches TileSide left of x and TileSide below its face; a box that misses the
    // clip is skipped.
    if (!(x - TileSide <= clip_.right() && x + w > clip_.left() && y <= clip_.bottom() &&
          y + h + TileSide > clip_.top()))
        return;

    const GameMode mode = view_.Mode;
    // Tile 0 is never selected or marked.
    const bool selected = tile != 0 && (tile == view_.Selected1 || tile == view_.Selected2);
    const bool marked =
        tile != 0 && (selected || tile == view_.HintTile1 || tile == view_.HintTile2 ||
                      (view_.Highlight == HighlightMode::ColoredTile && tile == view_.HoverTile));
    const bool faceDown = mode == GameMode::LayoutEditor || (mode == GameMode::Memory && !selected);
    const TileCell cell = faceDown ? TileBackCell : FaceCell(TileFace(tile));

    const QImage* source = &tileset_.TilesetBitmap();
    QPoint origin = tileset_.CellOrigin(cell);
    QImage markedCell;
    const bool mayMark = mode != GameMode::Memory && mode != GameMode::LayoutEditor;
    // A marked cell is a separate picture with its own origin (0, 0); under Invert or a shown path
    // the plain cell is used and marking comes later.
    if (mayMark && !view_.PathFound && marked && !view_.Invert) {
        markedCell = tileset_.MarkedCell(cell, selected ? TileMark::Selected : TileMark::Lit);
        source = &markedCell;
        origin = {0, 0};
    }
    const int column = column0 + 1, row = row0 + 1, level = level0 + 1;
    // The neighbour is checked in 1-based coordinates: one column right and two rows down on the
    // same level.
    if (HoldsPaintedTile(column + 1, row + 2, level) || IsGhost(column0 + 1, row0 + 2, level0)) {
        // The tile below and half a tile right is already painted: the bottom side stops at
        // that tile's slanted left side, whose top end is painted again.
        PaintCell(*source, origin, 0, 0, w + TileSide, h, x - TileSide, y, true);
        PaintCell(*source, origin, 0, h, hw + TileSide, TileSide, x - TileSide, y + h, false);
        // This corner comes from the unmarked tileset cell even when the tile is marked.
        PaintCell(tileset_.TilesetBitmap(), tileset_.CellOrigin(cell), 0, 0, TileSide, TileSide,
                  x - TileSide + hw, y + h, true);
    } else {
        PaintCell(*source, origin, 0, 0, w + TileSide, h + TileSide, x - TileSide, y, true);
    }

    if (mode != GameMode::LayoutEditor) {
        const bool pointer = view_.HoverTile != 0 && tile == view_.HoverTile &&
                             view_.Highlight != HighlightMode::ColoredTile;
        if (mode == GameMode::Memory && faceDown) {
            if (pointer) DrawPointerRect(x, y, w, h, view_.PenColor);
        } else if (!view_.PathFound) {
            if (marked && view_.Invert) InvertRect(x, y + 1, w - 1, h - 1);
            if (pointer) DrawPointerRect(x, y, w, h, view_.PenColor);
        }
    }

    // The top level casts no shadow, as nothing lies above it.
    if (view_.Shadows && level < BoardLevels) PaintShadow(column, row, level, x, y);
}

// Per mask row, the span holds the first and past-the-last nonzero byte; rows with none keep {0,
// 0}. The spans are rebuilt only when the tileset generation changes.
void BoardRenderer::UpdateMaskSpans() {
    if (maskGeneration_ == tileset_.Generation() && !maskSpans_.empty()) return;
    maskGeneration_ = tileset_.Generation();
    const QImage& tiles = tileset_.TilesetBitmap();
    const QPoint mask = tileset_.CellOrigin(MaskCell);
    const int bytes = (tileset_.TileWidth() + TileSide) * 3;
    maskSpans_.assign(static_cast<size_t>(tileset_.TileHeight() + TileSide), {0, 0});
    for (int y = 0; y < static_cast<int>(maskSpans_.size()); ++y) {
        const uchar* m = tiles.constScanLine(mask.y() + y) + mask.x() * 3;
        int first = bytes, last = -1;
        for (int k = 0; k < bytes; ++k)
            if (m[k] != 0) first = std::min(first, k), last = k;
        if (last >= 0) maskSpans_[y] = {first, last + 1};
    }
}

void BoardRenderer::PaintCell(const QImage& source, QPoint cell, int srcX, int srcY, int width,
                              int height, int x, int y, bool masked) {
    // dx and dy shift the source by whatever the clip cut off at the left and top; from is that
    // shift in bytes.
    const QRect target = QRect(x, y, width, height).intersected(clip_);
    if (target.isEmpty()) return;
    const int dx = target.left() - x, dy = target.top() - y;
    const int bytes = target.width() * 3;
    const int from = (srcX + dx) * 3; // first byte of the row inside the cell
    const QImage& tiles = tileset_.TilesetBitmap();
    const QPoint mask = tileset_.CellOrigin(MaskCell);
    uchar* const out = bitmap_.bits();
    const qsizetype outLine = bitmap_.bytesPerLine(), inLine = source.bytesPerLine();
    const uchar* const in = source.constBits();
    const uchar* const maskBits = tiles.constBits();
    const qsizetype maskLine = tiles.bytesPerLine();
    for (int j = 0; j < target.height(); ++j) {
        const int sy = srcY + dy + j;
        uchar* d = out + (target.top() + j) * outLine + target.left() * 3;
        const uchar* s = in + (cell.y() + sy) * inLine + cell.x() * 3 + from;
        // The mask is black (opaque) outside its span, where painting is a plain copy.
        std::pair<int, int> span{0, 0};
        if (masked && sy >= 0 && sy < static_cast<int>(maskSpans_.size())) span = maskSpans_[sy];
        // The span is moved into row-relative bytes and clamped: span {30, 90} with from 60 and
        // bytes 120 gives a 0 and b 30, so 30 bytes are masked and 90 plainly copied.
        const int a = std::clamp(span.first - from, 0, bytes);
        const int b = std::clamp(span.second - from, a, bytes);
        // No mask bytes fall in this part of the row, so it is one plain copy.
        if (a == b) {
            std::memcpy(d, s, static_cast<size_t>(bytes));
            continue;
        }
        const uchar* m = maskBits + (mask.y() + sy) * maskLine + mask.x() * 3 + from;
        std::memcpy(d, s, static_cast<size_t>(a));
        MaskCopy(d + a, m + a, s + a, b - a);
        std::memcpy(d + b, s + b, static_cast<size_t>(bytes - b));
    }
}

void BoardRenderer::DrawPointerRect(int x, int y, int width, int height, QRgb color) {
    // A 3-pixel outline just inside the face: the pen of width 3 centred on the rectangle
    // from (x + 1, y + 1) to (x + width - 1, y + height - 1), right and bottom exclusive.
    const uchar rgb[3] = {static_cast<uchar>(qRed(color)), static_cast<uchar>(qGreen(color)),
                          static_cast<uchar>(qBlue(color))};
    const auto fill = [&](int left, int top, int w, int h) {
        const QRect r = QRect(left, top, w, h).intersected(clip_);
        for (int j = r.top(); j <= r.bottom() && !r.isEmpty(); ++j) {
            uchar* p = bitmap_.scanLine(j) + r.left() * 3;
            for (int i = 0; i < r.width(); ++i, p += 3)
                std::memcpy(p, rgb, 3);
        }
    };
    const int pen = 3;
    // Top and bottom bars span the full width and the side bars fill between them; for width 40
    // and height 50 the sides cover rows y + 3 to y + 46.
    fill(x, y, width, pen);
    fill(x, y + height - pen, width, pen);
    fill(x, y + pen, pen, height - 2 * pen);
    fill(x + width - pen, y + pen, pen, height - 2 * pen);
}

void BoardRenderer::InvertRect(int x, int y, int width, int height) {
    const QRect r = QRect(x, y, width, height).intersected(clip_);
    if (r.isEmpty()) return;
    // Every byte of each channel in the clipped area is flipped.
    for (int j = r.top(); j <= r.bottom(); ++j) {
        uchar* p = bitmap_.scanLine(j) + r.left() * 3;
        for (int k = 0; k < r.width() * 3; ++k)
            p[k] = static_cast<uchar>(~p[k]);
    }
}

void BoardRenderer::PaintShadow(int column, int row, int level, int x, int y) {
    // ShadowPiecesAt returns a bit set of shadow pieces; none means there is nothing to darken.
    const std::uint16_t pieces = ShadowPiecesAt(board_, column, row, level);
    if (pieces == 0) return;
    for (const ShadowRun& run : shadows_.Runs(pieces)) {
        const int py = y + run.Row;
        if (py < clip_.top() || py > clip_.bottom()) continue;
        const int left = std::max(x + run.Left, clip_.left());
        const int right = std::min(x + run.Right, clip_.right());
        if (left > right) continue;
        // A run darkened more than MostDarkenings times uses the darkest table; Left and Right are
        // inclusive offsets from x, clipped to the clip area.
        const std::array<uchar, 256>& table = Darkening[std::min(run.Times, MostDarkenings)];
        uchar* p = bitmap_.scanLine(py) + left * 3;
        for (int k = 0; k < (right - left + 1) * 3; ++k)
            p[k] = table[p[k]];
    }
}

} // namespace tavuri
