// Paints the stacked board into the off-screen board picture: background, tiles in painting
// order with their sides and transparent corners, marks and shadows, for the whole picture or
// only a small rectangle around a tile that changed.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "presentation/board_view.h"
#include "presentation/shadows.h"
#include "presentation/tileset.h"

namespace tavuri {

// What a repaint reaches beyond the board picture; every hook may be left empty.
struct RenderHooks {
    // Runs first: repaints the hall-of-fame panel when it is marked for it.
    std::function<void()> RefreshPanel;
    // The board is empty and the clock has run: the controller ends the game. Nothing is
    // painted while this is the case.
    std::function<void()> BoardCleared;
    // Clicks and Slider paint their own boards (Clicks into the board picture).
    std::function<void(QImage& boardBitmap, const QRect& area)> RedrawClicks;
    std::function<void()> RedrawSlider;
    // The area of the board picture that changed, to be copied to the game picture.
    std::function<void(const QRect& area)> Present;
};

// The three partial repaints around a tile.
enum class RepaintKind { Tile, Pointer, Ghost };

class BoardRenderer {
public:
    BoardRenderer(const Board& board, const BoardGeometry& geometry, const Tileset& tileset,
                  const BoardView& view);

    // The board picture follows the game picture's size; the new picture is black until the
    // next repaint.
    void Resize(QSize gamePicture);
    // The prepared background every repaint starts from (a picture of the game picture's
    // size; what it does not cover is black).
    void SetBackground(const QImage& backgroundBitmap);

    RenderHooks Hooks;

    // Recomposes the dirty rectangle (normally the whole picture) and presents it.
    void Redraw();
    void FullRedraw();
    // Repaint the neighbourhood of tile t: after a selection, deselection, move or removal
    // (RedrawTile; call it before the tile's place is cleared) or a move of the pointer mark
    // (HLRedrawTile). A tile that is not on the board repaints nothing.
    void RedrawTile(int tile);
    void HLRedrawTile(int tile);
    // The same around a 0-based place (the editor's old and new ghost tile).
    void RedrawPlace(RepaintKind kind, int column0, int row0, int level0);

    // Paints the tile number `tile` at the 0-based place into the board picture, cut to the
    // dirty rectangle (tile 0 is the editor's empty ghost place).
    void ShowIt(int column0, int row0, int level0, int tile);

    const QImage& BoardBitmap() const { return bitmap_; }
    // The rectangle the next Redraw recomposes; nothing means the whole picture.
    std::optional<QRect> DirtyRect() const { return dirty_; }

    // The rectangle a partial repaint covers for a tile drawn at (x, y): the classic
    // neighbourhood, widened where larger tiles reach past it (the tile's own box, the
    // bottom side of the tile above-left that it cuts, and the shadows it casts).
    QRect RepaintRect(RepaintKind kind, int x, int y) const;

private:
    void Repaint(const QRect& area);
    void CopyBackground();
    void PaintTiles();
    void PaintTile(int column0, int row0, int level0, int tile);
    void UpdateMaskSpans();
    void PaintCell(const QImage& source, QPoint cell, int srcX, int srcY, int width, int height,
                   int x, int y, bool masked);
    void DrawPointerRect(int x, int y, int width, int height, QRgb color);
    void InvertRect(int x, int y, int width, int height);
    void PaintShadow(int column, int row, int level, int x, int y);
    bool HoldsPaintedTile(int column, int row, int level) const;
    bool IsGhost(int column0, int row0, int level0) const;

    const Board& board_;
    const BoardGeometry& geometry_;
    const Tileset& tileset_;
    const BoardView& view_;

    QImage bitmap_;
    QImage background_;
    std::optional<QRect> dirty_;
    QRect clip_; // the dirty rectangle cut to the picture, during a repaint
    ShadowShapes shadows_;
    // Per row of the mask cell, the bytes [first, end) that hold its transparent corners.
    std::vector<std::pair<int, int>> maskSpans_;
    std::uint64_t maskGeneration_ = 0;
};

} // namespace tavuri
