// The help window. Each rich-text page reads its file again whenever it becomes active, so a
// page edited while the game runs shows its new text; a missing file leaves the page as it was.
#include "ui/language/help_form.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/data_paths.h"
#include "presentation/rtf_document.h"
#include "presentation/tileset_page.h"
#include "ui/core/main_window.h"

namespace tavuri {

namespace {

// Keeps a tab's text equal to its page's window title, which is the page's caption (so that
// a translator that sets the caption reaches the tab).
class CaptionFollower : public QObject {
public:
    CaptionFollower(QTabWidget* tabs, QObject* parent) : QObject(parent), tabs_(tabs) {}

protected:
    // Returns false so the title change still reaches the page; indexOf gives -1 for a widget not
    // in the tabs, which is left alone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange) {
            // The filter is installed only on the tab pages, which are all widgets.
            auto* page = static_cast<QWidget*>(watched);
            const int index = tabs_->indexOf(page);
            if (index >= 0) tabs_->setTabText(index, page->windowTitle());
        }
        return false;
    }

private:
    QTabWidget* tabs_;
};

} // namespace

HelpForm::HelpForm(const DataPaths& paths, MessageLookup message, const QImage& tilesetPage,
                   QWidget* parent)
    : QDialog(parent), paths_(paths), message_(std::move(message)), tilesetPage_(tilesetPage) {
    setObjectName("HelpForm");
    setWindowTitle(Message(message_, "Tavuri Help"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(616, 437);

    helpControl_ = new QTabWidget(this);
    helpControl_->setObjectName("HelpControl");
    // All eight tabs in the window's width, without scroll arrows.
    helpControl_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 4px; } QTabBar::tab:selected { background: white; }"));
    QFont tabFont = helpControl_->tabBar()->font();
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.9);
    helpControl_->tabBar()->setFont(tabFont);
    auto* follower = new CaptionFollower(helpControl_, this);
    for (std::size_t k = 0; k < HelpPages.size(); ++k) {
        const HelpPage& p = HelpPages[k];
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(p.Name));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        if (p.FileKey != nullptr) {
            auto* view = new QTextBrowser(page);
            view->setObjectName(QString::fromLatin1(p.Name) + QStringLiteral("Text"));
            view->setOpenLinks(false);
            layout->addWidget(view);
            // Only pages with a file get a view; views_ starts all null, so the tileset page's
            // entry stays null and marks it in later lookups.
            views_[k] = view;
        } else {
            // The tileset picture in its sunken panel, centred in the page.
            auto* panel = new QFrame(page);
            panel->setObjectName("PaiPanel");
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setLineWidth(2);
            // 4 more each way than the picture, for the 2-pixel sunken line on every side,
            // matching the label placed at 2,2.
            panel->setFixedSize(TilesetPageSize + QSize(4, 4));
            auto* picture = new QLabel(panel);
            picture->setObjectName("Pai");
            picture->setGeometry(2, 2, TilesetPageSize.width(), TilesetPageSize.height());
            picture->setPixmap(QPixmap::fromImage(tilesetPage_));
            layout->addWidget(panel, 0, Qt::AlignCenter);
        }
        helpControl_->addTab(page, QString::fromLatin1(p.Caption));
        // The filter is installed before the title is set, so this first title already passes
        // through it; it equals the text addTab gave the tab.
        page->installEventFilter(follower);
        page->setWindowTitle(QString::fromLatin1(p.Caption));
    }

    auto* back = new QPushButton(QStringLiteral("Return to Tavuri"), this);
    back->setObjectName("SpeedButton1");
    back->setDefault(true);
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName("BitBtn1");
    auto* bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addStretch(1);
    bar->addWidget(back);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(helpControl_, 1);
    outer->addLayout(bar);

    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    connect(print, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Connected after the tabs were added, so making the first tab current during addTab loaded
    // nothing; its view stays empty until ShowPage or a tab change.
    connect(helpControl_, &QTabWidget::currentChanged, this, [this] { HelpControlChange(); });
}

void HelpForm::ShowPage(int index) {
    if (index < 0 || index >= int(HelpPages.size())) return;
    // Selecting the tab already current emits no change, so the page is reloaded directly.
    if (helpControl_->currentIndex() == index)
        HelpControlChange();
    else
        helpControl_->setCurrentIndex(index); // its change loads the page
}

int HelpForm::CurrentPage() const {
    return helpControl_->currentIndex();
}

void HelpForm::HelpControlChange() {
    const int index = helpControl_->currentIndex();
    // -1 when the tab widget has no current page; a null view is the tileset page, which has
    // nothing to read.
    if (index < 0 || views_[std::size_t(index)] == nullptr) return;
    // The language file names the file; a name that would leave Help is not opened.
    const std::string name = message_ ? message_(HelpPages[std::size_t(index)].FileKey)
                                      : HelpPages[std::size_t(index)].FileKey;
    const std::string path = HelpFilePath(paths_, name);
    QTextBrowser* view = views_[std::size_t(index)];
    // The cursor goes back to the start only after a successful load, so a failed read keeps the
    // reading place.
    if (!path.empty() && LoadRtfFile(*view->document(), path)) view->moveCursor(QTextCursor::Start);
}

QString HelpForm::JobTitle() const {
    return Message(message_, ApplicationTitle) + QStringLiteral(" - ") +
           Message(message_, "Tavuri Help");
}

bool HelpForm::PrintPage(QPrinter& printer) {
    const int index = helpControl_->currentIndex();
    if (index < 0) return false;
    // The job title is set before either branch, so both kinds of page print under it.
    printer.setDocName(JobTitle());
    if (QTextBrowser* view = views_[std::size_t(index)]) {
        view->document()->print(&printer);
        return true;
    }
    if (tilesetPage_.isNull()) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect area = painter.viewport();
    // Scaled to fit the printable area keeping its proportions and placed at its top-left; for
    // example a 400 x 300 picture on a 4800 x 6600 area becomes 4800 x 3600.
    const QSize size = tilesetPage_.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(area.topLeft(), size), tilesetPage_);
    painter.end();
    return true;
}

void HelpForm::BitBtn1Click() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Cancel prints nothing; the result of PrintPage is not shown to the player.
    if (dialog.exec() == QDialog::Accepted) PrintPage(printer);
}

} // namespace tavuri
