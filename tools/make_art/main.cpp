// make_art: draws the game's built-in pictures and writes them below a source tree.
//
//   make_art [SOURCE_DIR] [--preview DIR]
//
// SOURCE_DIR defaults to the current directory; --preview also writes enlarged contact sheets
// for looking at the pictures.
#include "art.h"
#include "art_kit.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

using namespace tavuri::art;

namespace {

// The pictures side by side on a grey checkerboard, enlarged `zoom` times.
QImage ContactSheet(const std::vector<QImage>& pictures, int zoom) {
    // Each picture is followed by an 8-px gap after an initial 8-px margin. The height is that of
    // the tallest enlarged picture, plus 8 px above and below.
    int width = 8, height = 0;
    for (const QImage& i : pictures) {
        width += i.width() * zoom + 8;
        height = std::max(height, i.height() * zoom);
    }
    QImage sheet(width, height + 16, QImage::Format_RGB32);
    QPainter p(&sheet);
    // Checkerboard of 8-px squares. The parity of (x + y) / 8 alternates the two greys.
    for (int y = 0; y < sheet.height(); y += 8)
        for (int x = 0; x < sheet.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(120, 120, 130) : QColor(90, 90, 100));
    int x = 8;
    for (const QImage& i : pictures) {
        // Drawing into a rect zoom times larger scales each picture.
        p.drawImage(QRect(x, 8, i.width() * zoom, i.height() * zoom), i);
        x += i.width() * zoom + 8;
    }
    return sheet;
}

// A corner of a Clicks board, painted as the game paints it (columns right to left, rows top
// to bottom, 32 pixels apart), with holes so the 3-D edges show.
QImage PieceBoard(const std::vector<QImage>& pieces) {
    // Space for 10 columns and 6 rows of 32 px plus margins, though only rows 0 to 4 are filled.
    QImage board(10 * 32 + 26, 6 * 32 + 16, QImage::Format_RGB32);
    board.fill(QColor(40, 70, 60));
    QPainter p(&board);
    for (int c = 9; c >= 0; --c)
        for (int r = 0; r < 5; ++r) {
            // These cells are skipped, leaving holes; column 5 is empty throughout.
            if ((c == 3 && r < 3) || (c == 7 && r == 0) || (c == 8 && r < 2) || c == 5) continue;
            // A fixed scramble picks a piece from 0 to 6, so `pieces` needs at least seven images.
            // For column 2, row 1: 14 + 3 + (2 % 4) = 19, and 19 % 7 = 5.
            const int v = (c * 7 + r * 3 + (c * r) % 4) % 7;
            p.drawImage(32 * c + 8, 32 * r + 8, pieces[static_cast<size_t>(v)]);
        }
    return board;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the tool run without a display. It has to be set before the
    // application object is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString root = ".";
    QString preview;
    const QStringList args = app.arguments();
    // `--preview` takes the next argument as the preview folder. Any other argument becomes the
    // root, the last one winning. A trailing `--preview` with nothing after it is taken as the
    // root.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size())
            preview = args[++i];
        else
            root = args[i];
    }
    const QString resources = QDir(root).filePath("resources");

    const QImage backdrop = PanelBackdrop();
    Save(backdrop, resources + "/hall_panel/backdrop.png");
    const std::vector<QImage> poses = PanelPictures();
    for (size_t i = 0; i < poses.size(); ++i)
        Save(poses[i], resources + QString("/hall_panel/%1.png").arg(i, 2, 10, QChar('0')));

    std::vector<QImage> glyphs, bigGlyphs;
    // Every glyph is drawn at 24 and 48 px. The 48-px copies get an @2x suffix and are kept apart
    // for their own contact sheet.
    for (int size : {24, 48}) {
        for (const auto& [name, image] : ToolbarGlyphs(size)) {
            Save(image, resources + "/toolbar/" + name + (size == 48 ? "@2x.png" : ".png"));
            (size == 48 ? bigGlyphs : glyphs).push_back(image);
        }
    }

    const QImage splash = SplashPicture();
    Save(splash, resources + "/bitmaps/50.png");

    std::vector<QImage> screens;
    for (const auto& [n, image] : WelcomePictures()) {
        Save(image, resources + QString("/jpeg/screen%1.jpg").arg(n), "JPEG", 92);
        screens.push_back(image);
    }

