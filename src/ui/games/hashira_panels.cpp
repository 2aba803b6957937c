// Hashira's well box and side panel.
#include "ui/games/hashira_panels.h"

#include <QLabel>
#include <QPainter>

#include "core/tavuri.h"
#include "games/hashira/hashira.h"
#include "ui/language/plain_text.h"

namespace tavuri {
namespace {

// The well picture, shown as it is.
class WellBox final : public QWidget {
public:
    // Holds a reference to the owner's well image, so each paint shows whatever PaintBox last drew
    // into it.
    WellBox(const QImage& well, QWidget* parent) : QWidget(parent), well_(well) {
        setObjectName("HashiraBox");
        // The paint covers the box with the image or with black, so Qt need not erase it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(WellWidth, WellHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Before the first PaintBox the well is a null image, and the box shows black.
        if (well_.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(0, 0, well_);
    }

private:
    const QImage& well_;
};

// The side panel over the "violet" picture.
class ColumnsPanel final : public QWidget {
public:
    explicit ColumnsPanel(QWidget* parent) : QWidget(parent) {
        setObjectName("ColumnsPanel");
        setFixedSize(HashiraPanels::PanelWidth, HashiraPanels::BlockHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Loaded once, on the first paint, and shared by every panel; when the resource does not
        // load, a plain colour fills the panel instead.
        static const QImage violet(QStringLiteral(":/jpeg/violet.jpg"));
        QPainter painter(this);
        if (violet.isNull())
            painter.fillRect(rect(), QColor(96, 48, 128));
        else
            painter.drawTiledPixmap(rect(), QPixmap::fromImage(violet));
    }
};

// Makes a bold label 22 pixels tall across the panel's full width at the given top, centred, in
// the given colour; it is returned so the value labels can be kept.
QLabel* CentredLabel(QWidget* panel, const char* name, const QString& text, int top,
                     const QColor& colour) {
    QLabel* label = PlainLabel(text, panel);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(0, top, HashiraPanels::PanelWidth, 22);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace

HashiraPanels::HashiraPanels(TTavuri& game, const ClickoList& clicko,
                             std::function<const QImage&()> background, QWidget* parent)
    : GameBox(parent), game_(game), background_(std::move(background)), clicko_(clicko),
      art_(PrepareWellArt(clicko, LoadDigitaux())) {
    setObjectName("HashiraPanels");
    setFixedSize(BlockWidth, BlockHeight);
    // The box draws from well_, which PaintBox repaints in place; the panel sits to the right of
    // the well, at WellWidth.
    box_ = new WellBox(well_, this);
    box_->move(0, 0);
    auto* panel = new ColumnsPanel(this);
    panel->move(WellWidth, 0);

    const QColor maroon(128, 0, 0), navy(0, 0, 128), purple(128, 0, 128), ink(32, 0, 48);
    CentredLabel(panel, "Label22", QStringLiteral("Next"), 8, maroon);
    nextPic_ = new QLabel(panel);
    nextPic_->setObjectName("NextPic");
    // Centred across the panel's width, below the "Next" caption.
    nextPic_->setGeometry((PanelWidth - ClickoSize) / 2, 30, ClickoSize, 2 * CellSize + ClickoSize);
    CentredLabel(panel, "Label23", QStringLiteral("Score"), 150, navy);
    score_ = CentredLabel(panel, "ColumnsScore", QStringLiteral("0"), 172, ink);
    CentredLabel(panel, "Label24", QStringLiteral("Tiles removed"), 214, purple);
    removed_ = CentredLabel(panel, "BlocksRemoved", QStringLiteral("0"), 236, ink);
    CentredLabel(panel, "Label25", QStringLiteral("Level"), 278, maroon);
    level_ = CentredLabel(panel, "Level", QStringLiteral("1"), 300, ink);
    // Starts hidden; the window shows it when the mode calls for it.
    hide();
}

// Searches every widget below this one by object name, e.g. "ColumnsScore"; an unknown name gives
// null.
QLabel* HashiraPanels::Label(const char* name) const {
    return findChild<QLabel*>(name);
}

void HashiraPanels::Place(QSize picture) {
    // Centres the block in the picture, e.g. 640 x 480 gives (640 - 295) / 2 = 172 and (480 - 392)
    // / 2 = 44.
    move((picture.width() - BlockWidth) / 2, (picture.height() - BlockHeight) / 2);
}

void HashiraPanels::PaintBox() {
    const Hashira* hashira = game_.GameAs<Hashira>(GameMode::Hashira);
    // Nothing to paint when the controller has no Hashira.
    if (hashira == nullptr) return;
    const Options& o = game_.Settings();
    const QImage& background = background_();
    // The RGB32 copy is remade only when the background's cacheKey changes, so an unchanged
    // background costs one comparison per paint.
    if (background.cacheKey() != backgroundKey_) {
        backgroundKey_ = background.cacheKey();
        background32_ = background.convertToFormat(QImage::Format_RGB32);
    }
    PaintWell(well_, hashira->Well(), {o.AnimateBackgroundHashira, o.AnimateChain}, background32_,
              art_);
    // update() only schedules the box's repaint, which then draws well_ as just painted.
    box_->update();
}

void HashiraPanels::ShowPanel() {
    const Hashira* hashira = game_.GameAs<Hashira>(GameMode::Hashira);
    if (hashira == nullptr) return;
    const ColumnsTexts texts = hashira->Texts();
    // Sets a label's text only when the text differs, so unchanged numbers cause no relayout or
    // repaint.
    const auto show = [](QLabel* label, std::int32_t value) {
        const QString text = QString::number(value);
        if (label->text() != text) label->setText(text);
    };
    show(score_, texts.Score);
    show(removed_, texts.Removed);
    show(level_, texts.Level);
    const bool withNext = game_.Settings().ShowNext;
    const auto& next = hashira->Well().NextPiece;
    // The next-piece picture is rebuilt only when the piece or the ShowNext option changed;
    // shownNext_ starting at -1 and the null-pixmap check make the first call always build it.
    if (next == shownNext_ && withNext == shownWithNext_ && !nextPic_->pixmap().isNull()) return;
    shownNext_ = next;
    shownWithNext_ = withNext;
    nextPic_->setPixmap(QPixmap::fromImage(NextPicture(next, withNext, clicko_)));
}

} // namespace tavuri
