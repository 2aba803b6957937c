// The picture behind the board, prepared at the game picture's size: a picture file stretched,
// tiled or placed at the top-left, or a solid colour shaded into a vertical gradient.
#pragma once

#include "core/game_mode.h"

#include <QColor>
#include <QImage>

#include <string>

namespace tavuri {

// A picture over a background of the given size. Stretched: resampled over all of it with the
// Triangle filter (a picture that cannot be resampled leaves it black, unreported). Otherwise a
// picture smaller in either direction is repeated from the top-left corner, and a larger one
// shows only its top-left part.
QImage FitBackground(QImage picture, QSize size, bool stretch);

// The solid colour: with the gradient, 256 bands from the colour at the top to black in the
// last visible band; without it, one plain colour.
QImage SolidBackground(QSize size, QColor colour, bool gradient);

enum class BackgroundResult {
    Done,
    AskForFile, // the file is gone: the caller forgets it and acts as "Load from disk"
    Failed,     // the file exists but cannot be read (error says why); background unchanged
};

// Prepares a new background from a picture file (".jpg" anywhere in the lower-cased path means
// JPEG, anything else a Windows bitmap).
BackgroundResult NouveauFond(const std::string& path, QSize size, bool stretch, QImage& background,
                             std::string* error = nullptr);

// The file of a picture entry of the Background menu: caption + ".jpg" in directory, else
// caption + ".bmp" (names compared ignoring case). Empty when neither exists.
std::string BackgroundEntryFile(const std::string& directory, const std::string& caption);

// What the checked Background menu entry stands for.
enum class BackgroundSource { FromDisk, Solid, Entry };

struct BackgroundChoice {
    BackgroundSource Source = BackgroundSource::Entry;
    std::string Path;      // FromDisk: the remembered file; Entry: the Backgrounds directory
    std::string Caption;   // Entry: the menu caption
    QColor Colour;         // Solid
    bool Stretch = true;   // "Stretch Background"
    bool Gradient = false; // "Gradient effect on Solid backgrounds"
};

// Prepares the background of the checked entry again without asking anything (after a resize
// or a change of option).
BackgroundResult ReloadBackground(const BackgroundChoice& choice, QSize size, QImage& background,
                                  std::string* error = nullptr);

// Copies the background into the composition picture at (0, 0), except while closing.
// Returns whether it painted (the caller then shows the picture on the screen).
bool ShowFond(const QImage& background, QImage& boardBitmap, GameMode mode);

} // namespace tavuri
