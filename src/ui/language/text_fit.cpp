// Font shrinking for texts that would not fit their controls.
#include "ui/language/text_fit.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace tavuri {

void FitTextToWidth(QWidget* control, const QString& text, int width) {
    QFont base = control->font();
    // The font is the one fitted last time unless a style change replaced it since.
    const QVariant fitted = control->property("fittedFont");
    const QVariant original = control->property("fitBaseFont");
    if (fitted.isValid() && original.isValid() && fitted.value<QFont>() == base)
        base = original.value<QFont>();
    QString shown = text;
    shown.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    QFont font = base;
    if (font.pointSizeF() > 0)
        while (QFontMetrics(font).horizontalAdvance(shown) > width &&
               font.pointSizeF() - 0.5 >= LeastFittedPointSize)
            font.setPointSizeF(font.pointSizeF() - 0.5);
    control->setFont(font);
    control->setProperty("fitBaseFont", base);
    control->setProperty("fittedFont", font);
}

} // namespace tavuri
