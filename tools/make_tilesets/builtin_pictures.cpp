// The built-in pictures: "filled", the miniature tile and the hand cursors.
#include "builtin_pictures.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace tavuri::art {
namespace {

bool Save(const QImage& img, const QString& path) {
    QImageWriter writer(path);
    if (writer.write(img)) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

// The layout chooser's miniature tile, 13 x 15, drawn pixel by pixel: K is black (shown
// transparent), O the side outline, S the side, E the face's edge, F the face.
QImage Miniature() {
    const char* const rows[] = {"KKKEEEEEEEEEE", "KKOEFFFFFFFFE", "KOSEFFFFFFFFE", "OSSEFFFFFFFFE",
                                "OSSEFFFFFFFFE", "OSSEFFFFFFFFE", "OSSEFFFFFFFFE", "OSSEFFFFFFFFE",
                                "OSSEFFFFFFFFE", "OSSEGGGGGGGGE", "OSSEGGGGGGGGE", "OSSEEEEEEEEEE",
                                "OSSSSSSSSSSSO", "OSSSSSSSSSSOK", "OOOOOOOOOOOKK"};
    QImage img(13, 15, QImage::Format_RGB888);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 13; ++x) {
            QRgb c = qRgb(0, 0, 0);
            switch (rows[y][x]) {
            case 'O':
                c = qRgb(0x63, 0x63, 0x31);
                break;
            case 'S':
                c = qRgb(0xDC, 0x9E, 0x3C); // the default border colour
                break;
            case 'E':
                c = qRgb(0x6E, 0x5A, 0x3C);
                break;
            case 'F':
                c = y == 1 || x == 4 ? qRgb(0xFF, 0xFD, 0xF6) : qRgb(0xFA, 0xF3, 0xE0);
                break;
            case 'G':
                c = qRgb(0xEC, 0xE0, 0xC2);
                break;
            default:
                break;
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}

QPainterPath Capsule(QPointF a, QPointF b, qreal width) {
    QPainterPath path;
    QLineF axis(a, b);
    QTransform t;
    t.translate(a.x(), a.y());
    t.rotate(-axis.angle());
    path.addRoundedRect(QRectF(-width / 2, -width / 2, axis.length() + width, width), width / 2,
                        width / 2);
    return t.map(path);
}

// A white hand with a black outline; `pressed` bends the index finger down onto the point.
QImage Hand(bool pressed, QPoint& hotspot) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal tipY = pressed ? 5.5 : 1.5;
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8.5, 15.5, 20, 12), 4.5, 4.5);                   // palm
    hand.addRect(QRectF(11.5, 24.5, 15, 6));                                    // wrist
    hand = hand.united(Capsule(QPointF(11.5, tipY + 3), QPointF(11.5, 19), 6)); // index
    hand = hand.united(Capsule(QPointF(17, 13.5), QPointF(17, 19), 5.4));
    hand = hand.united(Capsule(QPointF(22, 14.5), QPointF(22, 19), 5));
    hand = hand.united(Capsule(QPointF(26.3, 16.5), QPointF(26.3, 20), 4.4));
    hand = hand.united(Capsule(QPointF(10, 24), QPointF(4.5, 17.5), 5.4)); // thumb
    hand = hand.simplified();
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Short creases where the folded fingers meet, and the cuff line.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(14.5, 13), QPointF(14.5, 18));
    p.drawLine(QPointF(19.5, 14), QPointF(19.5, 18));
    p.drawLine(QPointF(24.2, 16), QPointF(24.2, 19));
    p.drawLine(QPointF(11.5, 25), QPointF(26.5, 25));
    if (pressed) {
        // Little strokes around the fingertip: the click.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPoint(7, 4), QPoint(5, 2));
        p.drawLine(QPoint(16, 4), QPoint(18, 2));
        p.drawLine(QPoint(6, 8), QPoint(3, 8));
        p.drawLine(QPoint(17, 8), QPoint(20, 8));
    }
    hotspot = QPoint(11, int(tipY));
    return img;
}

bool SaveCursor(bool pressed, const QString& path) {
    QPoint hotspot;
    QImage img = Hand(pressed, hotspot);
    // The hotspot travels inside the PNG so the window code needs no table of its own.
    img.setText("HotspotX", QString::number(hotspot.x()));
    img.setText("HotspotY", QString::number(hotspot.y()));
    return Save(img, path);
}

} // namespace

bool WriteBuiltinPictures(const QString& dir) {
    QDir().mkpath(dir);
    QImage filled(40, 50, QImage::Format_RGB888);
    filled.fill(Qt::white);
    return Save(filled, QDir(dir).filePath("filled.bmp")) &&
           Save(Miniature(), QDir(dir).filePath("2.bmp")) &&
           SaveCursor(false, QDir(dir).filePath("HAND.png")) &&
           SaveCursor(true, QDir(dir).filePath("HAND2.png"));
}

} // namespace tavuri::art
