// A game's own box and side panel over the game picture (Hashira's well, Slider's board): the
// main window shows, places and refreshes them without knowing which game they belong to.
#pragma once

#include <QSize>
#include <QWidget>

#include "core/mode_effects.h"

namespace tavuri {

class GameBox : public QWidget {
public:
    using QWidget::QWidget;

    // Whether the mode's effects show this box.
    virtual bool ShownIn(const ModeEffects& effects) const = 0;
    // Places the box in a game picture of this size.
    virtual void Place(QSize picture) = 0;
    // The box repaints from the game's state; the panel shows its texts and pictures again.
    virtual void PaintBox() = 0;
    virtual void ShowPanel() = 0;
};

} // namespace tavuri
