// Where the game's dialogs open: centred over the game picture, or on the screen.
#pragma once

class QWidget;

namespace tavuri {

// left = window left + (picture width - dialog width) div 2, top likewise from the picture's
// top. Without a picture the dialog is centred on the screen.
void CentreOverGamePicture(QWidget& dialog, const QWidget* gamePicture);
void CentreOnScreen(QWidget& dialog);

} // namespace tavuri
