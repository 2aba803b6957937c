// The decorated menus.
#include "ui/core/cool_menu.h"

#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

namespace tavuri {

namespace {

// A dynamic property marks a decorated menu, so the state travels with the menu object:
// DecorateMenu sets it and IsDecorated reads it.
constexpr const char* DecoratedProperty = "tavuriCoolMenu";

// The strip's text: silver Arial, bold italic, 15 pixels high.
QFont StripFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void PaintStrip(QPainter& p, const QRect& strip, const QString& title) {
    // The strip shades from dark blue at its top to dark red at its bottom.
    QLinearGradient shade(strip.topLeft(), strip.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 96));
    shade.setColorAt(1, QColor(96, 0, 32));
    p.fillRect(strip, shade);
    p.save();
    p.setFont(StripFont());
    p.setPen(QColor(192, 192, 192));
    // Read from the bottom up, starting a little above the menu's lower edge.
    p.translate(strip.left(), strip.bottom() - 4);
    // After moving to 4 pixels above the strip's lower-left corner and turning by -90 degrees, x
    // runs up the strip and y runs across it to the right.
    p.rotate(-90);
    const QFontMetrics metrics(p.font());
    // The text is centred across the strip's width: for a 16-pixel strip, ascent 14 and descent 3,
    // the baseline is at (16 + 14 - 3) / 2 = 13.
    const int baseline = (strip.width() + metrics.ascent() - metrics.descent()) / 2;
    p.drawText(0, baseline, title);
    p.restore();
}

} // namespace

CoolMenuStyle::CoolMenuStyle(QString title) : title_(std::move(title)) {}

void CoolMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (element == CE_MenuEmptyArea && menu != nullptr && IsDecorated(menu)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        // The items leave the strip free; the empty area is clipped to what they leave.
        const int frame = pixelMetric(PM_MenuPanelWidth, nullptr, widget);
        // The strip is TitleStripWidth wide, at the left edge inside the panel frame, and as tall
        // as the menu minus the top and bottom frame.
        const QRect strip(frame, frame, TitleStripWidth, option->rect.height() - 2 * frame);
        PaintStrip(*painter, strip, title_);
        return;
    }
    if (element == CE_MenuBarEmptyArea && qobject_cast<const QMenuBar*>(widget) != nullptr) {
        // A menu bar's empty area is shaded from its window colour 12% lighter at the top to 8%
        // darker at the bottom.
        QLinearGradient shade(option->rect.topLeft(), option->rect.bottomLeft());
        const QColor base = option->palette.color(QPalette::Window);
        shade.setColorAt(0, base.lighter(112));
        shade.setColorAt(1, base.darker(108));
        painter->fillRect(option->rect, shade);
        return;
    }
    // Every other element, and any menu not marked as decorated, is drawn by the base style.
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool IsDecorated(const QMenu* menu) {
    return menu != nullptr && menu->property(DecoratedProperty).toBool();
}

void DecorateMenu(QMenu* menu, CoolMenuStyle* style, bool on) {
    if (menu == nullptr) return;
    // Only a real change of state touches the margins, so decorating twice never widens the left
    // margin twice; the submenus below are still visited.
    if (IsDecorated(menu) != on) {
        menu->setProperty(DecoratedProperty, on);
        // Setting the style to null gives the menu back the application's style.
        menu->setStyle(on ? static_cast<QStyle*>(style) : nullptr);
        const QMargins margins = menu->contentsMargins();
        // The left margin grows by the strip width when decorating and shrinks by the same width
        // when undecorating, so the items stay clear of the strip.
        menu->setContentsMargins(margins.left() + (on ? TitleStripWidth : -TitleStripWidth),
                                 margins.top(), margins.right(), margins.bottom());
        // Decorated menus can be torn off and kept beside the board.
        menu->setTearOffEnabled(on);
    }
    for (QAction* action : menu->actions())
        if (QMenu* sub = action->menu(); sub != nullptr && sub != menu)
            DecorateMenu(sub, style, on);
}

void DecorateMenuBar(QMenuBar* bar, CoolMenuStyle* style, bool on) {
    if (bar == nullptr) return;
    // The bar itself is restyled on every call; actions without a menu pass null, which
    // DecorateMenu ignores.
    bar->setStyle(on ? static_cast<QStyle*>(style) : nullptr);
    for (QAction* action : bar->actions())
        DecorateMenu(action->menu(), style, on);
}

} // namespace tavuri
