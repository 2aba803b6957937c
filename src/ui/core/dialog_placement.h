// Where the game's windows open: the dialogs centred over the game picture or on the screen,
// the main window at its stored bounds, wholly on a screen.
#pragma once

#include <QRect>

#include <vector>

#include "core/preferences.h"

class QWidget;

namespace tavuri {

// left = window left + (picture width - dialog width) div 2, top likewise from the picture's
// top. Without a picture the dialog is centred on the screen.
void CentreOverGamePicture(QWidget& dialog, const QWidget* gamePicture);
void CentreOnScreen(QWidget& dialog);

inline constexpr int SmallestWindowWidth = 320, SmallestWindowHeight = 240;

// The main window's bounds at start: the stored ones when the screen width is the one of the
// last exit, else the stored size centred on the first screen. Then the size shrinks to fit
// and the window moves wholly onto the screen it overlaps most (the first one when it overlaps
// none). Any 32-bit numbers from the file are safe here. screens: the available areas, the
// primary one first (none: a 1024 x 768 screen is assumed).
QRect PlaceStoredWindow(const WindowBounds& stored, bool sameScreenWidth,
                        const std::vector<QRect>& screens);

} // namespace tavuri
