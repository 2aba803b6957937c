// Clicko: the seven 38 x 38 piece pictures that Clicks, Slider and Hashira share. A piece's
// 32 x 32 face lies top right (x 6..37, y 0..31); its 6-pixel 3-D edge runs down the left and
// along the bottom, so pieces drawn 32 pixels apart overlap by exactly that edge.
#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace tavuri {

inline constexpr int ClickoCount = 7; // six colours, then Slider's joker
inline constexpr int ClickoSize = 38;
inline constexpr int ClickoEdge = 6;

using ClickoList = std::array<QImage, ClickoCount>;

// Reads pictures 0..6 ("0.png" ..) from a directory; the game's own are built in under
// ":/clicko". A picture that cannot be read stays null, and drawing it draws nothing.
ClickoList LoadClicko(const QString& directory = QStringLiteral(":/clicko"));

} // namespace tavuri