    const QImage clouds = CloudsPicture();
    Save(clouds, resources + "/jpeg/nuages.jpg", "JPEG", 90);
    const QImage violet = VioletPicture();
    Save(violet, resources + "/jpeg/violet.jpg", "JPEG", 90);
    const QImage pause = PauseBanner();
    Save(pause, resources + "/bitmaps/36.png");
    const std::vector<QImage> logos = StartLogos();
    for (size_t i = 0; i < logos.size(); ++i)
        Save(logos[i], resources + QString("/bitmaps/%1.png").arg(51 + i));
    const QImage wallpaper = ToolbarWallpaper();
    Save(wallpaper, resources + "/toolbar/wallpaper.png");
    const QImage sliderGrid = SliderGrid();
    Save(sliderGrid, resources + "/slider/grid.png");
    const QImage sliderNextGrid = SliderNextGrid();
    Save(sliderNextGrid, resources + "/slider/next_grid.png");
    const std::vector<QImage> pieces = ClickoPieces();
    for (size_t i = 0; i < pieces.size(); ++i)
        Save(pieces[i], resources + QString("/clicko/%1.png").arg(i));
    const std::vector<QImage> digits = PointDigits();
    for (size_t d = 0; d < digits.size(); ++d)
        Save(digits[d], resources + QString("/digitaux/%1.png").arg(d));

    if (!preview.isEmpty()) {
        QDir().mkpath(preview);
        // Poses go five to a sheet, enlarged three times, as poses_0, poses_1 and so on.
        for (size_t first = 0; first < poses.size(); first += 5) {
            const size_t last = std::min(poses.size(), first + 5);
            std::vector<QImage> some(poses.begin() + first, poses.begin() + last);
            ContactSheet(some, 3).save(preview + QString("/poses_%1.png").arg(first / 5));
        }
        // The panel as the game paints it at a height of 568, with made-up names.
        QImage panel(92, 568, QImage::Format_RGB32);
        // The backdrop is painted at the top and again at y = 468. The panel later uses poses[9],
        // so at least ten poses are needed.
        QPainter pp(&panel);
        pp.drawImage(0, 0, backdrop);
        pp.drawImage(0, 468, backdrop);
        QFont title("Comic Sans MS", 10, QFont::Bold);
        pp.setFont(title);
        pp.setPen(Qt::yellow);
        pp.drawText(QRect(0, 20 - 14, 92, 20), Qt::AlignHCenter | Qt::AlignBottom, "HALL OF");
        pp.drawText(QRect(0, 40 - 14, 92, 20), Qt::AlignHCenter | Qt::AlignBottom, "FAME");
        pp.setFont(QFont("Verdana", 9, QFont::Bold));
        for (int i = 1; i <= 10; ++i) {
            pp.setPen(Qt::white);
            // Rows are 27 px apart: the name at y = 27 i + 51 and its time 13 px lower.
            pp.drawText(15, 27 * i - 30 + 81, QString("Player%1").arg(i));
            pp.setPen(Qt::cyan);
            pp.drawText(32, 27 * i - 30 + 94, QString("0%1:%2").arg(i % 10).arg(10 + 3 * i));
        }
        pp.drawImage(0, 568 - 166, poses[9]);
        pp.end();
        ContactSheet({backdrop, panel}, 1).save(preview + "/backdrop.png");
        ContactSheet(glyphs, 4).save(preview + "/glyphs.png");
        ContactSheet(bigGlyphs, 2).save(preview + "/glyphs_2x.png");
        // The splash as the program shows it, with the version written on its ribbon.
        QImage shown = splash.copy();
        // Drawing on a copy keeps the saved splash unchanged. Opaque background mode paints a
        // maroon box behind the text.
        QPainter p(&shown);
        p.setFont(QFont("DejaVu Sans", 8));
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(QColor(132, 0, 0));
        p.setPen(Qt::white);
        p.drawText(QRect(228, 138, 100, 20), Qt::AlignLeft | Qt::AlignTop, "v8.42");
        p.end();
        ContactSheet({shown}, 2).save(preview + "/splash.png");
        ContactSheet(screens, 3).save(preview + "/screens.png");
        ContactSheet({clouds, violet}, 1).save(preview + "/backdrops.png");
        std::vector<QImage> sprites = logos;
        sprites.insert(sprites.begin(), pause);
        ContactSheet(sprites, 3).save(preview + "/sprites.png");
        QImage bar(400, 32, QImage::Format_RGB32);
        QPainter bp(&bar);
        // Tiling the 100 × 32 wallpaper over 400 px shows four copies side by side, so any seam
        // would show in the sheet.
        bp.drawTiledPixmap(bar.rect(), QPixmap::fromImage(wallpaper));
        bp.end();
        ContactSheet({bar}, 2).save(preview + "/wallpaper.png");
        ContactSheet({sliderGrid, sliderNextGrid}, 2).save(preview + "/slider.png");
        ContactSheet(pieces, 4).save(preview + "/pieces.png");
        ContactSheet({PieceBoard(pieces)}, 2).save(preview + "/pieces_board.png");
        ContactSheet(digits, 4).save(preview + "/digits.png");
    }
    // Save has already ended the process on any failed write of a resource, so reaching here means
    // all of them were written.
    return 0;
}
