// The about box. The title strip runs on a timer of its own; a tick that arrives after the
// window began to close finds the stopped flag set and does nothing.
#include "ui/language/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "presentation/named_font.h"
#include "ui/core/main_window.h"
#include "ui/language/plain_text.h"

namespace tavuri {

namespace {

// A panel that shows a picture stretched over it.
class PicturePanel : public QFrame {
public:
    PicturePanel(const QImage& picture, QWidget* parent) : QFrame(parent), picture_(picture) {}

protected:
    // The picture is drawn first and this painter is ended before QFrame paints, so the raised
    // frame lands on top of the picture and only one painter is open on the widget at a time.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(rect(), picture_);
        painter.end();
        QFrame::paintEvent(event);
    }

private:
    QImage picture_;
};

// The strip: the part of the title picture chosen by the last tick, stretched over the box.
class AnimBox : public QWidget {
public:
    AnimBox(const AboutBox& about, QWidget* parent) : QWidget(parent), about_(about) {}

protected:
    // Draws nothing until the first tick has set a source rectangle, and nothing once the box has
    // stopped and dropped its title picture; otherwise the chosen part of the 500 x 300 picture is
    // stretched over the 181 x 37 strip, so the strip zooms as well as drifts.
    void paintEvent(QPaintEvent*) override {
        if (about_.Stopped() || about_.TitlePicture().isNull() || about_.SourceRect().isNull())
            return;
        QPainter painter(this);
        painter.drawImage(rect(), about_.TitlePicture(), about_.SourceRect());
    }

private:
    const AboutBox& about_;
};

// A label that does something when clicked.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, std::function<void()> onClick, QWidget* parent)
        : QLabel(parent), onClick_(std::move(onClick)) {
        setTextFormat(Qt::PlainText);
        setText(text);
    }

protected:
    // The click fires on release and only while the pointer is still inside the label, so pressing
    // and dragging off cancels it; other buttons are ignored.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The credits: headings and what stands under them, every one true of this program.
struct Credit {
    const char* Name; // the label's object name
    const char* Text;
    bool Heading;
};

constexpr Credit Credits[] = {
    {"Label1", "Author", true},
    {"Label2",
     "The Tavuri project: every line of code, picture, tune, layout and text was made "
     "for it.",
     false},
    {"Label3", "Musicians", true},
    {"Label4", "Tunes composed for the Tavuri project.", false},
    {"Label5", "Character- Designer", true},
    {"Label6", "Pictures painted by the project's own programs.", false},
    {"Label7", "Tilesets", true},
    {"Label8", "Ivory, Jade Night and Candy, made for the Tavuri project.", false},
    {"Label9", "Thanks to", true},
    {"Label10",
     "Qt 6 (LGPL 3), SDL2 and SDL2_mixer (zlib licence), FluidSynth (LGPL 2.1), libmodplug "
     "(public domain), libjpeg-turbo (IJG and BSD licences), the TimGM6mb soundfont by Tim "
     "Brechbill (GPL 2), the Liberation fonts by Red Hat (GPL 2 with the font exception).",
     false},
    {"Label11", "This software is based in part on the work of the Independent JPEG Group.", false},
};

} // namespace

