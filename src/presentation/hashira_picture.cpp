// Hashira's well and next-piece pictures.
#include "presentation/hashira_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tavuri {
namespace {

// NextHeight leaves room for three pieces a cell apart, the last one whole.
constexpr int TileTopOffset = 22; // a tile is drawn 22 pixels above its cell's top
constexpr int NextHeight = 2 * CellSize + ClickoSize;

// Columns o.. of the background, wrapping round its right edge; black below its bottom.
void CopyBackgroundStrip(QImage& well, const QImage& background, int offset) {
    // Example: background 300 wide, offset 250: the first pass copies 50 pixels from x 250, then
    // wraps and copies 148 from x 0.
    const int bw = background.width();
    const int rows = std::min(WellHeight, background.height());
    for (int y = 0; y < WellHeight; ++y) {
        auto* dst = reinterpret_cast<quint32*>(well.scanLine(y));
        // Rows below the background are black. A zero-width background also gives black, which
        // avoids a modulo by zero.
        if (y >= rows || bw <= 0) {
            std::fill(dst, dst + WellWidth, 0xFF000000u);
            continue;
        }
        const auto* src = reinterpret_cast<const quint32*>(background.constScanLine(y));
        int x = 0, from = offset % bw;
        while (x < WellWidth) {
            const int n = std::min(WellWidth - x, bw - from);
            std::memcpy(dst + x, src + from, static_cast<size_t>(n) * sizeof(quint32));
            x += n;
            from = 0;
        }
    }
}

} // namespace

DigitList LoadDigitaux(const QString& directory) {
    DigitList digits;
    for (int d = 0; d < DigitCount; ++d)
        digits[static_cast<size_t>(d)] = QImage(directory + QStringLiteral("/%1.png").arg(d));
    return digits;
}

WellArt PrepareWellArt(const ClickoList& clicko, const DigitList& digits) {
    WellArt art;
    for (size_t i = 0; i < clicko.size(); ++i)
        if (!clicko[i].isNull())
            art.Clicko[i] = clicko[i].convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (size_t i = 0; i < digits.size(); ++i)
        if (!digits[i].isNull())
            art.Digitaux[i] = digits[i].convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return art;
}

void PaintWell(QImage& well, const HashiraWell& state, const WellOptions& options,
               const QImage& background, const WellArt& art) {
    // The picture is rebuilt only when its size or format differs, so repeated calls reuse it.
    if (well.width() != WellWidth || well.height() != WellHeight ||
        well.format() != QImage::Format_RGB32)
        well = QImage(WellWidth, WellHeight, QImage::Format_RGB32);
    if (options.AnimateBackground && !background.isNull()) {
        // The strip copier reads 32-bit pixels directly, so other formats are converted first.
        if (background.format() == QImage::Format_RGB32 ||
            background.format() == QImage::Format_ARGB32)
            CopyBackgroundStrip(well, background, state.BackgroundOffset);
        else
            CopyBackgroundStrip(well, background.convertToFormat(QImage::Format_RGB32),
                                state.BackgroundOffset);
    } else {
        well.fill(Qt::black);
    }

    QPainter painter(&well);
    // Columns from the right, each top to bottom, so a tile's 3-D edge lies over the tile to
    // its left and below it.
    std::array<std::int32_t, HashiraStoreSize> order{};
    // Tile records are numbered 1..HashiraTileCount. Each column's tiles are found by X / CellSize
    // and insertion-sorted by Y into `order`, so each is drawn top to bottom.
    for (int column = WellColumns - 1; column >= 0; --column) {
        int count = 0;
        for (std::int32_t n = 1; n <= state.HashiraTileCount; ++n) {
            if (state.Record(n).X / CellSize != column) continue;
            int k = count++;
            while (k > 0 && state.Record(order[static_cast<size_t>(k - 1)]).Y > state.Record(n).Y) {
                order[static_cast<size_t>(k)] = order[static_cast<size_t>(k - 1)];
                --k;
            }
            order[static_cast<size_t>(k)] = n;
        }
        for (int k = 0; k < count; ++k) {
            const HashiraTile& tile = state.Record(order[static_cast<size_t>(k)]);
            // Matched tiles blink: they are skipped on odd phase ticks.
            if (tile.State == TileMatched && state.PhaseTicks % 2 != 0) continue;
            if (tile.Picture < 0 || tile.Picture >= ClickoCount) continue;
            // Y is truncated, and the piece is drawn 22 pixels above it.
            painter.drawImage(tile.X, static_cast<int>(std::trunc(tile.Y)) - TileTopOffset,
                              art.Clicko[static_cast<size_t>(tile.Picture)]);
        }
    }

    // The points of the last check wave and sink while the chain is shown.
    const bool chainShown =
        state.HashiraPhase == PhaseBlinking || state.HashiraPhase == PhaseDropping;
    if (!chainShown || !options.AnimateChain) return;
    char digits[16];
    // The points fill five slots. Three or four digits start in slot 2, so 120 gives " 120 ".
    // Shorter numbers start in slot 1, so 45 gives "45   ". Longer ones keep their first five
    // characters.
    const int length = std::snprintf(digits, sizeof digits, "%d", state.ChainPoints);
    char shown[8] = "     ";
    if (length == 3)
        std::memcpy(shown + 1, digits, 3);
    else if (length == 4)
        std::memcpy(shown + 1, digits, 4);
    else
        std::memcpy(shown, digits, static_cast<size_t>(std::min(length, 5)));
    for (int k = 1; k <= 5; ++k) {
        const char c = shown[k - 1];
        // Blank slots and any non-digit character draw nothing.
        if (c < '0' || c > '9') continue;
        // Each digit bobs up to 25 pixels on a cosine wave shifted per slot, and the row sinks 4
        // pixels per phase tick from 62. Slot x runs 53 for k = 1 to 129 for k = 5.
        const int y =
            static_cast<int>(std::trunc(std::cos(state.FrameCount * 0.25 + k * 0.5) * 25)) +
            4 * state.PhaseTicks + 62;
        painter.drawImage(19 * k + 34, y, art.Digitaux[static_cast<size_t>(c - '0')]);
    }
}

QImage NextPicture(const std::array<std::int32_t, 3>& next, bool showNext,
                   const ClickoList& clicko) {
    QImage picture(ClickoSize, NextHeight, QImage::Format_RGB32);
    // When the next piece is hidden the picture stays plain silver.
    picture.fill(QColor(192, 192, 192));
    if (!showNext) return picture;
    QPainter painter(&picture);
    for (size_t k = 0; k < next.size(); ++k)
        if (next[k] >= 0 && next[k] < ClickoCount)
            painter.drawImage(0, CellSize * static_cast<int>(k),
                              clicko[static_cast<size_t>(next[k])]);
    return picture;
}

} // namespace tavuri
