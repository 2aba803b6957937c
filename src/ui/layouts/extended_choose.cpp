// The enlarged view: previews placed at ((d-1) mod 3) x 202, ((d-1) div 3) x 138.
#include "ui/layouts/extended_choose.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "layouts/layout_texts.h"

namespace tavuri {

namespace {

// The scroll box takes the top 369 of the dialog's 406 pixels. The buttons sit in the 37 pixels
// below, at BoxHeight + 6 with height 28.
constexpr int ViewWidth = 632, ViewHeight = 406, BoxHeight = 369;
// The grid pitch of the previews; picture d sits one CellWidth per column and one CellHeight per
// row.
constexpr int CellWidth = 202, CellHeight = 138;

// A preview that reports a click.
class PreviewPicture : public QLabel {
public:
    // The picture is converted to a pixmap once, here; later changes to the QImage do not reach
    // the label.
    PreviewPicture(const QImage& picture, std::function<void()> clicked, QWidget* parent)
        : QLabel(parent), clicked_(std::move(clicked)) {
        setPixmap(QPixmap::fromImage(picture));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Only a left-button release reports the click; other buttons do nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && clicked_) clicked_();
    }

private:
    std::function<void()> clicked_;
};

} // namespace

TExtendedChoose::TExtendedChoose(const std::vector<QImage>& previews, QWidget* parent)
    : QDialog(parent) {
    setObjectName("ExtendedChoose");
    setWindowTitle(QString::fromUtf8(texts::ChooserCaption));
    setFixedSize(ViewWidth, ViewHeight);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ScrollBox1");
    scroll_->setGeometry(0, 0, ViewWidth, BoxHeight);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette black = scroll_->palette();
    black.setColor(QPalette::Window, Qt::black);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    content->setPalette(black);
    const int count = static_cast<int>(previews.size());
    // Rounds the count up to whole rows of three: 7 previews give (7 - 1) / 3 + 1 = 3 rows, 414
    // pixels tall, which scrolls in the 369-pixel box. No previews give 0 rows.
    const int rows = count > 0 ? (count - 1) / 3 + 1 : 0;
    // The width leaves room for the always-shown vertical scroll bar, so no horizontal scrolling
    // is needed. The height is never less than the box, so the black face fills it even with few
    // rows.
    content->setFixedSize(ViewWidth - scroll_->verticalScrollBar()->sizeHint().width(),
                          std::max(rows * CellHeight, BoxHeight));
    for (int d = 0; d < count; ++d) {
        auto* picture = new PreviewPicture(
            previews[static_cast<size_t>(d)], [this, d] { ScrollClick(d); }, content);
        picture->setObjectName(QStringLiteral("Preview%1").arg(d + 1));
        // Picture d goes to column d % 3 and row d / 3: d = 4 lands at (202, 138). Object names
        // count from 1, so that picture is "Preview5".
        picture->setGeometry((d % 3) * CellWidth, (d / 3) * CellHeight, 206, 138);
    }
    // The scroll area takes ownership of the content widget.
    scroll_->setWidget(content);
    scroll_->setPalette(black);
    scroll_->setAutoFillBackground(true);

    auto* reduce = new QPushButton(QString::fromUtf8(texts::ReduceButton), this);
    reduce->setObjectName("BitBtn1");
    reduce->setDefault(true);
    reduce->setGeometry(ViewWidth / 2 - 150, BoxHeight + 6, 140, 28);
    // Reduce is the default button. It closes with accept() and the Reduce outcome.
    connect(reduce, &QPushButton::clicked, this, [this] {
        outcome_ = Outcome::Reduce;
        accept();
    });
    auto* cancel = new QPushButton(QString::fromUtf8(texts::Cancel), this);
    cancel->setObjectName("BitBtn2");
    cancel->setGeometry(ViewWidth / 2 + 10, BoxHeight + 6, 140, 28);
    // Closing the dialog any other way also leaves outcome_ at its initial Cancel.
    connect(cancel, &QPushButton::clicked, this, [this] {
        outcome_ = Outcome::Cancel;
        reject();
    });
}

// Stores the index as given, without a range check, then closes the dialog as Chosen.
void TExtendedChoose::ScrollClick(int index) {
    chosen_ = index;
    outcome_ = Outcome::Chosen;
    accept();
}

} // namespace tavuri
