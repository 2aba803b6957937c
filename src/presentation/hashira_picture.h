// Hashira's pictures: the well (198 x 369) painted from the game's state on every step, and
// the next piece `NextPic`.
#pragma once

#include <QImage>

#include <array>

#include "games/hashira/hashira_well.h"
#include "presentation/clicko.h"

namespace tavuri {

inline constexpr int DigitCount = 10;
inline constexpr int DigitWidth = 20, DigitHeight = 22;
using DigitList = std::array<QImage, DigitCount>; // `Digitaux`: the digits 0..9 of the points

// Reads the digit pictures 0..9 ("0.png" ..) from a directory; the game's own are built in.
DigitList LoadDigitaux(const QString& directory = QStringLiteral(":/digitaux"));

struct WellArt {
    ClickoList Clicko;
    DigitList Digitaux;
};

// Converts the pictures once to the format the well is painted with.
WellArt PrepareWellArt(const ClickoList& clicko, const DigitList& digits);

struct WellOptions {
    bool AnimateBackground = true; // "Animate Background in Hashira"
    bool AnimateChain = true;      // "Animate Chain Reactions in Hashira"
};

// Paints the well into `well` (made 198 x 369, RGB32, when it is not): the background strip
// from BackgroundOffset (wrapping round the background's right edge) or black, the tiles
// column by column from the right, top to bottom (a matched tile hidden while PhaseTicks is
// odd), and the waving points while a chain is shown. The picture is made only once.
void PaintWell(QImage& well, const HashiraWell& state, const WellOptions& options,
               const QImage& background, const WellArt& art);

// `NextPic`: 38 x 102, silver, with the next piece's pictures at y = 0, 32 and 64 when shown.
QImage NextPicture(const std::array<std::int32_t, 3>& next, bool showNext,
                   const ClickoList& clicko);

} // namespace tavuri
