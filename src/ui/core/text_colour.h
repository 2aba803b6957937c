// Coloured captions that still grey out: the colour is given to the enabled states only, so a
// disabled button shows the style's grey text with its grey icon.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace tavuri {

inline void SetEnabledTextColour(QPalette& palette, QPalette::ColorRole role,
                                 const QColor& colour) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role,
                     QApplication::palette().color(QPalette::Disabled, role));
}

} // namespace tavuri
