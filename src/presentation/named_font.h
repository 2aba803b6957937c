// A font by the name the windows give it. Where that font is not installed, a plain sans-serif
// face takes its place instead of fontconfig's guess, which turns "Comic Sans MS" into a
// calligraphic face on the many systems that have the URW fonts.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tavuri {

inline QFont NamedFont(const QString& family, int pointSize = -1) {
    QFont font;
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    if (pointSize > 0) font.setPointSize(pointSize);
    return font;
}

} // namespace tavuri