AboutBox::AboutBox(MessageLookup message, const QImage& background, int launches,
                   std::function<void(HelpCommand)> openHelp, QWidget* parent)
    : QDialog(parent), message_(std::move(message)), launches_(launches),
      openHelp_(std::move(openHelp)) {
    setObjectName("AboutBox");
    setWindowTitle(Message(message_, "About") + QLatin1Char(' ') +
                   QString::fromLatin1(ApplicationTitle));
    // The fixed size holds the 393 x 393 panel at 16,16 and, below it, the button row at y 416
    // (the panel ends at 16 + 393 = 409).
    setFixedSize(428, 452);
    backdrop_ = QImage(QStringLiteral(":/jpeg/violet.jpg"));

    auto* panel = new PicturePanel(QImage(QStringLiteral(":/jpeg/nuages.jpg")), this);
    panel->setObjectName("AboutPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(16, 16, 393, 393);

    auto* animPanel = new QFrame(panel);
    animPanel->setObjectName("AnimPanel");
    animPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    animPanel->setLineWidth(2);
    // The frame spans x 104 to 289 and y 12 to 53 of the panel; its 2-pixel sunken line leaves 181
    // x 37 inside, which is the strip's own size.
    animPanel->setGeometry(104, 12, 185, 41);
    anim_ = new AnimBox(*this, animPanel);
    anim_->setObjectName("Anim");
    anim_->setGeometry(2, 2, 181, 37);

    // The title picture: the top-left of the background, the title in grey and red over it.
    title_ = QImage(500, 300, QImage::Format_RGB32);
    // White first, so where the background is smaller than 500 x 300 the rest of the title picture
    // is white.
    title_.fill(Qt::white);
    {
        QPainter painter(&title_);
        painter.drawImage(0, 0, background);
        QFont font = NamedFont(QStringLiteral("Comic Sans MS"), 28);
        painter.setFont(font);
        const QString text = QString::fromLatin1(ApplicationTitle);
        painter.setPen(Qt::gray);
        painter.drawText(QRect(50, 50, 450, 250), Qt::AlignLeft | Qt::AlignTop, text);
        painter.setPen(Qt::red);
        // The red copy is 2 pixels right and down of the grey one, so the grey shows as an edge on
        // its upper-left.
        painter.drawText(QRect(52, 52, 448, 248), Qt::AlignLeft | Qt::AlignTop, text);
    }

    auto* column = new QVBoxLayout(panel);
    // The 60-pixel top margin keeps the credits below the strip's frame, which ends at y 53.
    column->setContentsMargins(12, 60, 12, 8);
    column->setSpacing(1);
    for (const Credit& c : Credits) {
        QLabel* label = PlainLabel(QString::fromUtf8(c.Text), panel);
        label->setObjectName(QString::fromLatin1(c.Name));
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(c.Heading ? QStringLiteral("color: maroon; font-weight: bold;")
                                       : QStringLiteral("color: black;"));
        // Headings get 3 extra pixels above them, so each heading starts a visibly separate group.
        if (c.Heading) column->addSpacing(3);
        column->addWidget(label);
    }
    // The link labels open the help pages; the game has no web site or mail address of its
    // own to point to.
    auto* links = new QHBoxLayout;
    const std::pair<const char*, std::pair<const char*, HelpCommand>> linkLabels[] = {
        {"UrlLabel1", {"Help pages", HelpCommand::Contents}},
        {"UrlLabel2", {"Libraries and licences", HelpCommand::Licences}}};
    for (const auto& [name, link] : linkLabels) {
        const HelpCommand command = link.second;
        auto* label = new LinkLabel(
            QString::fromLatin1(link.first),
            [this, command] {
                if (openHelp_) openHelp_(command);
            },
            panel);
        label->setObjectName(QString::fromLatin1(name));
        label->setStyleSheet(QStringLiteral("color: navy; text-decoration: underline;"));
        label->setCursor(Qt::PointingHandCursor);
        links->addWidget(label);
    }
    // The stretch pushes the links and the notice to the bottom of the panel, whatever height the
    // credits take.
    column->addStretch(1);
    column->addLayout(links);
    QLabel* notice = PlainLabel(QStringLiteral("Tavuri 8.42, made for the Tavuri project"), panel);
    notice->setObjectName("Label12");
    notice->setAlignment(Qt::AlignHCenter);
    column->addWidget(notice);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    ok->setGeometry(296, 416, 113, 28);
    auto* statistics = new QPushButton(QStringLiteral("View Statistics"), this);
    statistics->setObjectName("BitBtn2");
    statistics->setGeometry(16, 416, 140, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(statistics, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // A caller can replace ShowText before "View Statistics" is clicked.
    ShowText = [this](const QString& text) {
        ShowPlainMessage(this, QMessageBox::Information, QString::fromLatin1(ApplicationTitle),
                         text);
    };

    timer_.setTimerType(Qt::PreciseTimer);
    // Each 8 ms tick adds 3 to the counter, so the angle 0.02 t goes round once in about 105
    // ticks, under a second at the nominal rate.
    timer_.setInterval(8);
    connect(&timer_, &QTimer::timeout, this, [this] { ThreadTimerTimer(); });
    timer_.start();
}

QString AboutBox::LaunchMessage(const MessageLookup& message, int n) {
    // Only n of 1 and 2 have sentences of their own; any other n, 0 and negatives included, takes
    // the general form below.
    if (n == 1) return Message(message, "You launched Tavuri for the first time ! ;-)");
    if (n == 2) return Message(message, "You launched Tavuri twice ! ;-)");
    // A language file may give one sentence with the number in it, so that the number stands
    // where its language puts it; without it the two pieces go around the number.
    const char* sentence = "You launched Tavuri %1 times ! ;-)";
    const QString whole = Message(message, sentence);
    // A translation differs from its English key, so only a translated sentence takes the %1 path;
    // an empty lookup returns the key and falls through.
    if (whole != QLatin1String(sentence)) return whole.arg(n);
    // For example n = 5 with no translation gives "You launched Tavuri 5 times ! ;-)".
    return Message(message, "You launched Tavuri") + QLatin1Char(' ') + QString::number(n) +
           QLatin1Char(' ') + Message(message, "times ! ;-)");
}

void AboutBox::ThreadTimerTimer() {
    if (stopped_) return;
    counter_ += 3;
    const int t = counter_;
    // Truncation toward zero, as a cast does.
    const int k = int(20 * std::cos(0.02 * t));
    const int m = int(20 * std::sin(0.02 * t));
    const int w = anim_->width(), h = anim_->height();
    // k and m lie in -20..20, so the rectangle starts between 20,40 and 60,80; with the 181 x 37
    // strip its right edge is at most 261 and its bottom at most 137, inside the 500 x 300 title
    // picture. First tick: t = 3 gives k = 19, m = 1 and QRect(59, 61, 200, 56).
    source_ = QRect(40 + k, 60 + m, w + k, h + k);
    anim_->update();
}

void AboutBox::BitBtn2Click() {
    if (ShowText) ShowText(LaunchMessage(message_, launches_));
}

void AboutBox::FormClose() {
    // The flag is set before the timer stops and the picture is freed, so a paint in between
    // already sees a stopped box.
    stopped_ = true;
    timer_.stop();
    title_ = QImage();
}

void AboutBox::done(int result) {
    // Accept, reject and closing the window all end in done, so the strip stops on every way out.
    FormClose();
    QDialog::done(result);
}

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), backdrop_);
}

} // namespace tavuri
