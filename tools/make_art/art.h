// The pictures the art maker draws, one function per family of pictures.
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace tavuri::art {

// The hall-of-fame side panel: its backdrop (92 x 468) and its nineteen mascot pictures
// (92 x 166, transparent), indexed as the panel picks them.
QImage PanelBackdrop();
std::vector<QImage> PanelPictures();

// The toolbar glyphs by name ("new", "back", ...), drawn at `size` pixels square.
std::vector<std::pair<QString, QImage>> ToolbarGlyphs(int size);

// The splash picture shown while the program starts.
QImage SplashPicture();

// The welcome screen's pictures of the games other than Solitaire, 150 x 100, numbered 2..6.
std::vector<std::pair<int, QImage>> WelcomePictures();

// Backdrops: "nuages" (clouds, 400 x 400) behind the hall-of-fame window and the about box, and
// "violet" (349 x 349) behind Hashira's side panel, the about box and the tile viewer.
QImage CloudsPicture();
QImage VioletPicture();

// The pause screen's banner (156 x 61), the welcome animation's six lettered tiles (38 x 40)
// and the toolbar's wallpaper (100 x 32, tiled across).
QImage PauseBanner();
std::vector<QImage> StartLogos();
QImage ToolbarWallpaper();

// Slider's board backdrop `Grid` (320 x 320) and the next box's `NextGrid` (64 x 144).
QImage SliderGrid();
QImage SliderNextGrid();
// The seven 38 x 38 pieces of Clicks, Slider and Hashira (transparent where no tile is), in
// picture order: six colours, then Slider's joker.
std::vector<QImage> ClickoPieces();

// Hashira's points digits 0..9 (20 x 22, transparent), drawn waving over the well.
std::vector<QImage> PointDigits();

} // namespace tavuri::art
