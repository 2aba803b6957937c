// Slider's widgets over the game picture: the board box `SliderBox` (320 x 320) that takes the
// mouse, the box of next tiles `SliderNext` (64 x 144) and the score panel `ScorePanel`. They
// show only while Slider runs.
#pragma once

#include <QCursor>
#include <QImage>
#include <QObject>

#include "presentation/slider_picture.h"

class QLabel;
class QWidget;

namespace tavuri {

class TTavuri;
class SliderBox;
class PictureBox;

class SliderPanels : public QObject {
    Q_OBJECT
public:
    // The widgets become children of the game picture; the pieces are the shared Clicko
    // pictures; hand and pressed are the "Cool Mouse" cursors.
    SliderPanels(QWidget* gamePicture, TTavuri& game, const ClickoList& pieces, const QCursor& hand,
                 const QCursor& pressed);

    void SetVisible(bool visible);
    // Centres the boxes in a game picture of this size.
    void Place(QSize gamePicture);
    // RedrawSlider: paints both pictures and the score from the model and shows them at once
    // (the sliding and arriving tiles are animated by repaints inside one click).
    void Redraw(QRgb penColor);

    QWidget* Box() const;
    QWidget* Next() const;
    QLabel* Score() const { return score_; }
    const QImage& BoardPicture() const { return board_; }
    const QImage& NextPicture() const { return next_; }

private:
    TTavuri& game_;
    SliderArt art_;
    SliderBox* box_;
    PictureBox* nextBox_;
    QLabel* score_;
    QImage board_, next_;
};

} // namespace tavuri
