// Painting the hall-of-fame side panel.
#include "presentation/hall_panel_picture.h"

#include <QPainter>

#include "board/random.h"
#include "persistence/hall_text.h"
#include "presentation/named_font.h"

namespace tavuri {

namespace {

// With no backdrop picture, fills from `top` down in dark blue. Otherwise stacks up to three
// copies from y = 0, skipping those wholly above `top` and stopping at `height`. Example: a
// 200-high backdrop, top 380 and height 469 skips y 0 and draws at y 200 and 400.
void DrawBackdrop(QPainter& p, const QImage& backdrop, int height, int top = 0) {
    if (backdrop.isNull()) {
        p.fillRect(QRect(0, top, HallPanelWidth, height - top), QColor(0, 0, 96));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const int y = i * backdrop.height();
        if (y >= height) break;
        if (y + backdrop.height() <= top) continue;
        p.drawImage(0, y, backdrop);
    }
}

// Text is left-aligned in a box twice the panel's width, so whatever passes the panel's right edge
// falls off the picture.
void Text(QPainter& p, int x, int y, const QString& text) {
    p.drawText(QRect(x, y, HallPanelWidth * 2, 40), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

// Example: at height 500, with girls shown in Rivers, the shift is 90. With the current tile also
// shown in Solitaire it is 10, and in TwoPlayer it is 20.
int HallPanelShift(int height, bool showGirls, bool showCurrentTile, GameMode mode) {
    if (height <= 467) return 92;
    if (height >= 568) return 30;
    if (showGirls && !(showCurrentTile && mode == GameMode::Solitaire) &&
        mode != GameMode::TwoPlayer)
        return 90;
    if (mode == GameMode::TwoPlayer) return 20;
    if (showCurrentTile) return 10;
    return -20;
}

bool HallPanelShowsPicture(int shift) {
    return shift == 30 || shift == 90;
}

int HallPanelPictureIndex(const HallPanelMood& mood, RandomGenerator& random) {
    const GameMode m = mood.Mode;
    if (mood.Ombrel) {
        if (m == GameMode::Clicks || m == GameMode::Hashira) return 13;
        if (m == GameMode::Solitaire || m == GameMode::Slider) return 14;
        if (m == GameMode::Rivers || m == GameMode::Memory) return 15;
        return 12;
    }
    // `moves` is moves left per tile left, compared with thresholds scaled by the starting count.
    // Example: Solitaire with 144 at start, 72 left and 1 move gives 1/72 < 3/144, so picture 11.
    const double left = mood.TilesLeft;
    // A start count of 0 is treated as 1, and `moves` is 0 with no tiles left, so neither ratio
    // divides by zero.
    const double atStart = mood.TilesAtStart > 0 ? mood.TilesAtStart : 1;
    const double moves = left > 0 ? mood.MovesLeft / left : 0;
    switch (m) {
    case GameMode::Solitaire:
        if (mood.TilesLeft == 0) return 9;
        if (moves < 3 / atStart) return 11;
        return moves <= 7 / atStart ? 9 : 10;
    case GameMode::Rivers:
        return mood.Seconds <= 120 ? 7 : mood.Seconds <= 240 ? 6 : 8;
    case GameMode::Memory:
        return mood.Seconds <= 60 ? 7 : mood.Seconds <= 120 ? 6 : 8;
    case GameMode::Clicks:
        if (mood.TilesLeft == 0) return 3;
        if (moves < 7 / atStart) return 5;
        return moves < 25 / atStart ? 3 : 4;
    case GameMode::Slider:
        return mood.TilesLeft > 60 ? 11 : mood.TilesLeft >= 30 ? 9 : 10;
    case GameMode::Hashira:
        return 16 + random.Random(3);
    default:
        return 1;
    }
}

QImage PaintHallPanel(const HallPanelInput& in) {
    // The height is at least 1, so the panel picture is never zero-sized.
    const int h = std::max(in.Height, 1);
    QImage panel(HallPanelWidth, h, QImage::Format_RGB32);
    QPainter p(&panel);
    DrawBackdrop(p, in.Backdrop, h);
    const int s = HallPanelShift(h, in.ShowGirls, in.ShowCurrentTile, in.Mode);
    // The title is drawn only for shifts below 90, so it is hidden at 90 and 92. At shift 30 its
    // two lines sit at y 20 and 40.
    if (s < 90) {
        QFont title = NamedFont(QStringLiteral("Comic Sans MS"), 10);
        title.setBold(true);
        p.setFont(title);
        p.setPen(Qt::yellow);
        p.drawText(QRect(0, 50 - s, HallPanelWidth, 20), Qt::AlignHCenter | Qt::AlignTop,
                   in.TitleTop);
        p.drawText(QRect(0, 70 - s, HallPanelWidth, 20), Qt::AlignHCenter | Qt::AlignTop,
                   in.TitleBottom);
    }
    // The mascot sits 166 pixels above the bottom, only where the shift leaves room, girls are on
    // and this is not the first show.
    if (HallPanelShowsPicture(s) && in.ShowGirls && !in.FirstShow && !in.Picture.isNull())
        p.drawImage(0, h - 166, in.Picture);
    QFont font(QStringLiteral("Verdana"), 9);
    // Rank i puts its name at y = 27 i - s + 81 and its value 13 pixels lower. At shift 30, rank 1
    // is at y 78 and 91. Empty records are skipped but keep their gap, and the player's own rank
    // is italic.
    for (int i = 1; i <= 10; ++i) {
        const HallRecord& record = in.Records[static_cast<std::size_t>(i - 1)];
        if (record.IsEmpty()) continue;
        font.setBold(true);
        font.setItalic(i == in.HallRank);
        p.setFont(font);
        p.setPen(Qt::white);
        Text(p, 15, 27 * i - s + 81, QString::fromStdString(std::string(record.Name())));
        font.setItalic(false);
        font.setBold(false);
        p.setFont(font);
        p.setPen(Qt::cyan);
        Text(p, 32, 27 * i - s + 94, QString::fromStdString(HallPanelValue(in.Category, record)));
    }
    return panel;
}

void PaintTwoPlayerStrip(QImage& panel, const QImage& backdrop, const std::string& time1,
                         const std::string& time2, bool playerTwoToMove, bool moverLabelShown,
                         const QString& player1, const QString& player2) {
    if (panel.isNull()) return;
    QPainter p(&panel);
    // The clip keeps the backdrop and labels to the strip y 380..468, so the ranks above are
    // untouched.
    p.setClipRect(0, 380, HallPanelWidth, 89);
    DrawBackdrop(p, backdrop, std::min(panel.height(), 469), 380);
    const bool blinkOn = moverLabelShown;
    QFont label(QStringLiteral("Arial"), 12);
    label.setBold(true);
    p.setFont(label);
    // The label of the player not to move is always drawn. The mover's label appears only while
    // `blinkOn`, so it blinks while the other stays steady.
    if (playerTwoToMove || blinkOn) {
        p.setPen(Qt::yellow);
        Text(p, 8, 382, player1);
    }
    if (!playerTwoToMove || blinkOn) {
        p.setPen(Qt::cyan);
        Text(p, 8, 424, player2);
    }
    p.setFont(QFont(QStringLiteral("Arial"), 10));
    p.setPen(Qt::white);
    Text(p, 30, 402, QString::fromStdString(time1));
    Text(p, 30, 444, QString::fromStdString(time2));
}

} // namespace tavuri
