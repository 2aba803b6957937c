// The splash window.
#include "ui/core/splash_window.h"
#include "ui/language/plain_text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace tavuri {

namespace {
// The strip under the picture is 24 pixels high: the label takes its top 16 and the progress bar
// its bottom 8, so a 400×180 picture gives a 400×204 window.
constexpr int StripHeight = 24;
}

// A null picture is replaced by the plain panel; otherwise the version is painted onto the
// window's own converted copy of the picture.
SplashWindow::SplashWindow(const QImage& picture, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(picture.isNull() ? PlainSplashPicture(title)
                                : picture.convertToFormat(QImage::Format_RGB32)) {
    setObjectName("Splash");
    setWindowTitle(QStringLiteral("Tavuri"));
    {
        QPainter p(&picture_);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        // section(' ', 1) keeps everything after the first space, so "Name 2.0" draws "v2.0", and
        // a title with no space draws just "v".
        const QString version = QStringLiteral("v") + title.section(QLatin1Char(' '), 1);
        const QRect box = p.fontMetrics().boundingRect(version);
        // The patch is the text's width plus 2 pixels and one font line high, filled first so the
        // version reads on a solid background wherever the picture is.
        const QRect area(228, 138, box.width() + 2, p.fontMetrics().height());
        p.fillRect(area, QColor(132, 0, 0));
        p.setPen(Qt::white);
        p.drawText(area, Qt::AlignLeft | Qt::AlignTop, version);
    }
    const int w = picture_.width(), h = picture_.height();
    setFixedSize(w, h + StripHeight);
    label_ = PlainLabel(QStringLiteral("Initializating..."), this);
    label_->setObjectName("Loading");
    label_->setAlignment(Qt::AlignCenter);
    label_->setGeometry(0, h, w, StripHeight - 8);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar");
    bar_->setRange(0, StartupProgressMaximum);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setGeometry(0, h + StripHeight - 8, w, 8);
    // With no primary screen the window is left where it is; otherwise it is centred, e.g. 400×204
    // on 1920×1080 goes to (760, 438).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

// No event loop runs during start-up, so each change is painted here, and only the control
// that changed: repainting the whole picture each time cost a sixth of the start-up.
void SplashWindow::Splashing(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    // repaint() paints at once, without the event loop; a hidden window skips it and paints when
    // it shows.
    if (isVisible()) label_->repaint();
}

void SplashWindow::Advance(int amount) {
    // The bar paints itself when its value changes.
    bar_->setValue(std::min(bar_->maximum(), bar_->value() + amount));
}

// The background is filled first so any part of the widget the picture does not cover is painted
// too.
void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, picture_);
}

QImage PlainSplashPicture(const QString& title) {
    QImage picture(400, 180, QImage::Format_RGB32);
    picture.fill(QColor(132, 0, 0));
    QPainter p(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 220, 120));
    // section(' ', 0, 0) keeps only the first word of the title.
    p.drawText(QRect(0, 30, 400, 90), Qt::AlignCenter, title.section(QLatin1Char(' '), 0, 0));
    return picture;
}

} // namespace tavuri
