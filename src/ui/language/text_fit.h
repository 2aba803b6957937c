// Keeping translated texts whole: a control of fixed width whose text is too long for it takes
// a smaller font, down to a readable least size, instead of cutting the text.
#pragma once

class QString;
class QWidget;

namespace tavuri {

inline constexpr double LeastFittedPointSize = 6.0;

// Gives control the largest font, from its own size down, in which text is at most width
// pixels wide. The size it had before the first fitting is remembered, so a shorter text
// later gets the full size back.
void FitTextToWidth(QWidget* control, const QString& text, int width);

} // namespace tavuri
