// The decorated menus ("Cool Menu"): every menu of a menu bar, and the pop-up menus, drawn with
// a vertical title strip on their left and the toolbar's glyphs beside their items.
#pragma once

#include <QProxyStyle>

class QMenu;
class QMenuBar;

namespace tavuri {

inline constexpr int TitleStripWidth = 16;

// Paints the title strip of decorated menus and a soft gradient behind a decorated menu bar.
class CoolMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CoolMenuStyle(QString title);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    QString title_;
};

// Decorates (or plainly draws again) a menu and every menu below it. The style must outlive
// the menu while it is decorated.
void DecorateMenu(QMenu* menu, CoolMenuStyle* style, bool on);
// The same for every menu of a menu bar, and the bar itself.
void DecorateMenuBar(QMenuBar* bar, CoolMenuStyle* style, bool on);
// Whether DecorateMenu decorated this menu.
bool IsDecorated(const QMenu* menu);

} // namespace tavuri
