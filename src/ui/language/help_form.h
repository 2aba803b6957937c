// The help window `THelpForm`: tabbed help pages read from RTF files named by the language
// file, the "View Tileset" page, "Print" and "Return to Tavuri".
#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <string>

#include "language/help_pages.h"
#include "ui/language/messages.h"

class QLabel;
class QPrinter;
class QTabWidget;
class QTextBrowser;

namespace tavuri {

class DataPaths;

class HelpForm : public QDialog {
    Q_OBJECT
public:
    // tilesetPage: the "View Tileset" picture, painted by the caller.
    HelpForm(const DataPaths& paths, MessageLookup message, const QImage& tilesetPage,
             QWidget* parent = nullptr);

    // Makes page index (in HelpPages) the active one; its file is read again.
    void ShowPage(int index);
    int CurrentPage() const;
    QTabWidget* HelpControl() const { return helpControl_; }
    // The rich-text view of page index; null for "View Tileset".
    QTextBrowser* PageView(int index) const { return views_[std::size_t(index)]; }

    // "Print" on the given printer: the active rich-text page's text as one job, or the tileset
    // picture scaled to the page. Returns whether something was printed.
    bool PrintPage(QPrinter& printer);
    // The print job's title.
    QString JobTitle() const;

private:
    void HelpControlChange();
    void BitBtn1Click();

    const DataPaths& paths_;
    MessageLookup message_;
    QImage tilesetPage_;
    QTabWidget* helpControl_;
    std::array<QTextBrowser*, HelpPages.size()> views_{};
};

} // namespace tavuri
