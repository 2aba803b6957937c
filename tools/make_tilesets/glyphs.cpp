// Glyph drawing for the tiles from the two installed free fonts.
#include "glyphs.h"

#include <QFontDatabase>
#include <QPen>
#include <QTransform>
#include <cstdio>

namespace tavuri::art {
namespace {

const char* const kCjkFile = "/usr/share/fonts/truetype/arphic/ukai.ttc";
const char* const kIndexFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";

QFont cjkFont;
QFont indexFont;

bool LoadOne(const char* file, const char* package, const QString& wanted, QFont& font) {
    int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    if (id < 0) {
        std::fprintf(stderr, "cannot load %s: install the Debian package %s\n", file, package);
        return false;
    }
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    QString family = families.value(0);
    for (const QString& f : families)
        if (f == wanted) family = f;
    font = QFont(family);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return true;
}

} // namespace

bool LoadGlyphFonts() {
    return LoadOne(kCjkFile, "fonts-arphic-ukai", "AR PL UKai TW", cjkFont) &&
           LoadOne(kIndexFile, "fonts-liberation", "Liberation Sans", indexFont);
}

QPainterPath CjkPath(const QString& text) {
    QPainterPath path;
    path.addText(0, 0, cjkFont, text);
    return path;
}

QPainterPath IndexPath(const QString& text) {
    QFont f = indexFont;
    f.setBold(true);
    QPainterPath path;
    path.addText(0, 0, f, text);
    return path;
}

qreal FitScale(const QPainterPath& path, const QRectF& box) {
    QRectF r = path.boundingRect();
    if (r.width() <= 0 || r.height() <= 0) return 1;
    return std::min(box.width() / r.width(), box.height() / r.height());
}

void DrawPath(QPainter& p, const QPainterPath& path, qreal scale, QPointF centre,
              const QBrush& fill, qreal bold) {
    QRectF r = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    QPainterPath placed = t.map(path);
    p.save();
    if (bold > 0) {
        p.setPen(QPen(fill, bold, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill);
    p.drawPath(placed);
    p.restore();
}

void DrawCjk(QPainter& p, const QString& text, const QRectF& box, const QBrush& fill, qreal bold) {
    QPainterPath path = CjkPath(text);
    QRectF inner = box.adjusted(bold / 2, bold / 2, -bold / 2, -bold / 2);
    DrawPath(p, path, FitScale(path, inner), box.center(), fill, bold);
}

void DrawIndex(QPainter& p, const QString& text, QPointF centre, qreal height,
               const QColor& colour) {
    // Scale by the cap height of a reference letter so that every index has one size.
    static const qreal capHeight = IndexPath("H").boundingRect().height();
    DrawPath(p, IndexPath(text), height / capHeight, centre, colour);
}

} // namespace tavuri::art
