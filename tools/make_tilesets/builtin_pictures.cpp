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
                c = qRgb(0xCE, 0x94, 0x8C);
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
    const qreal tipY = pressed ? 5.5 : 2.5;
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8.5, 14.5, 17, 14), 4, 4);                     // palm
    hand = hand.united(Capsule(QPointF(11, tipY + 2.5), QPointF(11, 17), 5)); // index
    hand = hand.united(Capsule(QPointF(15.5, 12.5), QPointF(15.5, 18), 4.6));
    hand = hand.united(Capsule(QPointF(19.7, 13.5), QPointF(19.7, 18), 4.4));
    hand = hand.united(Capsule(QPointF(23.6, 15.5), QPointF(23.6, 19), 4));
    hand = hand.united(Capsule(QPointF(10, 24), QPointF(5, 17.5), 4.6)); // thumb
    hand = hand.simplified();
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the folded fingers.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.5, 14.5), QPointF(13.5, 18.5));
    p.drawLine(QPointF(17.6, 15), QPointF(17.6, 19));
    p.drawLine(QPointF(21.7, 16.5), QPointF(21.7, 19.5));
    p.drawLine(QPointF(13.3, 26.5), QPointF(24.5, 26.5));
    if (pressed) {
        // Little strokes around the fingertip: the click.
        p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6.5, 3), QPointF(4.5, 1));
        p.drawLine(QPointF(15.5, 3), QPointF(17.5, 1));
        p.drawLine(QPointF(5.5, 7), QPointF(3, 7));
    }
    hotspot = QPoint(11, int(tipY - 0.5));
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
